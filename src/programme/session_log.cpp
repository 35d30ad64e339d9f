// SPDX-License-Identifier: MIT
#include "programme/session_log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/settings/atomic_file.h"
#include "platform/settings/file_lock.h"
#include "programme/time_parsing.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

using nlohmann::ordered_json;

// Keeps the record of how the talks of one room and day really ran, with the schedule changes
// taken, as a JSON file and a CSV file. New entries go into the object's full lists and into its
// pending lists. Each write merges the pending ones into what the JSON on disk holds, replaces the
// JSON, then makes the CSV from the merged lists. Only the JSON is read back, so the parsers here
// must accept what the JSON writer puts out. Pending entries are dropped only once both files are
// written, so a failed write can be tried again.
constexpr const char* kCsvHeader =
    "guid,title,scheduled_start,scheduled_length_s,actual_start,talk_end,discussion_end,stop,"
    "overtime_s,changes\r\n";

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: Q"A becomes "Q""A". Other text goes out unchanged, an empty one as an empty field.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string timeField(const std::optional<Instant>& instant, Seconds offset) {
    return instant ? isoDateTime(*instant, offset) : std::string();
}

// An unset time is written as null, so the member is there in each row; readTime() turns the null
// back into an unset time.
ordered_json timeJson(const std::optional<Instant>& instant, Seconds offset) {
    return instant ? ordered_json(isoDateTime(*instant, offset)) : ordered_json(nullptr);
}

// Accepts only a string that carries a UTC offset, because a local time without one names no
// definite instant. Anything else, null included, gives nothing and leaves `offset` untouched; the
// caller decides whether that is an unset field or a damaged log.
std::optional<Instant> readTime(const ordered_json& value, Seconds* offset = nullptr) {
    if (!value.is_string()) return std::nullopt;
    const auto parsed = parseIsoDateTime(value.get<std::string>());
    if (!parsed || !parsed->hasOffset) return std::nullopt;
    if (offset) *offset = parsed->utcOffset;
    return parsed->instant;
}

// 64-bit FNV-1a: xor first, then multiply, with the unsigned overflow wanted. The bytes are read
// as unsigned so that non-ASCII text hashes the same whatever the sign of char. The result becomes
// part of file names, so another hash would no longer find the logs already written.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Puts `row` in place of the row of its key, or adds it; the rows stay in scheduled
// order (rows that start together keep their order).
void putRow(std::vector<SessionLogRow>& rows, const SessionLogRow& row) {
    const auto same = std::find_if(rows.begin(), rows.end(),
                                   [&](const SessionLogRow& r) { return r.key == row.key; });
    if (same != rows.end()) {
        *same = row;
    } else {
        rows.push_back(row);
    }
    // Sorted after a replacement too, since the new row may carry another scheduled start than the
    // one it replaced.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.scheduledStart < b.scheduledStart;
    });
}

// The file a path names once its symbolic links are followed (relative ones from the
// link's folder); the path itself when it is no link, also when nothing is there.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& path,
                                                 std::string& problem) {
    // As many links as the kernel follows in one path (Linux: 40), then it is a loop.
    constexpr int kMaxLinks = 40;
    std::filesystem::path current = path;
    // The bound is inclusive: 40 rounds may each follow a link and the 41st only looks at where
    // they led. A chain of 40 links is resolved, one of 41 is reported as a circle.
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        // symlink_status() looks at the link itself, not at its target. A path with nothing there
        // is no link either, so a dangling link resolves to the missing file it names, and a write
        // can create it there.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) {
            return current;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) {
            problem = "cannot follow the link " + current.string() + ": " + error.message();
            return std::nullopt;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    problem = "cannot follow the link " + path.string() + ": links lead in a circle";
    return std::nullopt;
}

// What readLog() found at the log's path. `Missing` lets a write start a new file, `Damaged` has
// it set aside first, and `Unreadable` stops the write. The lists are filled only for `Rows`,
// where either may be empty; `problem` is set only for `Unreadable`.
struct LogOnDisk {
    enum class Kind { Missing, Rows, Damaged, Unreadable };
    Kind kind = Kind::Missing;
    std::vector<SessionLogRow> rows;
    std::vector<LoggedChange> changes;
    std::string problem;
};

LogOnDisk readLog(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before the check for a regular file, because a missing log is the normal first run
    // and not a problem.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular) {
        return {LogOnDisk::Kind::Unreadable, {}, {}, path.string() + " is not a regular file"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return {LogOnDisk::Kind::Unreadable, {}, {}, "cannot read " + path.string()};
    std::stringstream content;
    // An empty file leaves the text empty, which does not parse as JSON: a log of zero bytes
    // counts as `Damaged`, not as `Missing`.
    content << file.rdbuf();
    auto rows = parseSessionLogJson(content.str());
    // Both lists must parse. If the rows are good but the changes are not, the whole file is
    // `Damaged`, so that a later write does not replace it with the rows alone.
    auto changes = rows ? parseSessionLogChanges(content.str()) : std::nullopt;
    if (rows && changes) {
        return {LogOnDisk::Kind::Rows, std::move(*rows), std::move(*changes), {}};
    }
    return {LogOnDisk::Kind::Damaged, {}, {}, {}};
}

// One change taken by two windows of the same room is one change: the same kind of
// change of the same talk to the same values in the same schedule version. Without a
// version text only the same moment tells that it is the same.
bool sameChange(const LoggedChange& a, const LoggedChange& b) {
    // The title and the offset are left out of the comparison. With version "1.3", the same move
    // taken at 10:42 and at 10:44 is one change, and the entry already in the list stays.
    return a.kind == b.kind && a.key == b.key && a.before == b.before && a.after == b.after &&
           a.note == b.note && a.version == b.version && (!a.version.empty() || a.at == b.at);
}

// Adds `change` unless the list has it; the list stays in the order the changes were
// taken (changes taken together keep their order).
void putChange(std::vector<LoggedChange>& changes, const LoggedChange& change) {
    if (std::any_of(changes.begin(), changes.end(),
                    [&](const LoggedChange& c) { return sameChange(c, change); })) {
        return;
    }
    // The binary search needs the list sorted by `at`. It gives the first later entry, so a change
    // taken at the same moment as others lands behind them.
    const auto later =
        std::upper_bound(changes.begin(), changes.end(), change.at,
                         [](Instant at, const LoggedChange& c) { return at < c.at; });
    changes.insert(later, change);
}

// "10:42 moved 10:30→10:45": one change in the CSV's changes column. Only starts and
// lengths are written there with their values (our own texts, without the column's
// "; "); titles, rooms and speakers are in the JSON form.
std::string csvChange(const LoggedChange& change) {
    std::string text = timeOfDay(change.at, change.utcOffset) + " " + change.kind;
    // The kind is compared as a word because a logged change keeps the name from changeKindName(),
    // not the enum value. A cancelled talk gives just "10:42 cancelled".
    const bool withValues = change.kind == changeKindName(ChangeKind::Moved) ||
                            change.kind == changeKindName(ChangeKind::Longer) ||
                            change.kind == changeKindName(ChangeKind::Shorter);
    if (withValues) text += " " + change.before + "\u2192" + change.after;
    return text;
}

// Renames a damaged log to "<name>.bad" so that no write loses it; says what happened.
std::string setAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path aside = path;
    aside += ".bad";
    // Callers pass the path with its links followed: renaming a link would move only the link and
    // leave the damaged file in place.
    std::filesystem::rename(path, aside, error);
    return "session log " + path.string() + " is damaged" +
           (error ? std::string(" and could not be set aside: ") + error.message()
                  : ", set aside as " + aside.filename().string());
}

}  // namespace

// Builds the file name shared by the log's files. A room of plain ASCII letters, digits, '-' and
// '_' up to 64 long stays readable: "Main" on 2024-05-01 gives "session-log-2024-05-01-Main". Any
// other room gets a hash of its full name added, since "Room B" and "Room_B" would both become
// "Room_B". Each byte is replaced by itself, so a two-byte UTF-8 letter gives two underscores.
std::string sessionLogStem(std::string_view room, std::string_view day) {
    std::string safeRoom;
    bool replaced = false;
    for (unsigned char c : room) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        safeRoom += plain ? static_cast<char>(c) : '_';
        replaced = replaced || !plain;
    }
    if (safeRoom.size() > 64) {
        safeRoom.resize(64);
        replaced = true;
    }
    // An empty room gets the hash as well, so that the name does not end in a bare hyphen. The
    // hash is taken from the original `room`, not the shortened one, so that long names alike in
    // their first 64 characters still differ.
    if (replaced || safeRoom.empty()) {
        char hash[16];
        std::snprintf(hash, sizeof hash, "-%08llx",
                      static_cast<unsigned long long>(fnv1a(room) & 0xffffffffull));
        safeRoom += hash;
    }
    std::string safeDay;
    for (char c : day) safeDay += ((c >= '0' && c <= '9') || c == '-') ? c : '_';
    return "session-log-" + safeDay + "-" + safeRoom;
}

// Only works out the paths; the disk is first touched by load() or a write. Windows with the same
// directory, room and day get the same three paths, and so share the log and its lock.
SessionLog::SessionLog(std::filesystem::path directory, std::string_view room,
                       std::string_view day) {
    const std::string stem = sessionLogStem(room, day);
    csvPath_ = directory / (stem + ".csv");
    jsonPath_ = directory / (stem + ".json");
    lockPath_ = directory / (stem + ".lock");
}

// Takes the rows and changes of an earlier run into memory. Returns nothing when that worked or
// when there is no log yet, else the problem in words. A damaged log is reported even when it was
// set aside, and the lists in memory then stay as they were.
std::optional<std::string> SessionLog::load() {
    std::string problem;
    const auto path = followLinks(jsonPath_, problem);
    if (!path) return problem;
    LogOnDisk file = readLog(*path);
    switch (file.kind) {
        case LogOnDisk::Kind::Missing:
            return std::nullopt;
        case LogOnDisk::Kind::Rows:
            rows_ = std::move(file.rows);
            changes_ = std::move(file.changes);
            return std::nullopt;
        case LogOnDisk::Kind::Damaged:
            return setAside(*path);
        case LogOnDisk::Kind::Unreadable:
            break;
    }
    return file.problem;
}

// The row goes into both lists: `rows_` is the whole log as known here, `pending_` what still has
// to reach the files. If the write fails the row stays in both, and the next write or retry()
// takes it along.
std::optional<std::string> SessionLog::record(const SessionLogRow& row) {
    putRow(rows_, row);
    putRow(pending_, row);
    return write();
}

std::optional<std::string> SessionLog::recordChanges(Instant at, const ScheduleChanges& changes) {
    if (changes.empty()) return std::nullopt;
    addChanges(at, changes);
    return write();
}

// Only puts the changes into memory; they reach the files with the next write. All of them get the
// same `at`, and each keeps its talk's UTC offset, in which that moment is later written out.
void SessionLog::addChanges(Instant at, const ScheduleChanges& changes) {
    for (const TalkChange& change : changes.changes) {
        const LoggedChange logged{at,
                                  change.utcOffset,
                                  changes.versionAfter,
                                  std::string(changeKindName(change.kind)),
                                  change.key,
                                  change.title,
                                  change.before,
                                  change.after,
                                  change.note};
        putChange(changes_, logged);
        putChange(pendingChanges_, logged);
    }
}

std::optional<std::string> SessionLog::retry() {
    if (!unwritten()) return std::nullopt;
    return write();
}

// Order matters here: lock, read the disk, merge, replace the JSON, take over the merged lists,
// replace the CSV, clear the pending ones. The lock spans reading and replacing, so that two
// writers holding it in turn do not lose each other's rows.
std::optional<std::string> SessionLog::write() {
    std::error_code error;
    std::filesystem::create_directories(jsonPath_.parent_path(), error);
    if (error) return "cannot create " + jsonPath_.parent_path().string() + ": " + error.message();
    // Without the lock (its holder hangs, or the folder is read-only) the write goes
    // on: the next one merges again.
    const FileLock lock(lockPath_);
    std::string problem;
    const auto json = followLinks(jsonPath_, problem);
    // The CSV's link is followed only once the JSON's has been, so `problem` keeps the message of
    // the first one that failed.
    const auto csv = json ? followLinks(csvPath_, problem) : std::nullopt;
    if (!json || !csv) return problem;

    // What is on the disk now, with ours put in: another writer's rows since our last
    // read stay.
    LogOnDisk file = readLog(*json);
    std::vector<SessionLogRow> merged;
    std::vector<LoggedChange> mergedChanges;
    switch (file.kind) {
        case LogOnDisk::Kind::Rows:
            // The disk's rows are the base here, not `rows_`: our older copy of a row must not
            // undo what another writer has since put there. Only the pending entries go on top.
            merged = std::move(file.rows);
            mergedChanges = std::move(file.changes);
            break;
        case LogOnDisk::Kind::Missing:
            // With no file to merge with, everything known here is written, so a log deleted
            // during the day comes back whole and not just with the pending rows.
            merged = rows_;
            mergedChanges = changes_;
            break;
        case LogOnDisk::Kind::Damaged:
            setAside(*json);
            merged = rows_;
            mergedChanges = changes_;
            break;
        case LogOnDisk::Kind::Unreadable:
            // Not written over: it may hold rows that are not ours.
            return file.problem;
    }
    for (const SessionLogRow& row : pending_) putRow(merged, row);
    for (const LoggedChange& change : pendingChanges_) putChange(mergedChanges, change);
    // The JSON first: it is the one a write reads back.
    if (auto failed = replaceFileAtomically(*json, sessionLogJson(merged, mergedChanges))) {
        return failed;
    }
    rows_ = std::move(merged);
    changes_ = std::move(mergedChanges);
    // Ours stay pending until the CSV is written too: the next write makes both again.
    if (auto failed = replaceFileAtomically(*csv, sessionLogCsv(rows_, changes_))) return failed;
    // Reached only when both files are written. Where the CSV failed, the next write merges the
    // same entries again without doubling them: putRow() replaces by key and putChange() skips a
    // change the list has.
    pending_.clear();
    pendingChanges_.clear();
    return std::nullopt;
}

// The fields must follow the order of `kCsvHeader`. Changes are joined to a row by the talk's key,
// so a change of a talk that has no row appears only in the JSON.
std::string sessionLogCsv(const std::vector<SessionLogRow>& rows,
                          const std::vector<LoggedChange>& changes) {
    std::string text = kCsvHeader;
    for (const SessionLogRow& row : rows) {
        const Seconds offset = row.utcOffset;
        std::string rowChanges;
        for (const LoggedChange& change : changes) {
            if (change.key != row.key) continue;
            if (!rowChanges.empty()) rowChanges += "; ";
            rowChanges += csvChange(change);
        }
        text += csvField(row.guid) + ',' + csvField(row.title) + ',' +
                isoDateTime(row.scheduledStart, offset) + ',' +
                std::to_string(row.scheduledLength.count()) + ',' +
                isoDateTime(row.actualStart, offset) + ',' + timeField(row.talkEnd, offset) + ',' +
                timeField(row.discussionEnd, offset) + ',' + isoDateTime(row.stop, offset) + ',' +
                std::to_string(row.overtime.count()) + ',' + csvField(rowChanges) + "\r\n";
    }
    return text;
}

std::string sessionLogJson(const std::vector<SessionLogRow>& rows,
                           const std::vector<LoggedChange>& changes) {
    ordered_json talks = ordered_json::array();
    for (const SessionLogRow& row : rows) {
        const Seconds offset = row.utcOffset;
        // The JSON library makes an object of a braced list whose items are all pairs starting
        // with a string; an item of another shape would turn the row into an array.
        talks.push_back({
            {"key", row.key},
            {"guid", row.guid},
            {"title", row.title},
            {"scheduled_start", isoDateTime(row.scheduledStart, offset)},
            {"scheduled_length_s", row.scheduledLength.count()},
            {"actual_start", isoDateTime(row.actualStart, offset)},
            {"talk_end", timeJson(row.talkEnd, offset)},
            {"discussion_end", timeJson(row.discussionEnd, offset)},
            {"stop", isoDateTime(row.stop, offset)},
            {"overtime_s", row.overtime.count()},
        });
    }
    ordered_json changeList = ordered_json::array();
    for (const LoggedChange& change : changes) {
        changeList.push_back({
            {"at", isoDateTime(change.at, change.utcOffset)},
            {"version", change.version},
            {"kind", change.kind},
            {"key", change.key},
            {"title", change.title},
            {"before", change.before},
            {"after", change.after},
            {"note", change.note},
        });
    }
    return ordered_json{{"talks", talks}, {"changes", changeList}}.dump(2) + "\n";
}

// All or nothing: one row with a required member missing or of the wrong type refuses the whole
// text, so that a write does not silently drop that row. An empty "talks" list is valid and gives
// no rows.
std::optional<std::vector<SessionLogRow>> parseSessionLogJson(std::string_view text) {
    // With exceptions off, text that is not JSON gives a discarded value, which is no object and
    // so fails the next check.
    const ordered_json document = ordered_json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("talks") || !document["talks"].is_array()) {
        return std::nullopt;
    }
    std::vector<SessionLogRow> rows;
    for (const ordered_json& item : document["talks"]) {
        if (!item.is_object()) return std::nullopt;
        const auto text = [&](const char* name) -> std::optional<std::string> {
            const auto found = item.find(name);
            if (found == item.end() || !found->is_string()) return std::nullopt;
            return found->get<std::string>();
        };
        const auto number = [&](const char* name) -> std::optional<std::int64_t> {
            const auto found = item.find(name);
            if (found == item.end() || !found->is_number_integer()) return std::nullopt;
            return found->get<std::int64_t>();
        };
        const auto value = [&](const char* name) {
            const auto found = item.find(name);
            return found == item.end() ? ordered_json() : *found;
        };
        SessionLogRow row;
        Seconds offset{0};
        const auto key = text("key"), guid = text("guid"), title = text("title");
        // The row's one UTC offset comes from its scheduled start. sessionLogJson() writes all of
        // a row's times in that offset, so those of the other times are not kept.
        const auto scheduledStart = readTime(value("scheduled_start"), &offset);
        const auto length = number("scheduled_length_s"), overtime = number("overtime_s");
        const auto actualStart = readTime(value("actual_start"));
        const auto stop = readTime(value("stop"));
        if (!key || !guid || !title || !scheduledStart || !length || !overtime || !actualStart ||
            !stop) {
            return std::nullopt;
        }
        row.key = *key;
        row.guid = *guid;
        row.title = *title;
        row.scheduledStart = *scheduledStart;
        row.scheduledLength = Seconds(*length);
        row.utcOffset = offset;
        row.actualStart = *actualStart;
        // Not among the required members: null, as written for a time that was never set, leaves
        // the field unset.
        row.talkEnd = readTime(value("talk_end"));
        row.discussionEnd = readTime(value("discussion_end"));
        row.stop = *stop;
        row.overtime = Seconds(*overtime);
        rows.push_back(std::move(row));
    }
    return rows;
}

// An empty list and nothing mean different things: the first is a log without changes, the second
// makes readLog() call the file damaged.
std::optional<std::vector<LoggedChange>> parseSessionLogChanges(std::string_view text) {
    const ordered_json document = ordered_json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    std::vector<LoggedChange> changes;
    const auto list = document.find("changes");
    if (list == document.end()) return changes;  // a log from before changes were kept
    if (!list->is_array()) return std::nullopt;
    for (const ordered_json& item : *list) {
        if (!item.is_object()) return std::nullopt;
        const auto text = [&](const char* name) -> std::optional<std::string> {
            const auto found = item.find(name);
            if (found == item.end() || !found->is_string()) return std::nullopt;
            return found->get<std::string>();
        };
        LoggedChange change;
        const auto atValue = item.find("at");
        const auto at =
            atValue == item.end() ? std::nullopt : readTime(*atValue, &change.utcOffset);
        const auto version = text("version"), kind = text("kind"), key = text("key"),
                   title = text("title"), before = text("before"), after = text("after"),
                   note = text("note");
        // Tests that the members are there, not that they hold text: an empty string passes, as
        // `before` is empty for an added talk and `note` for most kinds of change.
        if (!at || !version || !kind || !key || !title || !before || !after || !note) {
            return std::nullopt;
        }
        change.at = *at;
        change.version = *version;
        change.kind = *kind;
        change.key = *key;
        change.title = *title;
        change.before = *before;
        change.after = *after;
        change.note = *note;
        changes.push_back(std::move(change));
    }
    return changes;
}

}  // namespace tockwell::programme
