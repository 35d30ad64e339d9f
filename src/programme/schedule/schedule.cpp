// SPDX-License-Identifier: MIT
#include "programme/schedule/schedule.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_set>

#include "base/utf8.h"
#include "programme/schedule/schedule_building.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

std::string_view withoutByteOrderMark(std::string_view bytes) {
    // Also removes a mark that came through the UTF-16 conversion, since this runs on the finished
    // UTF-8.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

// The first byte carries the length and the top bits, each further byte six more bits. U+FFFD
// becomes EF BF BD: 0xE0|0xF, 0x80|0x3F, 0x80|0x3D. Nothing here rejects surrogates, so the caller
// must replace them first.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 (after its byte order mark) as UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Reads two bytes, so `i + 1` must lie inside `bytes`; both loop conditions below see to that.
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t c = unit(i);
        // `i + 3` makes sure the second unit of a pair is complete before it is read.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. The extra step of 2 then skips the low half; when the second unit is no
                // low surrogate, it is left to be read on its own in the next round.
                appendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, c >= 0xD800 && c < 0xE000 ? kReplacement : c);
    }
    // An odd last byte is half a unit; it is shown as one replacement character instead of
    // vanishing.
    if (bytes.size() % 2 != 0) appendUtf8(out, kReplacement);
    return out;
}

// The length of the well-formed UTF-8 sequence at `text[i]`, 0 where none starts.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    const std::optional<base::Utf8Character> character = base::utf8CharacterAt(text, i);
    return character ? character->length : 0;
}

// `text` with each byte that does not start a well-formed UTF-8 sequence as U+FFFD.
// Valid text (the usual case) is only read.
std::optional<std::string> repairedUtf8(std::string_view text) {
    // The first loop only looks for damage. An empty optional means the text is fine as it stands
    // and the caller keeps its own view; otherwise the good prefix is copied and the rest
    // repaired.
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) break;
        i += length;
    }
    if (i == text.size()) return std::nullopt;
    std::string out(text.substr(0, i));
    while (i < text.size()) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) {
            appendUtf8(out, kReplacement);
            // Stepping a single byte lets reading resume at the next good character: in "a", E9,
            // "b" only the E9 is replaced.
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// UTF-16 without a byte order mark: a NUL in every other byte of the first characters,
// which text in any 8-bit encoding does not have.
bool looksLikeUtf16(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, 64);
    if (head.size() < 4) return false;
    std::size_t evenNuls = 0, oddNuls = 0;
    for (std::size_t i = 0; i < head.size(); ++i)
        (i % 2 == 0 ? evenNuls : oddNuls) += head[i] == '\0';
    const std::size_t pairs = head.size() / 2;
    // Three quarters of the pairs are enough, so some characters outside Latin-1 do not hide the
    // pattern. A full 64-byte head has 32 pairs and needs 24 NULs on one side: the even side for
    // big-endian, the odd side for little-endian.
    return evenNuls * 4 >= pairs * 3 || oddNuls * 4 >= pairs * 3;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, which a plain char above 0x7F may be, hence
    // the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ScheduleResult parseSchedule(std::string_view bytes, const ParseOptions& options) {
    // Owns the text whenever it had to be converted. `bytes` and `content` are views into it, so
    // it has to live until the chosen parser returns.
    std::string converted;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        converted = utf16ToUtf8(bytes.substr(2), bytes.front() == '\xFE');
        bytes = converted;
    } else if (looksLikeUtf16(bytes)) {
        // This has to be caught before the repair: NUL is valid UTF-8, so such a file would pass
        // it unchanged.
        return failure(
            "not a schedule: the file is UTF-16 without a byte order mark; save it as UTF-8 "
            "(or UTF-16 with a byte order mark)");
    }
    if (auto repaired = repairedUtf8(bytes)) {
        // `repaired` is a separate string, so replacing `converted` is fine even when `bytes` was
        // viewing it; `bytes` is pointed at the new text at once.
        converted = std::move(*repaired);
        bytes = converted;
    }
    const std::string_view content = withoutByteOrderMark(bytes);
    const std::size_t first = content.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return failure("not a schedule: the file is empty");
    // Used only to recognise the format. The parsers get `content`, with its leading blanks and
    // original case.
    const std::string_view start = content.substr(first);
    if (start.front() == '{') return parseJsonSchedule(content);
    if (start.front() == '<') return parseXmlSchedule(content);
    if (lowerCase(start.substr(0, 15)) == "begin:vcalendar") {
        return parseICalendarSchedule(content, options);
    }
    const std::string header = lowerCase(start.substr(0, start.find('\n')));
    // "start" may be part of a longer column name. The separator is required too, so that a line
    // of prose containing the word is not taken for CSV.
    if (header.find("start") != std::string::npos &&
        header.find_first_of(",;") != std::string::npos) {
        return parseCsvSchedule(content, options);
    }
    return failure(
        "not a schedule: expected frab/pretalx JSON or XML, iCalendar, or CSV with a header "
        "line naming start");
}

// Both lists keep a set beside them, so a schedule of many rooms is grouped in one pass.
std::vector<std::string> scheduleDays(const Schedule& schedule) {
    // The views point into the schedule's talks and are copied to strings only on return. Sorting
    // YYYY-MM-DD as text is sorting by date.
    const std::set<std::string_view> days = [&] {
        std::set<std::string_view> set;
        for (const Talk& talk : schedule.talks) set.insert(talk.day);
        return set;
    }();
    return {days.begin(), days.end()};
}

std::vector<std::string> scheduleRooms(const Schedule& schedule, std::string_view day) {
    std::vector<std::string> rooms;
    // Holds views of the talks' own strings, not of those in `rooms`, which may move as that
    // vector grows.
    std::unordered_set<std::string_view> seen;
    for (const Talk& talk : schedule.talks) {
        if (talk.day == day && seen.insert(talk.room).second) rooms.push_back(talk.room);
    }
    return rooms;
}

// A day or room asked for but not found ends in an error, never in a fallback to today or to the
// only one. The lists gathered so far stay filled, so another can still be offered.
RoomChoice chooseRoomAndDay(const Schedule& schedule, std::string_view today,
                            std::optional<std::string> wantedDay,
                            std::optional<std::string> wantedRoom) {
    RoomChoice choice;
    choice.days = scheduleDays(schedule);
    if (wantedDay) {
        if (!contains(choice.days, *wantedDay)) {
            choice.error = "the schedule has no day " + *wantedDay;
            return choice;
        }
        choice.day = wantedDay;
    } else if (contains(choice.days, today)) {
        choice.day = std::string(today);
    } else if (choice.days.size() == 1) {
        choice.day = choice.days.front();
    }
    // Without a day there is no room list; an empty `error` here means the day is still to be
    // picked.
    if (!choice.day) return choice;

    choice.rooms = scheduleRooms(schedule, *choice.day);
    if (wantedRoom) {
        if (!contains(choice.rooms, *wantedRoom)) {
            choice.error = "no talks in room \"" + *wantedRoom + "\" on " + *choice.day;
            return choice;
        }
        choice.room = wantedRoom;
    } else if (choice.rooms.size() == 1) {
        choice.room = choice.rooms.front();
    }
    return choice;
}

RoomTalks talksOfRoom(const Schedule& schedule, std::string_view day, std::string_view room) {
    RoomTalks result;
    for (const Talk& talk : schedule.talks) {
        if (talk.day == day && talk.room == room) result.talks.push_back(talk);
    }
    if (result.talks.empty()) {
        result.error = "no talks in room \"" + std::string(room) + "\" on " + std::string(day);
        return result;
    }
    // Stable, so talks starting at the same instant keep the schedule's order.
    std::stable_sort(result.talks.begin(), result.talks.end(),
                     [](const Talk& a, const Talk& b) { return a.start < b.start; });
    // Each talk against the latest end so far: a long talk overlapping several later
    // ones names each of them.
    const Talk* latest = &result.talks.front();
    for (std::size_t i = 1; i < result.talks.size(); ++i) {
        const Talk& talk = result.talks[i];
        // Back-to-back talks do not overlap. With A 10:00-12:00, B 10:30-11:00 and C 11:30-12:30,
        // B and C are both reported against A; comparing C with B alone would miss it.
        if (talk.start < latest->end()) {
            result.problems.push_back(
                describeTalk(*latest) + " (" + timeOfDay(latest->start, latest->utcOffset) + "-" +
                timeOfDay(latest->end(), latest->utcOffset) + ") overlaps " + describeTalk(talk) +
                " (" + timeOfDay(talk.start, talk.utcOffset) + ")");
        }
        if (talk.end() > latest->end()) latest = &talk;
    }
    return result;
}

}  // namespace tockwell::programme
