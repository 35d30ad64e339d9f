// SPDX-License-Identifier: MIT
#include "remote/api_request.h"

#include <array>

#include <nlohmann/json.hpp>

#include "cues/card_text.h"

namespace tockwell::remote {
namespace {

constexpr std::string_view kFixedCardPrefix = "card/";

struct Endpoint {
    std::string_view name;
    ApiAction action;
};
// The endpoints without parameters.
constexpr std::array<Endpoint, 10> kPlainEndpoints{{
    {"state", ApiAction::State},
    {"start", ApiAction::Start},
    {"stop", ApiAction::Stop},
    {"toggle", ApiAction::Toggle},
    {"bell", ApiAction::Bell},
    {"overtime-flash", ApiAction::OvertimeFlash},
    {"color-blind-safe", ApiAction::ColorBlindSafe},
    {"card/clear", ApiAction::ClearCard},
    {"next", ApiAction::Next},
    {"previous", ApiAction::Previous},
}};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// "1", "-1", "+10": a whole number of at most two digits, else nothing.
std::optional<std::int64_t> smallWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 2) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

ApiParse refuse(int status, std::string reason) {
    return {std::nullopt, ApiError{status, std::move(reason)}};
}

ApiParse accept(ApiCommand command) {
    return {std::move(command), ApiError{}};
}

// The one parameter `name` of a query that must hold exactly it.
std::optional<std::string> onlyParameter(std::string_view query, std::string_view name) {
    const auto pairs = parseQuery(query);
    if (!pairs || pairs->size() != 1 || (*pairs)[0].first != name) return std::nullopt;
    return (*pairs)[0].second;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, std::string>>> parseQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (query.empty()) return pairs;
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto name = percentDecode(item.substr(0, equals));
        auto value = percentDecode(item.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        pairs.emplace_back(std::move(*name), std::move(*value));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return pairs;
}

ApiParse parseApiRequest(Access access, std::string_view method, std::string_view endpoint,
                         std::string_view query, bool hasQuery) {
    if (method != "GET" && method != "POST") return refuse(405, "GET or POST only");
    std::optional<ApiAction> action;
    for (const Endpoint& known : kPlainEndpoints) {
        if (known.name == endpoint) action = known.action;
    }
    std::optional<std::string_view> fixedText;
    if (!action && endpoint.starts_with(kFixedCardPrefix)) {
        fixedText = cues::fixedCardText(endpoint.substr(kFixedCardPrefix.size()));
        if (!fixedText) return refuse(404, "no such card");
        action = ApiAction::Card;
    }
    if (!action && endpoint == "card") action = ApiAction::Card;
    if (!action && endpoint == "add") action = ApiAction::AddMinutes;
    if (!action) return refuse(404, "no such endpoint");

    if (*action == ApiAction::State) {
        if (method != "GET") return refuse(405, "the state is read with GET");
        if (hasQuery) return refuse(400, "the state takes no parameters");
        return accept({ApiAction::State, {}, 0});
    }
    if (access != Access::Control) return refuse(403, "the view link only reads the state");

    if (*action == ApiAction::Card && !fixedText) {
        const std::optional<std::string> raw = onlyParameter(query, "text");
        if (!raw) return refuse(400, "card takes one parameter: text");
        cues::CardTextCheck check = cues::checkCardText(*raw);
        if (!check.text) return refuse(400, std::string(cues::describe(*check.error)));
        return accept({ApiAction::Card, std::move(*check.text), 0});
    }
    if (*action == ApiAction::AddMinutes) {
        const std::optional<std::string> raw = onlyParameter(query, "minutes");
        if (!raw) return refuse(400, "add takes one parameter: minutes");
        const std::optional<std::int64_t> minutes = smallWholeNumber(*raw);
        if (!minutes || *minutes == 0 || *minutes > kMaxMinutesAdded ||
            *minutes < -kMaxMinutesAdded) {
            return refuse(400, "minutes is a whole number from -10 to 10, not 0");
        }
        return accept({ApiAction::AddMinutes, {}, *minutes});
    }
    if (hasQuery) return refuse(400, "this endpoint takes no parameters");
    return accept({*action, fixedText ? std::string(*fixedText) : std::string(), 0});
}

std::string errorMessage(const ApiError& error) {
    const nlohmann::ordered_json message = {
        {"type", "error"},
        {"status", error.status},
        {"error", error.reason},
    };
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tockwell::remote
