// SPDX-License-Identifier: MIT
#include "platform/settings/settings_file.h"

#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/settings/atomic_file.h"
#include "platform/settings/settings_json.h"

namespace tockwell {
namespace fs = std::filesystem;

namespace {

struct FileText {
    std::string text;
    std::string error;  // set when the text could not be read whole
};

FileText readFileText(const fs::path& path, std::uintmax_t maxSize) {
    const std::string tooLarge = "larger than " + std::to_string(maxSize / (1024 * 1024)) + " MiB";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxSize) return {{}, tooLarge};

    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "cannot be opened for reading"};
    FileText file;
    if (!error) file.text.reserve(static_cast<std::size_t>(size));
    // Read in blocks until the end rather than trusting the size: the file may grow.
    std::vector<char> block(64 * 1024);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        file.text.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (file.text.size() > maxSize) return {{}, tooLarge};
    }
    if (in.bad()) return {{}, "cannot be read"};
    return file;
}

}  // namespace

SettingsFile::SettingsFile(fs::path directory, SettingsDiagnostics diagnostics)
    : directory_(std::move(directory)),
      path_(directory_ / kFileName),
      diagnostics_(std::move(diagnostics)) {}

nlohmann::ordered_json SettingsFile::load() {
    std::error_code error;
    const fs::file_status status = fs::status(path_, error);
    if (status.type() == fs::file_type::not_found) return nlohmann::ordered_json::object();
    if (error) return setAside("cannot be examined: " + error.message());
    // A directory or a pipe under the file's name cannot be read as settings, and opening
    // a pipe would block start-up.
    if (!fs::is_regular_file(status)) return setAside("is not a regular file");

    FileText file = readFileText(path_, kMaxFileSize);
    if (!file.error.empty()) return setAside(file.error);
    if (file.text.empty()) return nlohmann::ordered_json::object();

    DecodedSettings decoded = decodeSettingsText(file.text);
    if (decoded.outcome != DecodedSettings::Outcome::Object) return setAside(decoded.error);
    return std::move(decoded.object);
}

nlohmann::ordered_json SettingsFile::setAside(const std::string& reason) {
    moveAsideBeforeSave_ = true;
    diagnostics_(displayPath(path_) + " " + reason +
                 "; starting without stored settings, the file is kept aside at the next save");
    return nlohmann::ordered_json::object();
}

std::optional<std::string> SettingsFile::save(std::string_view text) {
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) return "cannot create " + displayPath(directory_) + ": " + error.message();
    if (moveAsideBeforeSave_) {
        if (auto failure = moveUnusableFileAside()) return failure;
        moveAsideBeforeSave_ = false;
    }
    return replaceFileAtomically(path_, text);
}

std::optional<std::string> SettingsFile::moveUnusableFileAside() {
    std::error_code error;
    // Someone removed it in the meantime: nothing is left to keep.
    if (fs::symlink_status(path_, error).type() == fs::file_type::not_found) return std::nullopt;

    constexpr int kNameAttempts = 1000;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fs::path aside = path_;
        aside += attempt == 0 ? ".bad" : ".bad-" + std::to_string(attempt);
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        fs::rename(path_, aside, error);
        if (error) {
            return "cannot move the unusable " + displayPath(path_) + " aside to " +
                   displayPath(aside) + ": " + error.message();
        }
        diagnostics_("kept the unusable settings file as " + displayPath(aside));
        return std::nullopt;
    }
    return "cannot move the unusable " + displayPath(path_) + " aside: every name is taken";
}

}  // namespace tockwell
