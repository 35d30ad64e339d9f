// SPDX-License-Identifier: MIT
#include "fleet/fleet_choice.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/settings/atomic_file.h"

namespace tockwell::fleet {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kAddress = "address";
constexpr const char* kRoom = "room";
constexpr const char* kCaFile = "caFile";
constexpr const char* kCredentialsFile = "credentialsFile";
constexpr const char* kAllowControl = "allowControl";
constexpr const char* kJoined = "joined";

// Far more than a choice holds; a bigger file is not one.
constexpr std::size_t kMostBytes = 64 * 1024;

void readString(const Json& object, const char* key, std::string& into) {
    const auto member = object.find(key);
    if (member != object.end() && member->is_string()) into = member->get<std::string>();
}

void readBool(const Json& object, const char* key, bool& into) {
    const auto member = object.find(key);
    if (member != object.end() && member->is_boolean()) into = member->get<bool>();
}

// The file's text; nothing when there is no file; a problem when it cannot be read.
struct FileText {
    std::optional<std::string> text;
    std::string problem;
};

FileText readText(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read " + file.string()};
    std::string text;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (text.size() > kMostBytes) return {std::nullopt, file.string() + " is too large"};
    return {std::move(text), {}};
}

// The file's JSON object, when it holds one.
std::optional<Json> parseObject(std::string_view text) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    return document;
}

}  // namespace

FleetChoiceRead parseFleetChoice(std::string_view text) {
    const std::optional<Json> document = parseObject(text);
    if (!document) return {std::nullopt, "not a JSON object"};
    FleetChoice choice;
    readString(*document, kAddress, choice.address);
    readString(*document, kRoom, choice.room);
    readString(*document, kCaFile, choice.caFile);
    readString(*document, kCredentialsFile, choice.credentialsFile);
    readBool(*document, kAllowControl, choice.allowControl);
    readBool(*document, kJoined, choice.joined);
    return {choice, {}};
}

FleetChoiceRead readFleetChoice(const std::filesystem::path& file) {
    const FileText read = readText(file);
    if (!read.text) return {std::nullopt, read.problem};
    FleetChoiceRead parsed = parseFleetChoice(*read.text);
    if (!parsed.choice) parsed.problem = file.string() + ": " + parsed.problem;
    return parsed;
}

std::optional<std::string> writeFleetChoice(const std::filesystem::path& file,
                                            const FleetChoice& choice) {
    Json document = Json::object();
    const FileText old = readText(file);
    // A file that is there but cannot be read is not replaced by one that forgets it.
    if (!old.problem.empty()) return old.problem;
    if (old.text) {
        if (std::optional<Json> kept = parseObject(*old.text)) {
            document = std::move(*kept);
        } else {
            // Set aside, not overwritten: it may be a hand-edited file with a typo.
            std::filesystem::path aside = file;
            aside += ".unreadable";
            if (auto error = replaceFileAtomically(aside, *old.text)) return error;
        }
    }
    document[kAddress] = choice.address;
    document[kRoom] = choice.room;
    document[kCaFile] = choice.caFile;
    document[kCredentialsFile] = choice.credentialsFile;
    document[kAllowControl] = choice.allowControl;
    document[kJoined] = choice.joined;
    return replaceFileAtomically(file, document.dump(2) + "\n");
}

}  // namespace tockwell::fleet
