// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tockwell {

// The deepest nesting of arrays and objects accepted in a settings file (levels; the
// top-level object is level 1). Tockwell's own values need 2. nlohmann's dump, copy and
// comparison recurse once per level, so a file of a million '[' would overflow the
// stack at the first write; 256 levels stay far below any thread's stack.
inline constexpr std::size_t kMaxSettingsNestingDepth = 256;

// The text of a settings file, decoded.
struct DecodedSettings {
    enum class Outcome {
        Object,       // a JSON object: `object` holds its members
        NotAnObject,  // valid JSON, but an array, a string, a number, ...
        NotJson,      // not JSON, not UTF-8, or nested deeper than the limit
    };
    Outcome outcome = Outcome::NotJson;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();  // empty unless Object
    std::string error;  // what is wrong, for the diagnostic line; empty for Object
};

// Decodes `text` as one JSON value. Never throws for bad input (out of memory aside).
// Runs in time linear in the size of the text, also for objects with many members, and
// keeps members in the order of the text (a repeated key keeps its first place and its
// last value).
DecodedSettings decodeSettingsText(std::string_view text);

// Encodes `object` as UTF-8 JSON without white space. A text that is not valid UTF-8
// (only the app's own writes can hold one: decoded texts were checked) is written with
// U+FFFD in place of the bad bytes instead of failing the whole file.
std::string encodeSettings(const nlohmann::ordered_json& object);

}  // namespace tockwell
