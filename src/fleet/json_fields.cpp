// SPDX-License-Identifier: MIT
#include "fleet/json_fields.h"

#include <limits>

namespace tockwell::fleet {

// Reads JSON messages and their fields with checks, and converts colours to and from their CSS
// text. parseDocument comes first and hands out an object whose "v" lies between 1 and `schema`; a
// FieldReader over such an object then fetches fields one at a time. Its readers share find for
// lookup and wrong for the error text, so a missing field is accepted while a mistyped one stops
// with a reason.
std::optional<nlohmann::json> parseDocument(std::string_view json, std::size_t maxBytes, int schema,
                                            std::string& error) {
    if (json.size() > maxBytes) {
        error = "too large (" + std::to_string(json.size()) + " bytes, at most " +
                std::to_string(maxBytes) + ")";
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto v = doc.find("v");
    // A fraction such as 1.0 is not an integer to the library and is refused. An unsigned value
    // beyond the int64 range turns negative in the conversion and fails the same test.
    if (v == doc.end() || !v->is_number_integer() || v->get<std::int64_t>() < 1) {
        error = "no schema number v";
        return std::nullopt;
    }
    if (v->get<std::int64_t>() > schema) {
        error = "newer schema (v " + std::to_string(v->get<std::int64_t>()) +
                "; this version reads up to " + std::to_string(schema) + ")";
        return std::nullopt;
    }
    return doc;
}

// The pointer leads into the object the reader refers to, so it is valid just as long as that
// object is.
const nlohmann::json* FieldReader::find(const char* key) const {
    const auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

// Returns false so that a reader can report and fail in one statement. With `where_` "talk" and
// the key "id" the text starts "talk.id is not".
bool FieldReader::wrong(const char* key, std::string_view what) {
    error_ = (where_.empty() ? std::string() : where_ + ".") + key + " is not " + std::string(what);
    return false;
}

bool FieldReader::text(const char* key, std::string& out) {
    const nlohmann::json* field = find(key);
    if (!field) return true;
    if (!field->is_string()) return wrong(key, "text");
    out = field->get<std::string>();
    return true;
}

bool FieldReader::flag(const char* key, bool& out) {
    const nlohmann::json* field = find(key);
    if (!field) return true;
    if (!field->is_boolean()) return wrong(key, "true or false");
    out = field->get<bool>();
    return true;
}

bool FieldReader::integer(const char* key, std::int64_t& out) {
    const nlohmann::json* field = find(key);
    if (!field) return true;
    // Unsigned values above the int64 range are stored unsigned: refused, not wrapped.
    if (!field->is_number_integer() ||
        (field->is_number_unsigned() &&
         field->get<std::uint64_t>() >
             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
        return wrong(key, "a whole number");
    }
    out = field->get<std::int64_t>();
    return true;
}

bool FieldReader::count(const char* key, std::uint64_t& out) {
    const nlohmann::json* field = find(key);
    if (!field) return true;
    // The parser stores whole numbers from 0 up as unsigned and negative ones as signed, so this
    // one test refuses -1 as well as 1.5.
    if (!field->is_number_unsigned()) return wrong(key, "a whole number from 0");
    out = field->get<std::uint64_t>();
    return true;
}

std::string cssColor(std::uint32_t argb) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "#";
    // The shifts start at 20, which leaves out the top eight bits: 0xFF12AB34 gives "#12ab34".
    for (const int shift : {20, 16, 12, 8, 4, 0}) out.push_back(kHex[(argb >> shift) & 0xF]);
    return out;
}

std::optional<std::uint32_t> parseCssColor(std::string_view css) {
    if (css.size() != 7 || css[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (const char c : css.substr(1)) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        rgb = rgb << 4 | static_cast<std::uint32_t>(digit);
    }
    return 0xFF000000u | rgb;
}

}  // namespace tockwell::fleet
