// SPDX-License-Identifier: MIT
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "platform/settings/settings_diagnostics.h"

namespace tockwell::testing {

// A fresh directory under the system's temporary folder, removed with all its content
// when the object goes away.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tockwell-settings-XXXXXX");
        // `mkdtemp` writes the chosen name over the X's in place, which is why `pattern` is a
        // changeable string and `path_` is taken from it only afterwards. The failure is a
        // non-fatal one because gtest's fatal checks return from the function, which a constructor
        // does not allow.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        // The overloads taking an error code are used throughout, since an exception leaving a
        // destructor ends the program. An error stops the walk, but the removal is still tried.
        std::error_code error;
        // Tests make folders read-only; give the permissions back so removal works.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_directory(error)) {
                // Adds the owner's rights and leaves the other bits alone. It has to happen before
                // `increment`, which is the step that opens this folder to go down into it.
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
            }
        }
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, so a test that must tell missing from
    // empty has to check for existence itself.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the missing parent folders and replaces any earlier content. The fatal check needs a
// `void` function and leaves only this one: the calling test runs on after a failure.
inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// The names in `directory`, sorted.
inline std::vector<std::string> fileNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        names.push_back(entry.path().filename().string());
    }
    // The order in which a folder is listed is unspecified, so comparisons need the sort.
    std::sort(names.begin(), names.end());
    return names;
}

// Collects the diagnostic lines of the code under test.
struct DiagnosticLines {
    std::vector<std::string> lines;

    SettingsDiagnostics sink() {
        // The sink points to this object, which must therefore stay in place for as long as the
        // code under test may report. Each line is copied, as a view need not outlive the call.
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    bool anyContains(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
};

}  // namespace tockwell::testing
