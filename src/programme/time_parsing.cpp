// SPDX-License-Identifier: MIT
#include "programme/time_parsing.h"

#include <charconv>

namespace tockwell::programme {
namespace {

// Reads exactly `digits` ASCII digits at `pos`, advancing it.
std::optional<int> fixedDigits(std::string_view text, std::size_t& pos, std::size_t digits) {
    // `pos` moves only once all the digits have been read, so a failed read leaves it at the start
    // of the field.
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return value;
}

// Steps over `c` only when it comes next and otherwise leaves `pos` alone, so a caller may ignore
// the result to make a character optional.
bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // The carriage return is dropped only at the end, where a CRLF line cut at its line feed still
    // has one.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::chrono::sys_days> dateAt(std::string_view text, std::size_t& pos) {
    const auto year = fixedDigits(text, pos, 4);
    if (!year || !expect(text, pos, '-')) return std::nullopt;
    const auto month = fixedDigits(text, pos, 2);
    if (!month || !expect(text, pos, '-')) return std::nullopt;
    const auto day = fixedDigits(text, pos, 2);
    if (!day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Must come before the conversion, which would carry an overlong day into the next month:
    // 2026-02-30 would become 2 March.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}

// Reads HH:MM with optional seconds and fraction and leaves `pos` behind them; whether more text
// may follow is for the caller to check.
std::optional<Seconds> timeAt(std::string_view text, std::size_t& pos) {
    const auto hours = fixedDigits(text, pos, 2);
    if (!hours || !expect(text, pos, ':')) return std::nullopt;
    const auto minutes = fixedDigits(text, pos, 2);
    if (!minutes) return std::nullopt;
    int seconds = 0;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        const auto read = fixedDigits(text, pos, 2);
        if (!read) return std::nullopt;
        seconds = *read;
        if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
            // The fraction is skipped, not rounded: "10:42:07,9" reads as 10:42:07.
            ++pos;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        }
    }
    if (*hours > 23 || *minutes > 59 || seconds > 60) return std::nullopt;
    // A leap second, written as 60, counts as 59, so 23:59:60 gives 86399 and the result stays
    // within the day.
    return Seconds(*hours * 3600 + *minutes * 60 + std::min(seconds, 59));
}

}  // namespace

std::optional<ParsedDateTime> parseIsoDateTime(std::string_view text) {
    text = trimmed(text);
    std::size_t pos = 0;
    const auto date = dateAt(text, pos);
    if (!date || pos >= text.size() || (text[pos] != 'T' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    const auto time = timeAt(text, pos);
    if (!time) return std::nullopt;
    ParsedDateTime result;
    // The clock reading is taken as UTC for now. Text that ends here returns it unshifted and
    // without setting hasOffset; a numeric offset is taken off further down.
    result.instant = Instant(*date) + *time;
    if (pos == text.size()) return result;
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
        result.hasOffset = true;
        return result;
    }
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    const auto hours = fixedDigits(text, pos, 2);
    if (!hours) return std::nullopt;
    int minutes = 0;
    if (pos < text.size()) {
        // The result is ignored because the colon is optional: "+02", "+0200" and "+02:00" all
        // give 7200 seconds.
        expect(text, pos, ':');
        const auto read = fixedDigits(text, pos, 2);
        if (!read) return std::nullopt;
        minutes = *read;
    }
    if (pos != text.size() || *hours > 18 || minutes > 59) return std::nullopt;
    result.utcOffset = Seconds(sign * (*hours * 3600 + minutes * 60));
    // Local time is UTC plus the offset, so the offset is subtracted: 10:00+02:00 becomes 08:00
    // UTC, and 10:00-05:00 becomes 15:00 UTC.
    result.instant -= result.utcOffset;
    result.hasOffset = true;
    return result;
}

std::optional<std::chrono::sys_days> parseIsoDate(std::string_view text) {
    text = trimmed(text);
    std::size_t pos = 0;
    const auto date = dateAt(text, pos);
    // The date has to fill the trimmed text, so a date with a time behind it is refused.
    if (!date || pos != text.size()) return std::nullopt;
    return date;
}

std::optional<Seconds> parseTimeOfDay(std::string_view text) {
    text = trimmed(text);
    // "9:30" as well as "09:30": clubs write both.
    std::string padded;
    if (text.size() >= 2 && text[1] == ':') {
        padded = "0" + std::string(text);
        // `text` is only a view, so `padded` is declared outside this block to outlive the parse.
        text = padded;
    }
    std::size_t pos = 0;
    const auto time = timeAt(text, pos);
    // Anything left over fails the whole text: "9:30 pm" gives nothing rather than 09:30.
    if (!time || pos != text.size()) return std::nullopt;
    return time;
}

// Reads H:MM or H:MM:SS as a length, not a time of day, so the hours may pass 23 and a leading
// minus makes the whole value negative: "-1:30" is -5400 seconds.
std::optional<Seconds> parseClockDuration(std::string_view text) {
    text = trimmed(text);
    int sign = 1;
    if (!text.empty() && text.front() == '-') {
        sign = -1;
        text.remove_prefix(1);
    }
    const std::size_t colon = text.find(':');
    // At most six characters of hours are let through, which keeps the sum far inside long long:
    // 999999 hours are about 3.6 billion seconds.
    if (colon == std::string_view::npos || colon == 0 || colon > 6) return std::nullopt;
    long long hours = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + colon, hours);
    // The number must reach right up to the colon, so "1x:30" is refused.
    if (error != std::errc{} || end != text.data() + colon) return std::nullopt;
    std::size_t pos = colon + 1;
    const auto minutes = fixedDigits(text, pos, 2);
    if (!minutes || *minutes > 59) return std::nullopt;
    int seconds = 0;
    if (pos < text.size()) {
        if (!expect(text, pos, ':')) return std::nullopt;
        const auto read = fixedDigits(text, pos, 2);
        // Unlike in timeAt(), 60 seconds are refused, and a fraction fails the end check below.
        if (!read || *read > 59) return std::nullopt;
        seconds = *read;
    }
    if (pos != text.size()) return std::nullopt;
    return Seconds(sign * (hours * 3600 + *minutes * 60 + seconds));
}

}  // namespace tockwell::programme
