// SPDX-License-Identifier: MIT
// A hand-written schedule: a header line naming the columns, then one talk a line.
// Columns (any order, any case): start, length or end, title, speaker; optionally
// talk and discussion (minutes), room, guid, date, and status ("cancelled" marks a
// cancelled talk). See docs/programme.md for an example.
#include <algorithm>
#include <cctype>
#include <map>

#include "programme/schedule/csv_reader.h"
#include "programme/schedule/schedule.h"
#include "programme/schedule/schedule_building.h"
#include "programme/time_parsing.h"
#include "state/minutes.h"

namespace tockwell::programme {
namespace {

// Turns CSV text into a schedule: the header row becomes a map from column name to position, and
// each later row becomes one Talk handed to addTalk() with its length and whether a start was
// found. A row's start has to be settled before its end, and the length before the talk and
// discussion minutes, since each builds on the one before. Between rows only previousLocalStart is
// carried over, so the order of rows matters where no date is given.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string lowerCase(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "30" (minutes) or "0:30"/"1:15:00".
std::optional<Seconds> parseLength(const std::string& text) {
    if (text.find(':') != std::string::npos) return parseClockDuration(text);
    // The sign is taken off before parsing and put back after, so "-30" becomes -1800 seconds and
    // reaches addTalk() as a negative length, not as an unreadable one.
    const bool negative = !text.empty() && text.front() == '-';
    const auto minutes = parseMinutes(negative ? std::string_view(text).substr(1) : text);
    if (!minutes) return std::nullopt;
    return Seconds(minutesToSeconds(*minutes) * (negative ? -1 : 1));
}

std::vector<std::string> splitSpeakers(const std::string& text) {
    std::vector<std::string> speakers;
    std::size_t from = 0;
    while (from <= text.size()) {
        // With no further ';' the end of the text is the limit, which also keeps `to + 1` from
        // overflowing. For "A; B" the passes cover 0 to 1 and 2 to 4, then `from` is 5 and the
        // loop ends. Empty names, as in "A;;B", are dropped.
        const std::size_t to = std::min(text.find(';', from), text.size());
        std::string name = trimmed(std::string_view(text).substr(from, to - from));
        if (!name.empty()) speakers.push_back(std::move(name));
        from = to + 1;
    }
    return speakers;
}

}  // namespace

ScheduleResult parseCsvSchedule(std::string_view bytes, const ParseOptions& options) {
    // Spreadsheets in many languages write ';' between fields.
    const std::string_view headerLine = bytes.substr(0, bytes.find('\n'));
    // Only the header line decides, and one comma there is enough to choose ','.
    // "start;length;title" chooses ';', and speakers sharing a cell in such a file then need
    // quotes around them.
    const char separator = headerLine.find(',') == std::string_view::npos &&
                                   headerLine.find(';') != std::string_view::npos
                               ? ';'
                               : ',';
    const CsvRecords csv = readCsv(bytes, separator);
    // Tested before the records, because readCsv() may return some along with an error.
    if (!csv.error.empty()) return failure("the CSV schedule is damaged: " + csv.error);
    if (csv.records.empty()) return failure("not a schedule: the CSV file is empty");

    std::map<std::string, std::size_t> column;
    for (std::size_t i = 0; i < csv.records.front().size(); ++i) {
        std::string name = lowerCase(trimmed(csv.records.front()[i]));
        if (name == "speakers") name = "speaker";
        if (name == "id") name = "guid";
        // emplace() keeps the first of two equal names: with both "speaker" and "speakers" in the
        // header, the column further left is read. Unknown names are stored but not looked up.
        column.emplace(std::move(name), i);
    }
    const auto has = [&](const char* name) { return column.count(name) > 0; };
    if (!has("start")) return failure("not a schedule: the CSV header names no \"start\" column");
    if (!has("length") && !has("end")) {
        return failure("the CSV header names neither a \"length\" nor an \"end\" column");
    }
    if (!has("title")) return failure("the CSV header names no \"title\" column");

    Schedule schedule;
    schedule.format = "CSV";
    // Rows with only a time of day follow each other through the night: a time before
    // the previous row's is on the next date.
    std::optional<Instant> previousLocalStart;
    // Local times are the machine's: each placed at its own date, summer time included.
    const auto localZone = machineZone(options);
    // Record 0 is the header. A file with nothing else reaches finish() with no talks.
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const auto& record = csv.records[r];
        const auto field = [&](const char* name) -> std::string {
            const auto found = column.find(name);
            // A row may be shorter than the header. A missing column, a missing cell and a blank
            // cell all read as empty, so the code below need not tell them apart.
            if (found == column.end() || found->second >= record.size()) return {};
            return trimmed(record[found->second]);
        };
        Talk talk;
        talk.title = field("title");
        talk.speakers = splitSpeakers(field("speaker"));
        talk.room = field("room");
        talk.guid = field("guid");
        const std::string status = lowerCase(field("status"));
        talk.cancelled = status == "cancelled" || status == "canceled";
        const std::string line = "line " + std::to_string(csv.lines[r]);
        if (talk.title.empty()) talk.title = line;

        const std::string startText = field("start");
        // The wall-clock start, for an end given as a time of day.
        std::optional<Instant> localStart;
        bool hasStart = false;
        bool startHasOffset = false;
        // The full date and time is tried first; a bare time of day needs a date from elsewhere.
        if (const auto dateTime = parseIsoDateTime(startText)) {
            startHasOffset = dateTime->hasOffset;
            if (dateTime->hasOffset) {
                // With an offset the instant is already exact and needs no zone: 09:00 at +02:00
                // is 07:00 UTC, and localStart below becomes 09:00 again.
                talk.start = dateTime->instant;
                talk.utcOffset = dateTime->utcOffset;
            } else {
                placeStart(schedule, talk, *localZone, dateTime->instant);
            }
            localStart = dateTime->instant + dateTime->utcOffset;
            talk.day = startText.substr(0, 10);
            hasStart = true;
        } else if (const auto time = parseTimeOfDay(startText)) {
            // The row's own date wins over options.today. If the date cannot be read, hasStart
            // stays false and the row is passed on without a start.
            const std::string dateText = field("date").empty() ? options.today : field("date");
            if (const auto date = parseIsoDate(dateText)) {
                localStart = Instant(*date) + *time;
                // Only undated rows are moved; a row with a date keeps it, even when it lies
                // before the previous row.
                if (field("date").empty() && previousLocalStart &&
                    *localStart < *previousLocalStart) {
                    // Past midnight: the same conference day, the next calendar date.
                    while (*localStart < *previousLocalStart) *localStart += std::chrono::days(1);
                }
                // The moved time is kept, so later rows build on it: after 23:30 and 00:15, a row
                // at 01:00 also lands on the second date. Rows with a full date and time leave
                // this value alone.
                previousLocalStart = localStart;
                placeStart(schedule, talk, *localZone, *localStart);
                talk.day = dateText;
                hasStart = true;
            }
        }

        std::optional<Seconds> length;
        // A filled length cell wins over the end. If it cannot be read, the end is not tried in
        // its place and the length stays unset.
        if (has("length") && !field("length").empty()) {
            length = parseLength(field("length"));
        } else if (has("end") && hasStart) {
            const std::string endText = field("end");
            // An end with its own offset is exact; without one it is a wall-clock time in the
            // machine's zone, even if the start gave an offset.
            if (const auto end = parseIsoDateTime(endText)) {
                length = (end->hasOffset ? end->instant
                                         : placeLocalTime(*localZone, end->instant).instant) -
                         talk.start;
            } else if (const auto endTime = parseTimeOfDay(endText)) {
                // The end is first put on the start's local date, which for a row moved past
                // midnight is the later one. Start 23:30 and end 00:15 gives an end before the
                // start, so a day is added and the slot is 45 minutes.
                const auto day = std::chrono::floor<std::chrono::days>(*localStart);
                Instant localEnd = day + *endTime;
                // An end before the start on the clock is after midnight.
                if (localEnd < *localStart) localEnd += std::chrono::days(1);
                // In the start's own offset where it gives one, else in the machine's zone.
                const Instant end = startHasOffset ? localEnd - talk.utcOffset
                                                   : placeLocalTime(*localZone, localEnd).instant;
                // Measured between instants, not clock readings: from 01:30 to 03:30 on a night
                // when the clock skips an hour is one hour.
                length = end - talk.start;
            }
        }

        const std::string talkMinutes = field("talk"), discussionMinutes = field("discussion");
        if (!talkMinutes.empty() || !discussionMinutes.empty()) {
            const auto talkValue = parseMinutes(talkMinutes);
            const auto discussionValue = parseMinutes(discussionMinutes);
            // Part minutes are cut off, so 1830 s counts as 30. Without a length the slot is 0,
            // and the part worked out from it below is 0 too.
            const std::int64_t slotMinutes = length ? length->count() / 60 : 0;
            if (talkValue && discussionValue) {
                // Two readable values are taken as given, even when their sum differs from the
                // slot.
                talk.givenProfile = Profile(*talkValue, *discussionValue);
            } else if (talkValue) {
                // The discussion gets what the talk leaves: 20 of a 30 minute slot leaves 10, and
                // 40 of 30 leaves 0, not -10.
                talk.givenProfile =
                    Profile(*talkValue, std::max<std::int64_t>(slotMinutes - *talkValue, 0));
            } else if (discussionValue) {
                talk.givenProfile = Profile(
                    std::max<std::int64_t>(slotMinutes - *discussionValue, 0), *discussionValue);
            } else {
                schedule.problems.push_back(describeTalk(talk) + " on " + line +
                                            ": talk/discussion minutes unreadable, the slot "
                                            "decides");
            }
            // Minutes past a day are a typing error, as a slot past a day is.
            const std::int64_t dayMinutes = kLongestSlot.count() / 60;
            // Written as a subtraction because adding two huge values from the file could
            // overflow. With a limit of 1440, a talk of 1400 and a discussion of 50 fail, as 1400
            // is more than 1390.
            if (talk.givenProfile &&
                talk.givenProfile->talk > dayMinutes - talk.givenProfile->discussion) {
                schedule.problems.push_back(describeTalk(talk) + " on " + line + ": talk " +
                                            std::to_string(talk.givenProfile->talk) +
                                            " min and discussion " +
                                            std::to_string(talk.givenProfile->discussion) +
                                            " min are longer than a day, the slot decides");
                talk.givenProfile.reset();
            }
        }
        // Rows without a usable start or length are passed on as well, not skipped here; addTalk()
        // is told through `length` and `hasStart`.
        addTalk(schedule, std::move(talk), length, hasStart);
    }
    return finish(std::move(schedule));
}

}  // namespace tockwell::programme
