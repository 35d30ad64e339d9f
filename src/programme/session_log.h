// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programme/programme.h"
#include "programme/schedule_changes.h"

namespace tockwell::programme {

// One change of a new schedule version that the room took, as the log keeps it.
struct LoggedChange {
    Instant at{};          // when the room took the new version
    Seconds utcOffset{0};  // the talk's, for writing `at` as the room read its clock
    std::string version;   // the schedule's version text after the change, may be empty
    std::string kind;      // changeKindName()
    std::string key;       // Talk::key() of the talk
    std::string title;
    std::string before;  // TalkChange's values, raw text
    std::string after;
    std::string note;
    friend bool operator==(const LoggedChange&, const LoggedChange&) = default;
};

// The record of one room's day: a row per talk, in scheduled order, one row per talk
// key (a talk run again replaces its row), and the changes of the schedule the room
// took during the day, in the order they were taken. Kept as two files side by side in
// `directory`, a CSV for spreadsheets and a JSON for programs, both rewritten
// atomically after every talk, so a crash loses at most the talk under way.
//
// Several processes may keep the same room's day (two windows on one data folder):
// every write holds the lock file "<stem>.lock" beside the log, reads the JSON again
// under it and merges by key: the rows of other writers stay, the rows this object
// recorded since its last good write replace theirs. A log that is a symbolic link
// keeps the link: the file it names is replaced, in that file's own folder.
class SessionLog {
public:
    SessionLog(std::filesystem::path directory, std::string_view room, std::string_view day);

    // Reads the rows an earlier run of the same room and day left (the JSON file). A
    // damaged file is set aside as "<name>.bad" so the next write does not lose it;
    // the error says so. No file is no error.
    std::optional<std::string> load();

    // Adds or replaces the row of `row.key` and writes both files. Returns the error
    // of a write that failed (the row is kept in memory and written by the next write).
    std::optional<std::string> record(const SessionLogRow& row);

    // Adds each change of a new schedule version the room took at `at` and writes both
    // files; an error as record() has it. Nothing to write for no changes.
    std::optional<std::string> recordChanges(Instant at, const ScheduleChanges& changes);
    // The same without writing: the changes are written by the next write (a row's, or
    // retry()), so that a run's ticks never wait for the disk.
    void addChanges(Instant at, const ScheduleChanges& changes);

    // A write failed and rows or changes recorded here are not on the disk yet.
    bool unwritten() const { return !pending_.empty() || !pendingChanges_.empty(); }
    // Writes again when rows are unwritten; the error when it fails again.
    std::optional<std::string> retry();

    const std::vector<SessionLogRow>& rows() const { return rows_; }
    const std::vector<LoggedChange>& changes() const { return changes_; }
    const std::filesystem::path& csvPath() const { return csvPath_; }
    const std::filesystem::path& jsonPath() const { return jsonPath_; }

private:
    std::optional<std::string> write();

    std::filesystem::path csvPath_;
    std::filesystem::path jsonPath_;
    std::filesystem::path lockPath_;
    // The rows as last read or written: others' rows and ours, merged.
    std::vector<SessionLogRow> rows_;
    // The rows recorded here that no write has put on the disk yet (one per key).
    std::vector<SessionLogRow> pending_;
    // The same for the changes: all of them as last read or written, and ours unwritten.
    std::vector<LoggedChange> changes_;
    std::vector<LoggedChange> pendingChanges_;
};

// The file name stem of a room's day: "session-log-2026-12-15-Room_A". Characters
// that are not ASCII letters, digits, '-' or '_' become '_' (a room name is outside
// input and must not reach outside the folder), and when anything was replaced a
// short hash of the real name keeps two such rooms apart.
std::string sessionLogStem(std::string_view room, std::string_view day);

// The two file forms. Times are ISO 8601 in the talk's UTC offset, lengths and
// overtime in whole seconds; a phase that never came is empty (CSV) or null (JSON).
// The JSON has the changes as a list of their own beside the talks; the CSV, in its
// last column, each talk's changes in short: "10:42 moved 10:30→10:45; 11:02 retitled"
// (the time taken, the kind, and the old and new value for a start or a length).
std::string sessionLogCsv(const std::vector<SessionLogRow>& rows,
                          const std::vector<LoggedChange>& changes = {});
std::string sessionLogJson(const std::vector<SessionLogRow>& rows,
                           const std::vector<LoggedChange>& changes = {});
// Reads sessionLogJson's form; nothing when it is not that form.
std::optional<std::vector<SessionLogRow>> parseSessionLogJson(std::string_view text);
// The changes of sessionLogJson's form: none in a log written before they were kept;
// nothing when the text is not that form.
std::optional<std::vector<LoggedChange>> parseSessionLogChanges(std::string_view text);

}  // namespace tockwell::programme
