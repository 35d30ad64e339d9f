// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tockwell {

// An exclusive lock shared by all processes that lock the same lock file: flock() on
// POSIX systems, LockFileEx() on Windows. The system drops it when its holder ends, also
// after a crash, so a killed process never leaves the others locked out. The lock file
// is created when missing and never removed (removing it would let two processes lock
// two different files of one name).
class FileLock {
public:
    // How long a caller waits for a lock that someone else holds before going on without
    // it. Holders keep it for one read and one write of a small file (milliseconds); a
    // holder that keeps it longer is stopped or hangs, and a save should not hang with it.
    static constexpr std::chrono::milliseconds kDefaultPatience{3000};

    // Takes the lock on `lockFile`, waiting for up to `patience` while another process
    // holds it; a waiter gets the lock as soon as it is released. Check held(): when the
    // lock cannot be had, error() says why.
    explicit FileLock(const std::filesystem::path& lockFile,
                      std::chrono::milliseconds patience = kDefaultPatience);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Releases the lock.
    ~FileLock();

    bool held() const { return held_; }
    const std::string& error() const { return error_; }

private:
    std::intptr_t handle_ = -1;  // a file descriptor, or a Windows HANDLE
    bool held_ = false;
    std::string error_;
};

}  // namespace tockwell
