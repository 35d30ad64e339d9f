// SPDX-License-Identifier: MIT
#include "platform/settings/temporary_file_name.h"

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

namespace tockwell {
namespace fs = std::filesystem;

namespace {

// The decimal number at the start of `text`, and what follows it.
std::optional<std::uint64_t> leadingNumber(std::string_view& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

}  // namespace

fs::path temporaryFilePath(const fs::path& file, std::uint64_t processId, std::uint64_t number) {
    fs::path path = file;
    path += ".tmp-" + std::to_string(processId) + "-" + std::to_string(number);
    return path;
}

std::optional<std::uint64_t> temporaryFileWriter(const fs::path& candidate, const fs::path& file) {
    if (candidate.parent_path() != file.parent_path()) return std::nullopt;
    // Compared in the system's own form of names (UTF-16 on Windows), which never fails.
    fs::path prefix = file.filename();
    prefix += ".tmp-";
    const fs::path::string_type name = candidate.filename().native();
    if (!name.starts_with(prefix.native())) return std::nullopt;
    std::string suffix;  // only digits and '-' matter, and they are ASCII everywhere
    for (std::size_t i = prefix.native().size(); i < name.size(); ++i) {
        if (name[i] < 0x20 || name[i] > 0x7e) return std::nullopt;
        suffix.push_back(static_cast<char>(name[i]));
    }
    std::string_view rest = suffix;
    const std::optional<std::uint64_t> writer = leadingNumber(rest);
    if (!writer || !rest.starts_with('-')) return std::nullopt;
    rest.remove_prefix(1);
    if (!leadingNumber(rest) || !rest.empty()) return std::nullopt;
    return writer;
}

int removeTemporaryFilesOfEndedWriters(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path candidate = file.has_parent_path() ? it->path() : it->path().filename();
        const std::optional<std::uint64_t> writer = temporaryFileWriter(candidate, file);
        if (writer && !processIsRunning(*writer)) leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& leftover : leftovers) {
        // Only files: a folder of that name is not ours.
        if (fs::is_regular_file(fs::symlink_status(leftover, error)) && fs::remove(leftover, error))
            ++removed;
    }
    return removed;
}

}  // namespace tockwell
