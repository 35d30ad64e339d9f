// SPDX-License-Identifier: MIT
#include "platform/settings/file_lock.h"

#include <windows.h>

#include <optional>

#include "platform/settings/bounded_wait.h"
#include "platform/settings/settings_diagnostics.h"

namespace tockwell {
namespace {

std::string describeError(const std::string& what, DWORD error) {
    return what + ": Windows error " + std::to_string(error);
}

HANDLE asHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The lock covers the lock file's first byte.
DWORD lockBlocking(HANDLE file) {
    OVERLAPPED start{};
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start) ? ERROR_SUCCESS
                                                                      : GetLastError();
}

// Waits up to `patience` for the lock on `file`, in a thread of its own (polling with
// LOCKFILE_FAIL_IMMEDIATELY loses to a process that saves again and again). Gives
// ERROR_SUCCESS when it is held, else the error, or WAIT_TIMEOUT, in which case `file` now
// belongs to the waiting thread, which closes it once its request returns: that releases a
// lock that came too late.
DWORD lockWithin(HANDLE file, std::chrono::milliseconds patience) {
    const std::optional<DWORD> error = callWithin<DWORD>(
        patience, [file] { return lockBlocking(file); }, [file](DWORD) { CloseHandle(file); });
    return error ? *error : WAIT_TIMEOUT;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    // Shared for reading, writing and deleting, so that the lock file never stands in the
    // way of anyone.
    const HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ =
            describeError("cannot open the lock file " + displayPath(lockFile), GetLastError());
        return;
    }
    OVERLAPPED start{};
    DWORD error =
        LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)
            ? ERROR_SUCCESS
            : GetLastError();
    if (error == ERROR_LOCK_VIOLATION) {
        error = lockWithin(file, patience);
        if (error == WAIT_TIMEOUT) {
            error_ = "another process has held " + displayPath(lockFile) + " for " +
                     std::to_string(patience.count()) + " ms";
            return;  // the handle is the waiting thread's now
        }
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    held_ = error == ERROR_SUCCESS;
    if (!held_) error_ = describeError("cannot lock " + displayPath(lockFile), error);
}

FileLock::~FileLock() {
    // Closing the handle releases the lock.
    if (handle_ != -1) CloseHandle(asHandle(handle_));
}

}  // namespace tockwell
