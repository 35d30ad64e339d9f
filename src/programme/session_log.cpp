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

constexpr const char* kCsvHeader =
    "guid,title,scheduled_start,scheduled_length_s,actual_start,talk_end,discussion_end,stop,"
    "overtime_s\r\n";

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

ordered_json timeJson(const std::optional<Instant>& instant, Seconds offset) {
    return instant ? ordered_json(isoDateTime(*instant, offset)) : ordered_json(nullptr);
}

std::optional<Instant> readTime(const ordered_json& value, Seconds* offset = nullptr) {
    if (!value.is_string()) return std::nullopt;
    const auto parsed = parseIsoDateTime(value.get<std::string>());
    if (!parsed || !parsed->hasOffset) return std::nullopt;
    if (offset) *offset = parsed->utcOffset;
    return parsed->instant;
}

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
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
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

struct LogOnDisk {
    enum class Kind { Missing, Rows, Damaged, Unreadable };
    Kind kind = Kind::Missing;
    std::vector<SessionLogRow> rows;
    std::string problem;
};

LogOnDisk readLog(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular) {
        return {LogOnDisk::Kind::Unreadable, {}, path.string() + " is not a regular file"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return {LogOnDisk::Kind::Unreadable, {}, "cannot read " + path.string()};
    std::stringstream content;
    content << file.rdbuf();
    if (auto rows = parseSessionLogJson(content.str())) {
        return {LogOnDisk::Kind::Rows, std::move(*rows), {}};
    }
    return {LogOnDisk::Kind::Damaged, {}, {}};
}

// Renames a damaged log to "<name>.bad" so that no write loses it; says what happened.
std::string setAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path aside = path;
    aside += ".bad";
    std::filesystem::rename(path, aside, error);
    return "session log " + path.string() + " is damaged" +
           (error ? std::string(" and could not be set aside: ") + error.message()
                  : ", set aside as " + aside.filename().string());
}

}  // namespace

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

SessionLog::SessionLog(std::filesystem::path directory, std::string_view room,
                       std::string_view day) {
    const std::string stem = sessionLogStem(room, day);
    csvPath_ = directory / (stem + ".csv");
    jsonPath_ = directory / (stem + ".json");
    lockPath_ = directory / (stem + ".lock");
}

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
            return std::nullopt;
        case LogOnDisk::Kind::Damaged:
            return setAside(*path);
        case LogOnDisk::Kind::Unreadable:
            break;
    }
    return file.problem;
}

std::optional<std::string> SessionLog::record(const SessionLogRow& row) {
    putRow(rows_, row);
    putRow(pending_, row);
    return write();
}

std::optional<std::string> SessionLog::retry() {
    if (pending_.empty()) return std::nullopt;
    return write();
}

std::optional<std::string> SessionLog::write() {
    std::error_code error;
    std::filesystem::create_directories(jsonPath_.parent_path(), error);
    if (error) return "cannot create " + jsonPath_.parent_path().string() + ": " + error.message();
    // Without the lock (its holder hangs, or the folder is read-only) the write goes
    // on: the next one merges again.
    const FileLock lock(lockPath_);
    std::string problem;
    const auto json = followLinks(jsonPath_, problem);
    const auto csv = json ? followLinks(csvPath_, problem) : std::nullopt;
    if (!json || !csv) return problem;

    // What is on the disk now, with ours put in: another writer's rows since our last
    // read stay.
    LogOnDisk file = readLog(*json);
    std::vector<SessionLogRow> merged;
    switch (file.kind) {
        case LogOnDisk::Kind::Rows:
            merged = std::move(file.rows);
            break;
        case LogOnDisk::Kind::Missing:
            merged = rows_;
            break;
        case LogOnDisk::Kind::Damaged:
            setAside(*json);
            merged = rows_;
            break;
        case LogOnDisk::Kind::Unreadable:
            // Not written over: it may hold rows that are not ours.
            return file.problem;
    }
    for (const SessionLogRow& row : pending_) putRow(merged, row);
    // The JSON first: it is the one a write reads back.
    if (auto failed = replaceFileAtomically(*json, sessionLogJson(merged))) return failed;
    rows_ = std::move(merged);
    // Ours stay pending until the CSV is written too: the next write makes both again.
    if (auto failed = replaceFileAtomically(*csv, sessionLogCsv(rows_))) return failed;
    pending_.clear();
    return std::nullopt;
}

std::string sessionLogCsv(const std::vector<SessionLogRow>& rows) {
    std::string text = kCsvHeader;
    for (const SessionLogRow& row : rows) {
        const Seconds offset = row.utcOffset;
        text += csvField(row.guid) + ',' + csvField(row.title) + ',' +
                isoDateTime(row.scheduledStart, offset) + ',' +
                std::to_string(row.scheduledLength.count()) + ',' +
                isoDateTime(row.actualStart, offset) + ',' + timeField(row.talkEnd, offset) + ',' +
                timeField(row.discussionEnd, offset) + ',' + isoDateTime(row.stop, offset) + ',' +
                std::to_string(row.overtime.count()) + "\r\n";
    }
    return text;
}

std::string sessionLogJson(const std::vector<SessionLogRow>& rows) {
    ordered_json talks = ordered_json::array();
    for (const SessionLogRow& row : rows) {
        const Seconds offset = row.utcOffset;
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
    return ordered_json{{"talks", talks}}.dump(2) + "\n";
}

std::optional<std::vector<SessionLogRow>> parseSessionLogJson(std::string_view text) {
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
        row.talkEnd = readTime(value("talk_end"));
        row.discussionEnd = readTime(value("discussion_end"));
        row.stop = *stop;
        row.overtime = Seconds(*overtime);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tockwell::programme
