// SPDX-License-Identifier: MIT
#include "platform/settings/atomic_file.h"

#include "platform/settings/settings_diagnostics.h"
#include "platform/settings/temporary_file_name.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <limits>
#include <system_error>

namespace tockwell {
namespace {

std::string describeErrno(const std::string& what, int error) {
    return what + ": " + std::error_code(error, std::generic_category()).message();
}

// Numbers the temporary files of this process, so that two writes never share one.
std::atomic<unsigned long> temporaryFileCounter{0};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    const std::filesystem::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::filesystem::path path_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable: on Linux a rename reaches the disk with its directory.
std::optional<std::string> syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return describeErrno("cannot open " + displayPath(directory), errno);
    std::optional<std::string> error;
    // Some file systems cannot sync a directory (EINVAL); the rename stands either way.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = describeErrno("cannot flush " + displayPath(directory), errno);
    }
    ::close(fd);
    return error;
}

// The permission bits the replacement gets: those of the file it replaces, so that a
// file the user made private stays private; nothing when there is no such file (a new
// file keeps what open() gave it: 0666 less the umask).
std::optional<mode_t> modeToKeep(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 07777;
}

}  // namespace

bool processIsRunning(std::uint64_t processId) {
    // kill(0) and kill(-1) would name process groups, not processes.
    if (processId == 0 || processId > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()))
        return false;
    // Signal 0 only asks whether the process exists; EPERM: it does, under another user.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

std::uint64_t currentProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes) {
    const std::filesystem::path directory =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    // A name can be taken by a temporary file that an earlier process with the same id
    // left behind when it crashed; try the next number then.
    constexpr int kNameAttempts = 100;
    int fd = -1;
    std::filesystem::path temporaryPath;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporaryPath = temporaryFilePath(path, currentProcessId(), temporaryFileCounter++);
        fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return describeErrno("cannot create " + displayPath(temporaryPath), errno);
        }
    }
    if (fd < 0) return "cannot create a temporary file beside " + displayPath(path);
    TemporaryFile temporary(temporaryPath);

    // Before any byte is written, so the content is never readable to more people than before.
    if (const std::optional<mode_t> mode = modeToKeep(path); mode && ::fchmod(fd, *mode) != 0) {
        const int error = errno;
        ::close(fd);
        return describeErrno("cannot set the permissions of " + displayPath(temporaryPath), error);
    }
    if (!writeAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        return describeErrno("cannot write " + displayPath(temporaryPath), error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return describeErrno("cannot flush " + displayPath(temporaryPath), error);
    }
    // close() can report a failed write-back (network file systems).
    if (::close(fd) != 0) return describeErrno("cannot close " + displayPath(temporaryPath), errno);
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        return describeErrno("cannot replace " + displayPath(path), errno);
    }
    temporary.release();
    return syncDirectory(directory);
}

}  // namespace tockwell
