// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tockwell::fleet {

// The fleet a room joined from its own screen, remembered for the next start in a file
// of its own beside the settings file. Only paths and names: the credentials stay in
// their own file, which the room reads each time it joins.
struct FleetChoice {
    std::string address;          // mqtt[s]://HOST[:PORT]/CONFERENCE, as typed
    std::string room;             // empty: the programme's room
    std::string caFile;           // empty: the system's CAs
    std::string credentialsFile;  // empty: no log-in
    bool allowControl = false;
    // Whether the room is in the fleet: false after Leave, when the form is kept for
    // the next time but nothing joins at the start.
    bool joined = false;
    friend bool operator==(const FleetChoice&, const FleetChoice&) = default;
};

inline constexpr std::string_view kFleetChoiceFileName = "fleet.json";

// What the file held. No choice and no problem: there is no file. No choice and a
// problem: the file is there but is no choice (not JSON, not an object); it is left as
// it is. A member of the wrong type is read as if it were missing.
struct FleetChoiceRead {
    std::optional<FleetChoice> choice;
    std::string problem;
};
FleetChoiceRead readFleetChoice(const std::filesystem::path& file);
// The same from the file's text.
FleetChoiceRead parseFleetChoice(std::string_view text);

// Writes `choice` to `file` at once (a temporary file renamed over it), keeping the
// members it does not know of a file it could read. A file that could not be read is
// first kept as "<file>.unreadable", so nothing the user wrote is lost. The error, or
// nothing.
std::optional<std::string> writeFleetChoice(const std::filesystem::path& file,
                                            const FleetChoice& choice);

}  // namespace tockwell::fleet
