// SPDX-License-Identifier: MIT
#include "platform/settings/settings_file.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/settings/atomic_file.h"
#include "platform/settings/file_lock.h"
#include "platform/settings/settings_json.h"
#include "platform/settings/temporary_file_name.h"

namespace tockwell {
namespace fs = std::filesystem;

namespace {

// The settings file as found on the disk.
struct FileOnDisk {
    enum class Kind {
        Missing,     // no file, or an empty one: no members
        Object,      // `object` holds the members
        Unusable,    // there, but no settings file: kept aside at the next save
        Unreadable,  // there, but it cannot be read: left alone
    };
    Kind kind = Kind::Missing;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::string reason;  // for Unusable and Unreadable
};

FileOnDisk unusable(std::string reason) {
    return {FileOnDisk::Kind::Unusable, nlohmann::ordered_json::object(), std::move(reason)};
}

FileOnDisk unreadable(std::string reason) {
    return {FileOnDisk::Kind::Unreadable, nlohmann::ordered_json::object(), std::move(reason)};
}

std::string errnoText(const std::string& what) {
    const int error = errno;
    if (error == 0) return what;
    return what + " (" + std::error_code(error, std::generic_category()).message() + ")";
}

FileOnDisk readSettingsFile(const fs::path& path, std::uintmax_t maxSize) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return unreadable("cannot be examined (" + error.message() + ")");
    // A directory or a pipe under the file's name cannot be read as settings, and opening
    // a pipe would block start-up.
    if (!fs::is_regular_file(status)) return unusable("is not a regular file");

    const std::string tooLarge =
        "is larger than " + std::to_string(maxSize / (1024 * 1024)) + " MiB";
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxSize) return unusable(tooLarge);
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Removed by someone else since it was examined.
        if (errno == ENOENT) return {};
        return unreadable(errnoText("cannot be opened for reading"));
    }
    std::string text;
    if (!error) text.reserve(static_cast<std::size_t>(size));
    // Read in blocks until the end rather than trusting the size: the file may grow.
    std::vector<char> block(64 * 1024);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxSize) return unusable(tooLarge);
    }
    if (in.bad()) return unreadable(errnoText("cannot be read"));
    if (text.empty()) return {};

    DecodedSettings decoded = decodeSettingsText(text);
    if (decoded.outcome != DecodedSettings::Outcome::Object) return unusable(decoded.error);
    return {FileOnDisk::Kind::Object, std::move(decoded.object), {}};
}

// The file that `path` names in the end, following symbolic links (a link's relative
// target counts from the link's folder). A link whose target does not exist yet gives
// that target: a save creates it.
struct LinkTarget {
    fs::path path;
    std::string error;
};

LinkTarget followLinks(const fs::path& path) {
    // As many links as the kernel follows in one path (Linux: 40), then it is a loop.
    constexpr int kMaxLinks = 40;
    fs::path current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return {current, {}};
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return {{}, "cannot follow the link " + displayPath(current) + ": " + error.message()};
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return {{}, "cannot follow the link " + displayPath(path) + ": links lead in a circle"};
}

}  // namespace

SettingsFile::SettingsFile(fs::path directory, SettingsDiagnostics diagnostics)
    : directory_(std::move(directory)),
      path_(directory_ / kFileName),
      diagnostics_(std::move(diagnostics)) {}

SettingsFile::Loaded SettingsFile::load() {
    std::error_code error;
    // No folder yet: no file, and nothing to lock or clean up.
    if (!fs::exists(directory_, error)) return {};
    // Without the lock (a read-only folder) the file is still read; only the cleanup
    // needs the certainty that no writer of ours is at work.
    const FileLock lock(directory_ / kLockFileName);
    if (lock.held()) removeLeftoverTemporaryFiles();

    FileOnDisk file = readSettingsFile(path_, kMaxFileSize);
    switch (file.kind) {
        case FileOnDisk::Kind::Missing:
            return {};
        case FileOnDisk::Kind::Object:
            return {std::move(file.object), true};
        case FileOnDisk::Kind::Unusable:
            diagnostics_(displayPath(path_) + " " + file.reason +
                         "; starting without stored settings, the file is kept aside at the "
                         "next save");
            return {};
        case FileOnDisk::Kind::Unreadable:
            break;
    }
    diagnostics_(displayPath(path_) + " " + file.reason +
                 "; it is left as it is, and settings are kept in memory only until the app "
                 "closes");
    return {nlohmann::ordered_json::object(), false};
}

void SettingsFile::removeLeftoverTemporaryFiles() {
    int removed = removeTemporaryFilesOfEndedWriters(path_);
    // Saves through a link leave theirs beside the file it names.
    const LinkTarget target = followLinks(path_);
    if (target.error.empty() && target.path != path_) {
        removed += removeTemporaryFilesOfEndedWriters(target.path);
    }
    if (removed > 0) {
        diagnostics_("removed " + std::to_string(removed) + " temporary file(s) that ended " +
                     "processes left beside " + displayPath(path_));
    }
}

std::optional<std::string> SettingsFile::saveMember(const std::string& key,
                                                    const nlohmann::ordered_json& value,
                                                    const nlohmann::ordered_json& whole) {
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) return "cannot create " + displayPath(directory_) + ": " + error.message();
    const FileLock lock(directory_ / kLockFileName);

    const LinkTarget target = followLinks(path_);
    if (!target.error.empty()) return target.error;
    FileOnDisk file = readSettingsFile(target.path, kMaxFileSize);
    nlohmann::ordered_json members;
    switch (file.kind) {
        case FileOnDisk::Kind::Missing:
            members = nlohmann::ordered_json::object();
            break;
        case FileOnDisk::Kind::Object:
            members = std::move(file.object);
            break;
        case FileOnDisk::Kind::Unusable:
            // Spoilt since it was last read (or already at start-up): what this process
            // holds is the best that is left of the settings.
            if (auto failure = moveUnusableFileAside(target.path, file.reason)) return failure;
            members = whole;
            break;
        case FileOnDisk::Kind::Unreadable:
            return displayPath(target.path) + " " + file.reason + ", so it is not written over";
    }
    // An existing member keeps its place; a new one is appended.
    members[key] = value;
    std::optional<std::string> failure =
        replaceFileAtomically(target.path, encodeSettings(members));
    if (!failure && !lock.held()) diagnostics_(lock.error() + "; saved without the lock");
    return failure;
}

std::optional<std::string> SettingsFile::moveUnusableFileAside(const fs::path& file,
                                                               const std::string& reason) {
    std::error_code error;
    constexpr int kNameAttempts = 1000;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fs::path aside = file;
        aside += attempt == 0 ? ".bad" : ".bad-" + std::to_string(attempt);
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        fs::rename(file, aside, error);
        if (error) {
            return "cannot move the unusable " + displayPath(file) + " aside to " +
                   displayPath(aside) + ": " + error.message();
        }
        diagnostics_("kept the unusable settings file as " + displayPath(aside) + " (" + reason +
                     ")");
        return std::nullopt;
    }
    return "cannot move the unusable " + displayPath(file) + " aside: every name is taken";
}

}  // namespace tockwell
