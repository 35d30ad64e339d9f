// SPDX-License-Identifier: MIT
#include "platform/settings/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/settings/bounded_wait.h"
#include "platform/settings/settings_diagnostics.h"

namespace tockwell {
namespace {

std::string describeErrno(const std::string& what, int error) {
    return what + ": " + std::error_code(error, std::generic_category()).message();
}

int openLockFile(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
    // A lock file made by another user, or a read-only folder: flock() needs no write access.
    return ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
}

int lockBlocking(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Waits up to `patience` for the lock on `fd`, in a thread of its own (flock() has no
// timeout). Gives 0 when it is held, else the error, or ETIMEDOUT, in which case `fd` now
// belongs to the waiting thread, which closes it once its flock() returns: that releases a
// lock that came too late.
int lockWithin(int fd, std::chrono::milliseconds patience) {
    const std::optional<int> error = callWithin<int>(
        patience, [fd] { return lockBlocking(fd); }, [fd](int) { ::close(fd); });
    return error ? *error : ETIMEDOUT;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    const int fd = openLockFile(lockFile);
    if (fd < 0) {
        error_ = describeErrno("cannot open the lock file " + displayPath(lockFile), errno);
        return;
    }
    int error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (error == EWOULDBLOCK || error == EINTR) {
        error = lockWithin(fd, patience);
        if (error == ETIMEDOUT) {
            error_ = "another process has held " + displayPath(lockFile) + " for " +
                     std::to_string(patience.count()) + " ms";
            return;  // the descriptor is the waiting thread's now
        }
    }
    handle_ = fd;
    held_ = error == 0;
    if (!held_) error_ = describeErrno("cannot lock " + displayPath(lockFile), error);
}

FileLock::~FileLock() {
    // Closing the descriptor releases the lock.
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace tockwell
