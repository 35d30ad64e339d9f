// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programme/programme.h"

namespace tockwell::programme {

// The record of one room's day: a row per talk, in scheduled order, one row per talk
// key (a talk run again replaces its row). Kept as two files side by side in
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

    // A write failed and rows recorded here are not on the disk yet.
    bool unwritten() const { return !pending_.empty(); }
    // Writes again when rows are unwritten; the error when it fails again.
    std::optional<std::string> retry();

    const std::vector<SessionLogRow>& rows() const { return rows_; }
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
};

// The file name stem of a room's day: "session-log-2026-12-15-Room_A". Characters
// that are not ASCII letters, digits, '-' or '_' become '_' (a room name is outside
// input and must not reach outside the folder), and when anything was replaced a
// short hash of the real name keeps two such rooms apart.
std::string sessionLogStem(std::string_view room, std::string_view day);

// The two file forms. Times are ISO 8601 in the talk's UTC offset, lengths and
// overtime in whole seconds; a phase that never came is empty (CSV) or null (JSON).
std::string sessionLogCsv(const std::vector<SessionLogRow>& rows);
std::string sessionLogJson(const std::vector<SessionLogRow>& rows);
// Reads sessionLogJson's form; nothing when it is not that form.
std::optional<std::vector<SessionLogRow>> parseSessionLogJson(std::string_view text);

}  // namespace tockwell::programme
