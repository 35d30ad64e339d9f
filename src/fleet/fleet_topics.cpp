// SPDX-License-Identifier: MIT
#include "fleet/fleet_topics.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace tockwell::fleet {

namespace {

// Turns a fleet's address and its rooms' names into MQTT topics, and takes such topics apart
// again. An address is parsed into broker and conference, and the conference, checked on the way,
// goes unchanged into the topics. A room's name passes through roomId, whose result fills the room
// level that roomTopic writes and parseRoomTopic reads back. Writer and reader share the root and
// the leaf table below, so a change to either moves both sides.
constexpr std::string_view kRoot = "tockwell/v1/";
constexpr std::size_t kMostRoomIdLetters = 40;
constexpr std::size_t kMostConferenceLetters = 64;

// Indexed by the numeric value of RoomTopic in both directions, so the order must stay that of the
// enum: Command is 2 and gives "command".
constexpr std::array<std::string_view, 5> kLeaves = {"state", "online", "command", "ack", "talks"};

// The hash becomes part of a room's topic, so another function here would move such rooms to other
// topics. The unsigned char keeps UTF-8 bytes above 127 from being sign-extended.
std::uint32_t fnv1a32(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

// Cuts the text from the left: scheme, host and port up to the first slash, conference. A failed
// check returns at once with `error` set and `address` empty.
FleetAddressParse parseFleetAddress(std::string_view url) {
    FleetAddressParse result;
    FleetAddress address;
    constexpr std::string_view kPlain = "mqtt://", kTls = "mqtts://";
    if (url.starts_with(kTls)) {
        address.tls = true;
        url.remove_prefix(kTls.size());
    } else if (url.starts_with(kPlain)) {
        url.remove_prefix(kPlain.size());
    } else {
        result.error = "the fleet address starts with mqtt:// or mqtts://";
        return result;
    }
    const std::size_t slash = url.find('/');
    if (slash == std::string_view::npos) {
        result.error = "the fleet address ends with /CONFERENCE";
        return result;
    }
    std::string_view authority = url.substr(0, slash);
    std::string_view conference = url.substr(slash + 1);
    // Checked before host and port are split; otherwise "user:pw@host" would give the host "user"
    // and a misleading error about its port.
    if (authority.find('@') != std::string_view::npos) {
        result.error = "the fleet address takes no user name or password (use --fleet-credentials)";
        return result;
    }
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            result.error = "the fleet address has an unclosed [";
            return result;
        }
        address.host = std::string(authority.substr(1, close - 1));
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') {
                result.error = "the fleet address has text after ]";
                return result;
            }
            port = rest.substr(1);
            // An empty `port` means further down that none was written. A colon with nothing after
            // it gets a text that is no number, so "host:" is refused instead of taking the
            // default.
            if (port.empty()) port = "x";
        }
    } else {
        const std::size_t colon = authority.find(':');
        address.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) port = "x";
        }
    }
    if (address.host.empty()) {
        result.error = "the fleet address has no host";
        return result;
    }
    for (const unsigned char c : address.host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':' || c == '_';
        if (!plain) {
            result.error = "the fleet address's host has a character a host name cannot have";
            return result;
        }
    }
    address.port = address.tls ? 8883 : 1883;
    if (!port.empty()) {
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The number must reach the end of the text, or "1883x" would pass as 1883. One too large
        // for an int is reported in `ec`, and "-1" parses but is below 1.
        if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
            result.error = "the fleet address's port is not a number from 1 to 65535";
            return result;
        }
        address.port = value;
    }
    if (const auto problem = checkConference(conference)) {
        result.error = *problem;
        return result;
    }
    address.conference = std::string(conference);
    result.address = std::move(address);
    return result;
}

std::string fleetAddressText(const FleetAddress& address) {
    const bool v6 = address.host.find(':') != std::string::npos;
    return std::string(address.tls ? "mqtts://" : "mqtt://") + (v6 ? "[" : "") + address.host +
           (v6 ? "]" : "") + ":" + std::to_string(address.port) + "/" + address.conference;
}

std::optional<std::string> checkConference(std::string_view conference) {
    if (conference.empty()) return "the conference name is empty";
    if (conference.size() > kMostConferenceLetters) {
        return "the conference name is longer than 64 characters";
    }
    for (const unsigned char c : conference) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) {
            return "the conference name may hold only letters A-Z, digits, '-', '_' and '.'";
        }
    }
    return std::nullopt;
}

std::string roomId(std::string_view roomName) {
    std::string id;
    bool changed = false;
    bool dash = false;  // the last letter written is a '-' (runs collapse into one)
    for (const unsigned char c : roomName) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            id.push_back(static_cast<char>(c));
            dash = false;
        } else if (c >= 'A' && c <= 'Z') {
            id.push_back(static_cast<char>(c - 'A' + 'a'));
            changed = true;
            dash = false;
        } else {
            // A single '-' after a letter or digit is kept without counting as a change. In "a--b"
            // the second one sets `changed`, so the result "a-b" gets a hash and stays apart from
            // the room really named "a-b".
            changed = changed || c != '-' || dash || id.empty();
            if (!dash && !id.empty()) id.push_back('-');
            dash = true;
        }
    }
    while (!id.empty() && id.back() == '-') {
        id.pop_back();
        changed = true;
    }
    if (id.size() > kMostRoomIdLetters) {
        // The cut can leave a '-' at the new end, which would double the one before the hash.
        id.resize(kMostRoomIdLetters);
        while (!id.empty() && id.back() == '-') id.pop_back();
        changed = true;
    }
    if (changed || id.empty()) {
        // The longest text is "room-", eight digits and the NUL, 14 bytes. A name without any
        // ASCII letter or digit, or an empty one, consists of just that.
        char hash[16];
        std::snprintf(hash, sizeof hash, "%s%08x", id.empty() ? "room-" : "-",
                      static_cast<unsigned>(fnv1a32(roomName)));
        id += hash;
    }
    return id;
}

std::string roomTopic(std::string_view conference, std::string_view roomId, RoomTopic which) {
    return std::string(kRoot) + std::string(conference) + "/rooms/" + std::string(roomId) + "/" +
           std::string(kLeaves[static_cast<std::size_t>(which)]);
}

std::string everyRoomTopic(std::string_view conference, RoomTopic which) {
    return roomTopic(conference, "+", which);
}

std::optional<RoomTopicName> parseRoomTopic(std::string_view conference, std::string_view topic) {
    const std::string prefix = std::string(kRoot) + std::string(conference) + "/rooms/";
    if (!topic.starts_with(prefix)) return std::nullopt;
    topic.remove_prefix(prefix.size());
    const std::size_t slash = topic.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    const std::string_view id = topic.substr(0, slash);
    // The leaf is all that remains, so a deeper topic such as "hall-a/state/x" gives "state/x" and
    // matches nothing.
    const std::string_view leaf = topic.substr(slash + 1);
    for (std::size_t i = 0; i < kLeaves.size(); ++i) {
        if (leaf == kLeaves[i]) {
            return RoomTopicName{std::string(id), static_cast<RoomTopic>(i)};
        }
    }
    return std::nullopt;
}

}  // namespace tockwell::fleet
