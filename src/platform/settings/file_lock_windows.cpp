// SPDX-License-Identifier: MIT
#include "platform/settings/file_lock.h"

#include <windows.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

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

// A blocking LockFileEx() in a thread of its own, so that the caller can stop waiting
// (polling with LOCKFILE_FAIL_IMMEDIATELY loses to a process that saves again and again).
// When the caller gives up, the thread keeps the handle and closes it once its request
// returns, which releases a lock that came too late.
struct BlockedWait {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    DWORD error = ERROR_SUCCESS;
};

// Waits up to `patience` for the lock on `file`. Gives ERROR_SUCCESS when it is held,
// else the error, or WAIT_TIMEOUT, in which case `file` now belongs to the waiting thread.
DWORD lockWithin(HANDLE file, std::chrono::milliseconds patience) {
    auto wait = std::make_shared<BlockedWait>();
    try {
        std::thread([wait, file] {
            const DWORD error = lockBlocking(file);
            std::lock_guard lock(wait->mutex);
            if (wait->abandoned) {
                CloseHandle(file);
                return;
            }
            wait->done = true;
            wait->error = error;
            wait->finished.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        return lockBlocking(file);
    }
    std::unique_lock lock(wait->mutex);
    if (!wait->finished.wait_for(lock, patience, [&] { return wait->done; })) {
        wait->abandoned = true;
        return WAIT_TIMEOUT;
    }
    return wait->error;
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
