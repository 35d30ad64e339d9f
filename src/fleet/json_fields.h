// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tockwell::fleet {

// The fleet's messages are read with these, so the room's state and the board's commands
// refuse bad input in the same words. Every message is a JSON object with its schema
// number "v".

// The object in `json`, or nullopt with `error` set: more than `maxBytes`, not JSON, not
// an object, no schema number, or a schema newer than `schema`.
std::optional<nlohmann::json> parseDocument(std::string_view json, std::size_t maxBytes, int schema,
                                            std::string& error);

// Reads optional fields of one object: each call leaves its target as it is when the
// field is missing or null, and returns false with `error` set when it has another type.
class FieldReader {
public:
    // `where` names the object in errors ("talk"), empty for the message itself.
    FieldReader(const nlohmann::json& object, std::string_view where, std::string& error)
        : object_(object), where_(where), error_(error) {}
    bool text(const char* key, std::string& out);
    bool flag(const char* key, bool& out);
    bool integer(const char* key, std::int64_t& out);
    bool count(const char* key, std::uint64_t& out);  // a whole number from 0

private:
    const nlohmann::json* find(const char* key) const;
    bool wrong(const char* key, std::string_view what);

    const nlohmann::json& object_;
    std::string where_;
    std::string& error_;
};

// "#rrggbb" of an ARGB colour (the alpha is dropped: phase colours are opaque), and back
// (opaque).
std::string cssColor(std::uint32_t argb);
std::optional<std::uint32_t> parseCssColor(std::string_view css);

}  // namespace tockwell::fleet
