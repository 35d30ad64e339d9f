// SPDX-License-Identifier: MIT
#include "fleet/fleet_credentials.h"

#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tockwell::fleet {

namespace {

// Far more than a user name and a password; a bigger file is not a credentials file.
constexpr std::size_t kMostBytes = 4096;

// Cuts the first line off the front of `text` and returns it, so each call goes on where the last
// one stopped: "u\r\np\n" returns "u" and leaves "p\n".
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a line break `end` is npos, and npos + 1 wraps to 0, which would leave the same line
    // in `text` to be taken again.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace

FleetCredentialsRead parseFleetCredentials(std::string_view text) {
    FleetCredentialsRead result;
    const std::string_view user = takeLine(text);
    const std::string_view password = takeLine(text);
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
    // Only line breaks may follow the second line, so whatever is left by now is a third line.
    // Blanks are not trimmed: they count as part of the name or the password.
    if (user.empty() || password.empty() || !text.empty()) {
        result.error = "the credentials file holds two lines: the user name, then the password";
        return result;
    }
    // A NUL would end the value early wherever it is handled as a C string.
    for (const std::string_view part : {user, password}) {
        if (part.find('\0') != std::string_view::npos) {
            result.error = "the credentials file holds a NUL character";
            return result;
        }
    }
    result.credentials = FleetCredentials{std::string(user), std::string(password)};
    return result;
}

FleetCredentialsRead readFleetCredentials(const std::filesystem::path& file) {
    FleetCredentialsRead result;
    const std::string name = file.string();
    std::string text;
#ifndef _WIN32
    // Opened first and checked through the open descriptor, so the file checked is the
    // file read; O_NOFOLLOW refuses a link someone else could point elsewhere.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // A symbolic link as the last part of the path fails here. O_NONBLOCK keeps the open of a FIFO
    // from waiting for a writer; the check for a regular file then refuses it.
    if (fd < 0) {
        result.error = "cannot open the credentials file " + name;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = "the credentials file " + name + " is not a regular file";
        return result;
    }
    if (info.st_uid != ::geteuid()) {
        ::close(fd);
        result.error = "the credentials file " + name + " belongs to another user";
        return result;
    }
    // Any bit for group or others refuses the file: 0640 leaves 040 under the mask, while 0600 and
    // 0400 leave 0.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        result.error = "the credentials file " + name +
                       " may be read by others; make it readable by its owner only "
                       "(chmod 600 " +
                       name + ")";
        return result;
    }
    // One byte over the limit: a bigger file fills the buffer and fails the size check below
    // without being read to its end.
    char buffer[kMostBytes + 1];
    std::size_t size = 0;
    // A read may return fewer bytes than asked for, so one call need not bring the whole file.
    while (size < sizeof buffer) {
        const ssize_t got = ::read(fd, buffer + size, sizeof buffer - size);
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    text.assign(buffer, size);
#else
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = "cannot open the credentials file " + name;
        return result;
    }
    text.assign(std::istreambuf_iterator<char>(in), {});
#endif
    if (text.size() > kMostBytes) {
        result.error = "the credentials file " + name + " is too large";
        return result;
    }
    result = parseFleetCredentials(text);
    // The parser sees only the text, so the file's name is added here.
    if (!result.credentials) result.error += " (" + name + ")";
    return result;
}

}  // namespace tockwell::fleet
