// SPDX-License-Identifier: MIT
#include "platform/settings/settings_json.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace tockwell {
namespace {

using Json = nlohmann::ordered_json;

// Objects with at least this many members get a hash index for the repeated-key check;
// below it a linear scan is cheaper than building the index.
constexpr std::size_t kIndexedObjectSize = 16;

// Builds the document from the parser's events. nlohmann's own builder inserts every
// member through ordered_map::operator[], a linear search, which makes an object of n
// members cost n*n/2 key comparisons (seconds for 40000 members, hours for a 10 MB
// file). This one appends members and finds repeated keys through a hash index, and it
// stops at kMaxSettingsNestingDepth levels.
class OrderedDocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return place(Json(nullptr)) != nullptr; }
    bool boolean(bool value) override { return place(Json(value)) != nullptr; }
    bool number_integer(number_integer_t value) override { return place(Json(value)) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return place(Json(value)) != nullptr; }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return place(Json(value)) != nullptr;
    }
    bool string(string_t& value) override { return place(Json(std::move(value))) != nullptr; }
    bool binary(binary_t& value) override {
        return place(Json::binary(std::move(value))) != nullptr;
    }

    bool start_object(std::size_t /*elements*/) override { return open(Json::value_t::object); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override { return open(Json::value_t::array); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*last_token*/,
                     const nlohmann::detail::exception& error) override {
        error_ = error.what();
        return false;
    }

    Json& document() { return document_; }
    const std::string& error() const { return error_; }

private:
    using Members = Json::object_t;

    struct OpenContainer {
        Json* value;
        // Member name → position in the object; empty until the object is large.
        std::unordered_map<std::string, std::size_t> positions;
    };

    bool open(Json::value_t type) {
        if (open_.size() >= kMaxSettingsNestingDepth) {
            error_ = "nested deeper than " + std::to_string(kMaxSettingsNestingDepth) + " levels";
            return false;
        }
        Json* container = place(Json(type));
        open_.push_back(OpenContainer{container, {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    // Puts `value` where the parser is: the document itself, the next array element or
    // the member named by the last key. Returns where it went. Pointers into an open
    // container's parent stay valid because a parent gets no new element while one of
    // its children is open.
    Json* place(Json&& value) {
        if (open_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        OpenContainer& parent = open_.back();
        if (parent.value->is_array()) {
            auto& elements = parent.value->get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        auto& members = parent.value->get_ref<Members&>();
        if (Json* existing = findMember(parent, members)) {
            *existing = std::move(value);
            return existing;
        }
        // ordered_map is a vector of pairs: append without its linear search.
        members.emplace_back(std::move(key_), std::move(value));
        if (!parent.positions.empty()) {
            parent.positions.emplace(members.back().first, members.size() - 1);
        }
        return &members.back().second;
    }

    Json* findMember(OpenContainer& object, Members& orderedMembers) {
        // ordered_map's operator[] looks up a key; index the vector under it instead.
        Members::Container& members = orderedMembers;
        if (members.size() < kIndexedObjectSize) {
            for (auto& member : members) {
                if (member.first == key_) return &member.second;
            }
            return nullptr;
        }
        if (object.positions.empty()) {
            object.positions.reserve(members.size() * 2);
            for (std::size_t i = 0; i < members.size(); ++i) {
                object.positions.emplace(members[i].first, i);
            }
        }
        auto found = object.positions.find(key_);
        return found == object.positions.end() ? nullptr : &members[found->second].second;
    }

    Json document_;
    std::vector<OpenContainer> open_;
    std::string key_;
    std::string error_;
};

}  // namespace

DecodedSettings decodeSettingsText(std::string_view text) {
    DecodedSettings decoded;
    // nlohmann's lexer takes a NUL byte for the end of the input, so "{}\0<anything>"
    // would pass and the rest be lost at the next write. JSON text never holds a raw NUL
    // (inside texts it must be escaped), so such a file is not JSON.
    if (text.find('\0') != std::string_view::npos) {
        decoded.error = "holds a NUL byte";
        return decoded;
    }
    OrderedDocumentBuilder builder;
    // Strict: text after the value is an error. The parser itself keeps its nesting on
    // the heap, and rejects texts that are not valid UTF-8.
    const bool complete = Json::sax_parse(text.begin(), text.end(), &builder,
                                          Json::input_format_t::json, /*strict=*/true);
    if (!complete) {
        decoded.outcome = DecodedSettings::Outcome::NotJson;
        decoded.error = builder.error().empty() ? "not JSON" : builder.error();
    } else if (!builder.document().is_object()) {
        decoded.outcome = DecodedSettings::Outcome::NotAnObject;
        decoded.error = std::string("the file holds a JSON ") + builder.document().type_name() +
                        ", not an object";
    } else {
        decoded.outcome = DecodedSettings::Outcome::Object;
        decoded.object = std::move(builder.document());
    }
    return decoded;
}

std::string encodeSettings(const nlohmann::ordered_json& object) {
    return object.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false,
                       nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tockwell
