// SPDX-License-Identifier: MIT
#include "platform/settings/language_file.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/settings/atomic_file.h"

namespace tockwell {

// Reads and replaces the small JSON file of the language choice, treating each failed check on
// reading as no choice made.
std::optional<std::string> readChosenLanguage(const std::filesystem::path& directory) {
    std::ifstream in(directory / kLanguageFileName, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, broken or empty text gives a discarded value, which is_object() rejects
    // like an array or a number.
    const auto json = nlohmann::ordered_json::parse(bytes, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto found = json.find("language");
    if (found == json.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::string> writeChosenLanguage(const std::filesystem::path& directory,
                                               const std::optional<std::string>& language) {
    // Built afresh, not from the old file: without a language, {} is written and reads back as
    // nothing.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (language) json["language"] = *language;
    return replaceFileAtomically(directory / kLanguageFileName, json.dump());
}

}  // namespace tockwell
