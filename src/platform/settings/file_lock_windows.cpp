// SPDX-License-Identifier: MIT
#include "platform/settings/file_lock.h"

#include <windows.h>

#include "platform/settings/settings_diagnostics.h"

namespace tockwell {
namespace {

std::string describeError(const std::string& what, DWORD error) {
    return what + ": Windows error " + std::to_string(error);
}

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    // Shared for reading, writing and deleting, so that the lock file never stands in the
    // way of anyone. Opened for overlapped I/O: a pending LockFileEx() can then be waited
    // for with a timeout and cancelled.
    const HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = describeError("cannot open the lock file " + displayPath(lockFile), GetLastError());
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    OVERLAPPED request{};  // the lock covers the file's first byte
    request.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (request.hEvent == nullptr) {
        error_ = describeError("cannot lock " + displayPath(lockFile), GetLastError());
        return;
    }
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &request)) {
        held_ = true;
    } else if (const DWORD error = GetLastError(); error != ERROR_IO_PENDING) {
        error_ = describeError("cannot lock " + displayPath(lockFile), error);
    } else {
        const DWORD waited = WaitForSingleObject(request.hEvent, static_cast<DWORD>(patience.count()));
        if (waited != WAIT_OBJECT_0) CancelIoEx(file, &request);
        // After a cancel, waits for the request to end: it may have been granted meanwhile.
        DWORD unused = 0;
        held_ = GetOverlappedResult(file, &request, &unused, TRUE) != 0;
        if (!held_) {
            error_ = waited == WAIT_TIMEOUT
                         ? "another process has held " + displayPath(lockFile) + " for " +
                               std::to_string(patience.count()) + " ms"
                         : describeError("cannot lock " + displayPath(lockFile), GetLastError());
        }
    }
    CloseHandle(request.hEvent);
}

FileLock::~FileLock() {
    if (handle_ == -1) return;
    // Closing the handle releases the lock.
    CloseHandle(asHandle(handle_));
}

}  // namespace tockwell
