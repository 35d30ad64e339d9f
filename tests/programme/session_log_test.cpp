// SPDX-License-Identifier: MIT
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "programme/schedule_changes.h"
#include "programme/session_log.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

using namespace std::chrono_literals;

// Binary mode keeps the CSV's "\r\n" as written on every platform. A file that cannot be opened
// reads as an empty string, so a comparison with expected text fails instead of throwing.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Builds a talk that overran. For a start of 10:00 it begins at 10:01, the talk ends at 10:26, the
// discussion at 10:30, and it stops at 10:32 with 2 min of overtime. The offset is fixed at one
// hour, so start texts should carry +01:00 for the written times to match them.
SessionLogRow row(std::string guid, const char* start, std::string title = "A talk") {
    SessionLogRow r;
    // Copied before the next line moves guid away; the other way round the key would be taken from
    // a moved-from string.
    r.key = guid;
    r.guid = std::move(guid);
    r.title = std::move(title);
    r.scheduledStart = at(start);
    r.scheduledLength = 30min;
    r.utcOffset = 1h;
    r.actualStart = r.scheduledStart + 1min;
    r.talkEnd = r.actualStart + 25min;
    r.discussionEnd = r.scheduledStart + 30min;
    r.stop = *r.discussionEnd + 2min;
    r.overtime = 2min;
    return r;
}

class SessionLogTest : public ::testing::Test {
protected:
    // The folder is named after the test and the process, so tests running at the same time do not
    // share one. It is cleared but not created, which leaves making it to SessionLog; tests that
    // need it earlier create it themselves.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = std::filesystem::temp_directory_path() /
                    (std::string("tockwell-session-log-") + info->name() + "-" +
                     std::to_string(::getpid()));
        std::filesystem::remove_all(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
};

TEST_F(SessionLogTest, WritesBothFilesAndReadsThemBack) {
    SessionLog log(directory, "Hall 1", "2026-12-15");
    // The later talk is recorded first, yet the file must list it second. Its missing times become
    // empty cells, and its title needs quoting: the comma puts the cell in quotes and the inner
    // quotes are doubled. The stop stays at 11:02, as it was computed before the discussion's end
    // was removed.
    SessionLogRow second = row("b", "2026-12-15T10:30:00+01:00", "Quotes \"and\", commas");
    second.talkEnd.reset();
    second.discussionEnd.reset();
    second.overtime = 0s;
    ASSERT_EQ(log.record(second), std::nullopt);
    ASSERT_EQ(log.record(row("a", "2026-12-15T10:00:00+01:00")), std::nullopt);

    EXPECT_EQ(readFile(log.csvPath()),
              "guid,title,scheduled_start,scheduled_length_s,actual_start,talk_end,"
              "discussion_end,stop,overtime_s,changes\r\n"
              "a,A talk,2026-12-15T10:00:00+01:00,1800,2026-12-15T10:01:00+01:00,"
              "2026-12-15T10:26:00+01:00,2026-12-15T10:30:00+01:00,2026-12-15T10:32:00+01:00,"
              "120,\r\n"
              "b,\"Quotes \"\"and\"\", commas\",2026-12-15T10:30:00+01:00,1800,"
              "2026-12-15T10:31:00+01:00,,,2026-12-15T11:02:00+01:00,0,\r\n");

    // A second object on the same folder, room and day finds the same files, so what it holds
    // after load() came from the disk and not from the first object's memory.
    SessionLog again(directory, "Hall 1", "2026-12-15");
    ASSERT_EQ(again.load(), std::nullopt);
    ASSERT_EQ(again.rows().size(), 2u);
    EXPECT_EQ(again.rows()[0], row("a", "2026-12-15T10:00:00+01:00"));
    // The whole row is compared, so the absent times must come back as absent and not as some zero
    // time.
    EXPECT_EQ(again.rows()[1], second);
}

TEST_F(SessionLogTest, ATalkRunAgainReplacesItsRow) {
    SessionLog log(directory, "Hall 1", "2026-12-15");
    log.record(row("a", "2026-12-15T10:00:00+01:00"));
    // Same key with a stop of 10:42 in place of 10:32. The key alone decides that this is the same
    // talk, so the newer row wins and the count stays at one.
    SessionLogRow rerun = row("a", "2026-12-15T10:00:00+01:00");
    rerun.stop += 10min;
    log.record(rerun);
    ASSERT_EQ(log.rows().size(), 1u);
    EXPECT_EQ(log.rows()[0].stop, rerun.stop);
}

TEST_F(SessionLogTest, ADamagedFileIsSetAsideNotOverwritten) {
    std::filesystem::create_directories(directory);
    SessionLog log(directory, "Hall 1", "2026-12-15");
    // The stream is a temporary, closed at the end of this statement, so the cut-off JSON is on
    // the disk before load() reads it.
    std::ofstream(log.jsonPath()) << "{\"talks\": [ {\"key\": 1";
    const auto error = log.load();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("damaged"), std::string::npos) << *error;
    auto aside = log.jsonPath();
    // Appends to the whole name and leaves the extension in place: "x.json" becomes "x.json.bad".
    aside += ".bad";
    EXPECT_EQ(readFile(aside), "{\"talks\": [ {\"key\": 1");
    EXPECT_TRUE(log.rows().empty());
}

TEST_F(SessionLogTest, AFolderThatCannotBeMadeIsReported) {
    std::filesystem::create_directories(directory);
    // A folder cannot be made beneath an ordinary file, whatever rights the test runs with, so
    // this fails more dependably than taking away permissions would.
    std::ofstream(directory / "file") << "x";
    SessionLog log(directory / "file" / "logs", "Hall 1", "2026-12-15");
    EXPECT_TRUE(log.record(row("a", "2026-12-15T10:00:00+01:00")));
    // The error concerns the disk only; the row is still kept in memory.
    EXPECT_EQ(log.rows().size(), 1u);
}

// Two windows on one data folder, room and day, each with its own SessionLog, both
// loaded before either writes: every write keeps the other's rows, and a talk run
// again in either window replaces the row of its key.
TEST_F(SessionLogTest, TwoWritersOnOneLogKeepEachOthersRows) {
    // Each sequence is three writes in turn, with the expected state of the disk after each. In
    // the first, "h0" stands before "g2" because rows are ordered by scheduled start (10:30 before
    // 11:00) and not by key.
    const struct Step {
        char writer;  // 'A' or 'B'
        const char* key;
        const char* start;
        std::int64_t stopMinutes;  // minutes after the discussion's end
        std::vector<std::string> keysAfter;
        std::int64_t stopOfG0;  // the g0 row's minutes of overtime on the disk after it
    } sequences[][3] = {
        {{'A', "g0", "2026-12-15T10:00:00+01:00", 2, {"g0"}, 2},
         {'B', "h0", "2026-12-15T10:30:00+01:00", 2, {"g0", "h0"}, 2},
         {'A', "g2", "2026-12-15T11:00:00+01:00", 2, {"g0", "h0", "g2"}, 2}},
        // B runs A's talk again: its row replaces A's, and A's next write keeps B's.
        {{'A', "g0", "2026-12-15T10:00:00+01:00", 2, {"g0"}, 2},
         {'B', "g0", "2026-12-15T10:00:00+01:00", 7, {"g0"}, 7},
         {'A', "g2", "2026-12-15T11:00:00+01:00", 2, {"g0", "g2"}, 7}},
    };
    for (const auto& steps : sequences) {
        std::filesystem::remove_all(directory);
        SessionLog a(directory, "Hall 1", "2026-12-15");
        SessionLog b(directory, "Hall 1", "2026-12-15");
        // Neither file exists yet. That counts as an empty log and not as an error.
        ASSERT_EQ(a.load(), std::nullopt);
        ASSERT_EQ(b.load(), std::nullopt);
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(1, step.writer) + " logs " + step.key);
            SessionLogRow logged = row(step.key, step.start);
            // Stop and overtime are set together so that the row agrees with itself: B's 7 minutes
            // on "g0" give a stop of 10:37.
            logged.stop = *logged.discussionEnd + std::chrono::minutes(step.stopMinutes);
            logged.overtime = std::chrono::minutes(step.stopMinutes);
            SessionLog& writer = step.writer == 'A' ? a : b;
            ASSERT_EQ(writer.record(logged), std::nullopt);
            EXPECT_FALSE(writer.unwritten());

            const auto onDisk = parseSessionLogJson(readFile(writer.jsonPath()));
            ASSERT_TRUE(onDisk);
            std::vector<std::string> keys;
            for (const SessionLogRow& r : *onDisk) keys.push_back(r.key);
            EXPECT_EQ(keys, step.keysAfter);
            // "g0" has the earliest start and so is always the first row; its overtime tells whose
            // version is on the disk. In the second sequence A logged it with 2 minutes, but when
            // A writes "g2" the disk must keep B's 7. A write may therefore put forward only the
            // writer's own new rows, not everything it remembers.
            EXPECT_EQ(onDisk->front().overtime, std::chrono::minutes(step.stopOfG0));
            EXPECT_EQ(readFile(writer.csvPath()), sessionLogCsv(*onDisk));
            // Recording also brings the other writer's rows into memory, so the writer ends up
            // holding exactly what the disk holds.
            EXPECT_EQ(writer.rows(), *onDisk);
        }
    }
}

// A log that is a symbolic link (to a folder that is kept elsewhere, say) stays one:
// the file it names gets the rows, in its own folder.
TEST_F(SessionLogTest, ALogThatIsALinkKeepsTheLink) {
    const auto elsewhere = directory / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    SessionLog log(directory, "Hall 1", "2026-12-15");
    const struct {
        std::filesystem::path link;
        std::filesystem::path target;  // relative to the link's folder
    } links[] = {
        {log.jsonPath(), std::filesystem::path("elsewhere") / "log.json"},
        {log.csvPath(), std::filesystem::path("elsewhere") / "log.csv"},
    };
    // The targets do not exist yet, so these links dangle. The first record below has to create
    // the files through them, and the second has to replace files that are already there.
    for (const auto& link : links) std::filesystem::create_symlink(link.target, link.link);

    ASSERT_EQ(log.record(row("a", "2026-12-15T10:00:00+01:00")), std::nullopt);
    ASSERT_EQ(log.record(row("b", "2026-12-15T10:30:00+01:00")), std::nullopt);
    for (const auto& link : links) {
        SCOPED_TRACE(link.link.string());
        EXPECT_TRUE(std::filesystem::is_symlink(link.link));
        // Comparing the stored target as well shows that the link was left alone and not made anew
        // with another path, such as an absolute one.
        EXPECT_EQ(std::filesystem::read_symlink(link.link), link.target);
    }
    // Read by its real path, so rows written anywhere else would not be found.
    const auto rows = parseSessionLogJson(readFile(elsewhere / "log.json"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
    EXPECT_EQ(readFile(elsewhere / "log.csv"), sessionLogCsv(*rows));

    SessionLog again(directory, "Hall 1", "2026-12-15");
    ASSERT_EQ(again.load(), std::nullopt);
    EXPECT_EQ(again.rows(), *rows);
}

// Rows whose write failed stay in memory and go to the disk with the next write that
// works, together with the rows another writer left meanwhile.
TEST_F(SessionLogTest, UnwrittenRowsAreWrittenOnceTheFolderWorks) {
    std::filesystem::create_directories(directory);
    const auto logs = directory / "logs";
    // An ordinary file takes the folder's name, so every write fails until it is removed.
    std::ofstream(logs) << "a file where the folder should be";
    SessionLog log(logs, "Hall 1", "2026-12-15");
    EXPECT_TRUE(log.record(row("a", "2026-12-15T10:00:00+01:00")));
    EXPECT_TRUE(log.unwritten());
    // A retry that fails reports the error again and must keep the row marked as unwritten, or the
    // later retry would have nothing to write.
    EXPECT_TRUE(log.retry());
    EXPECT_TRUE(log.unwritten());

    std::filesystem::remove(logs);
    SessionLog other(logs, "Hall 1", "2026-12-15");
    // The other log makes the folder and writes "b" while "a" waits in memory. The retry must
    // merge with that file and not write its own rows over it.
    ASSERT_EQ(other.record(row("b", "2026-12-15T10:30:00+01:00")), std::nullopt);
    EXPECT_EQ(log.retry(), std::nullopt);
    EXPECT_FALSE(log.unwritten());
    const auto rows = parseSessionLogJson(readFile(log.jsonPath()));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    // "a" reached the disk last but starts earlier, so it comes first.
    EXPECT_EQ((*rows)[0].key, "a");
    EXPECT_EQ((*rows)[1].key, "b");
    // Nothing left to write: a retry writes nothing and says nothing.
    EXPECT_EQ(log.retry(), std::nullopt);
}

// A new version taken at 09:42 (+01:00) moved "a" and renamed it, and cancelled "c".
ScheduleChanges versionChanges(const char* version = "1.1") {
    ScheduleChanges changes;
    changes.versionBefore = "1.0";
    changes.versionAfter = version;
    const Seconds offset = 1h;
    // Each entry gives kind, key, title, the texts before and after, start, offset and note. The
    // texts hold a semicolon, quotes and an empty "after" on purpose, to try the separators and
    // the quoting of both files.
    changes.changes = {
        {ChangeKind::Moved, "a", "A talk", "10:00", "10:15", at("2026-12-15T10:15:00+01:00"),
         offset, ""},
        {ChangeKind::Retitled, "a", "A talk", "Old; title", "A talk",
         at("2026-12-15T10:15:00+01:00"), offset, ""},
        {ChangeKind::Cancelled, "c", "Gone, \"sadly\"", "11:30", "",
         at("2026-12-15T11:30:00+01:00"), offset, "its id changed: listed again as new"},
    };
    return changes;
}

TEST_F(SessionLogTest, ChangesAreWrittenInBothFormsAndReadBack) {
    SessionLog log(directory, "Hall 1", "2026-12-15");
    // Changes can be logged before any talk has a row; they wait in the JSON until a row with
    // their key is written.
    ASSERT_EQ(log.recordChanges(at("2026-12-15T09:42:00+01:00"), versionChanges()), std::nullopt);
    // Taken again later: one more move of "a".
    ScheduleChanges later;
    later.versionAfter = "1.2";
    later.changes = {{ChangeKind::Longer, "a", "A talk", "30 min", "45 min",
                      at("2026-12-15T10:15:00+01:00"), 1h, ""}};
    ASSERT_EQ(log.recordChanges(at("2026-12-15T09:55:00+01:00"), later), std::nullopt);
    // Nothing changed: nothing is written.
    EXPECT_EQ(log.recordChanges(at("2026-12-15T10:00:00+01:00"), ScheduleChanges{}), std::nullopt);
    // Only "a" gets a row. Its three changes therefore show in the CSV, while the cancelling of
    // "c" has no line to stand on and is found in the JSON alone. The retitling is listed without
    // its texts, so the semicolon in "Old; title" cannot be taken for the one between changes.
    ASSERT_EQ(log.record(row("a", "2026-12-15T10:15:00+01:00")), std::nullopt);

    // The CSV: the changes of each talk with a row, in its last column.
    EXPECT_EQ(readFile(log.csvPath()),
              "guid,title,scheduled_start,scheduled_length_s,actual_start,talk_end,"
              "discussion_end,stop,overtime_s,changes\r\n"
              "a,A talk,2026-12-15T10:15:00+01:00,1800,2026-12-15T10:16:00+01:00,"
              "2026-12-15T10:41:00+01:00,2026-12-15T10:45:00+01:00,2026-12-15T10:47:00+01:00,"
              "120,09:42 moved 10:00\u219210:15; 09:42 retitled; 09:55 longer 30 min\u219245 min"
              "\r\n");

    // The JSON: every change, with the raw texts.
    const std::string json = readFile(log.jsonPath());
    const auto changes = parseSessionLogChanges(json);
    ASSERT_TRUE(changes);
    // Three from the first version and one from the later, in the order they were recorded: index
    // 2 is the cancelling and index 3 the longer talk.
    ASSERT_EQ(changes->size(), 4u);
    const LoggedChange& cancelled = (*changes)[2];
    EXPECT_EQ(cancelled.at, at("2026-12-15T09:42:00+01:00"));
    EXPECT_EQ(cancelled.utcOffset, 1h);
    EXPECT_EQ(cancelled.version, "1.1");
    EXPECT_EQ(cancelled.kind, "cancelled");
    EXPECT_EQ(cancelled.key, "c");
    EXPECT_EQ(cancelled.title, "Gone, \"sadly\"");
    EXPECT_EQ(cancelled.before, "11:30");
    EXPECT_EQ(cancelled.after, "");
    EXPECT_EQ(cancelled.note, "its id changed: listed again as new");
    // Looks at the raw text because the parsed value is compared as a point in time; here the
    // local time and its offset must both be written out.
    EXPECT_NE(json.find("\"at\": \"2026-12-15T09:42:00+01:00\""), std::string::npos) << json;
    EXPECT_EQ((*changes)[1].before, "Old; title");
    EXPECT_EQ((*changes)[3].version, "1.2");

    SessionLog again(directory, "Hall 1", "2026-12-15");
    ASSERT_EQ(again.load(), std::nullopt);
    EXPECT_EQ(again.changes(), *changes);
    EXPECT_EQ(again.rows(), log.rows());
}

TEST_F(SessionLogTest, ChangesOfTwoWritersAreKeptOnceEach) {
    SessionLog a(directory, "Hall 1", "2026-12-15");
    SessionLog b(directory, "Hall 1", "2026-12-15");
    ASSERT_EQ(a.load(), std::nullopt);
    ASSERT_EQ(b.load(), std::nullopt);
    const struct {
        char writer;
        // A function for each step, because some steps record a row and others record changes;
        // both return an error text or nothing.
        std::function<std::optional<std::string>(SessionLog&)> write;
        std::vector<std::string> kindsAfter;  // of the changes on the disk
        std::size_t rowsAfter;
    } steps[] = {
        {'A',
         [](SessionLog& log) {
             return log.recordChanges(at("2026-12-15T09:42:00+01:00"), versionChanges());
         },
         {"moved", "retitled", "cancelled"},
         0},
        // B knows nothing of A's changes: its row keeps them.
        {'B',
         [](SessionLog& log) { return log.record(row("b", "2026-12-15T10:30:00+01:00")); },
         {"moved", "retitled", "cancelled"},
         1},
        // B takes the same version a little later: the same changes, kept once.
        {'B',
         [](SessionLog& log) {
             // Taken at 09:43 where A had 09:42. The time of taking does not count when changes
             // are compared, otherwise the list would grow to six.
             return log.recordChanges(at("2026-12-15T09:43:00+01:00"), versionChanges());
         },
         {"moved", "retitled", "cancelled"},
         1},
        // A later version's cancelling, taken by B, stays with A's next write.
        {'B',
         [](SessionLog& log) {
             ScheduleChanges next = versionChanges("1.2");
             // Drops the two changes of "a" and leaves the cancelling of "c". Under version 1.2 it
             // counts as a new change, although key and kind are already in the log, so
             // "cancelled" is expected twice.
             next.changes.erase(next.changes.begin(), next.changes.begin() + 2);
             return log.recordChanges(at("2026-12-15T09:50:00+01:00"), next);
         },
         {"moved", "retitled", "cancelled", "cancelled"},
         1},
        {'A',
         [](SessionLog& log) { return log.record(row("a", "2026-12-15T10:00:00+01:00")); },
         {"moved", "retitled", "cancelled", "cancelled"},
         2},
    };
    for (const auto& step : steps) {
        SessionLog& writer = step.writer == 'A' ? a : b;
        SCOPED_TRACE(std::string(1, step.writer) + " after " +
                     std::to_string(writer.changes().size()) + " changes");
        ASSERT_EQ(step.write(writer), std::nullopt);
        const std::string json = readFile(writer.jsonPath());
        const auto changes = parseSessionLogChanges(json);
        ASSERT_TRUE(changes);
        std::vector<std::string> kinds;
        for (const LoggedChange& change : *changes) kinds.push_back(change.kind);
        EXPECT_EQ(kinds, step.kindsAfter);
        // The writer's memory must match the disk after every step, including the changes it has
        // just picked up from the other writer.
        EXPECT_EQ(writer.changes(), *changes);
        const auto rows = parseSessionLogJson(json);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->size(), step.rowsAfter);
        // The CSV is compared with one built from the parsed JSON, so the two files must describe
        // the same merged state.
        EXPECT_EQ(readFile(writer.csvPath()), sessionLogCsv(*rows, *changes));
    }
}

TEST_F(SessionLogTest, LogsWithoutChangesAndDamagedChanges) {
    // Only the "talks" member, without the outer braces, so that each case can put its own
    // "changes" next to it or none at all.
    const std::string talks =
        R"("talks": [{"key": "a", "guid": "a", "title": "A talk",)"
        R"( "scheduled_start": "2026-12-15T10:00:00+01:00", "scheduled_length_s": 1800,)"
        R"( "actual_start": "2026-12-15T10:01:00+01:00", "talk_end": null,)"
        R"( "discussion_end": null, "stop": "2026-12-15T10:20:00+01:00", "overtime_s": 0}])";
    // Two cases below cut pieces out of this text by position. The "at" member with its comma and
    // space is the 35 characters after the opening brace, and the first "+01:00" belongs to it. A
    // change to this member must be carried over to those cases.
    const std::string change =
        R"({"at": "2026-12-15T09:42:00+01:00", "version": "", "kind": "moved", "key": "a",)"
        R"( "title": "A talk", "before": "09:45", "after": "10:00", "note": ""})";
    const struct {
        const char* what;
        std::string file;
        bool damaged;
        std::size_t changes;
    } cases[] = {
        {"written before changes were kept", "{" + talks + "}", false, 0},
        {"with a change", "{" + talks + R"(, "changes": [)" + change + "]}", false, 1},
        {"changes not a list", "{" + talks + R"(, "changes": {}})", true, 0},
        {"a change without its time",
         "{" + talks + R"(, "changes": [)" + std::string(change).replace(1, 35, "") + "]}", true,
         0},
        {"a change without an offset",
         "{" + talks + R"(, "changes": [)" +
             std::string(change).replace(change.find("+01:00"), 6, "") + "]}",
         true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        SessionLog log(directory, "Hall 1", "2026-12-15");
        std::ofstream(log.jsonPath()) << c.file;
        const auto error = log.load();
        EXPECT_EQ(error.has_value(), c.damaged) << error.value_or("");
        // One bad change makes the whole file count as damaged: the talk in it is well formed, but
        // its row is not taken over either.
        EXPECT_EQ(log.rows().size(), c.damaged ? 0u : 1u);
        EXPECT_EQ(log.changes().size(), c.changes);
        // The counts below build on what was loaded, so they hold only for files that were
        // accepted.
        if (c.damaged) continue;
        // The next write keeps what was there and adds the list.
        ASSERT_EQ(log.recordChanges(at("2026-12-15T10:30:00+01:00"), versionChanges()),
                  std::nullopt);
        const auto changes = parseSessionLogChanges(readFile(log.jsonPath()));
        ASSERT_TRUE(changes);
        // Three new changes on top of the loaded ones, so 3 or 4. The move of "a" already in the
        // file has no version and other times, so it is not taken for the same change as the new
        // one.
        EXPECT_EQ(changes->size(), c.changes + 3);
        EXPECT_EQ(parseSessionLogJson(readFile(log.jsonPath()))->size(), 1u);
    }
}

TEST_F(SessionLogTest, UnwrittenChangesAreWrittenOnceTheFolderWorks) {
    std::filesystem::create_directories(directory);
    const auto logs = directory / "logs";
    std::ofstream(logs) << "a file where the folder should be";
    SessionLog log(logs, "Hall 1", "2026-12-15");
    // Changes follow the same rule as rows: a failed write is reported, and they stay in memory
    // until a retry gets through.
    EXPECT_TRUE(log.recordChanges(at("2026-12-15T09:42:00+01:00"), versionChanges()));
    EXPECT_TRUE(log.unwritten());
    std::filesystem::remove(logs);
    EXPECT_EQ(log.retry(), std::nullopt);
    EXPECT_FALSE(log.unwritten());
    const auto changes = parseSessionLogChanges(readFile(log.jsonPath()));
    ASSERT_TRUE(changes);
    EXPECT_EQ(changes->size(), 3u);
}

TEST(SessionLogStem, RoomNamesStayInsideTheFolder) {
    // A name made only of letters, digits and underscores goes into the stem as it is, with
    // nothing added.
    EXPECT_EQ(sessionLogStem("Hall_1", "2026-12-15"), "session-log-2026-12-15-Hall_1");
    const struct {
        // A path that climbs out of the folder, a space, a slash, an empty name and a letter
        // outside ASCII: each has to be altered or completed to make a file name.
        const char* room;
    } cases[] = {{"../../etc/passwd"}, {"Saal 1"}, {"Saal/1"}, {""}, {"Hörsaal"}};
    std::set<std::string> stems;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        const std::string stem = sessionLogStem(c.room, "2026-12-15");
        // No character outside this set may appear. With neither a slash nor a dot in the stem, a
        // room's name cannot lead out of the log folder.
        EXPECT_EQ(stem.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789-_"),
                  std::string::npos);
        // The set drops duplicates, so its size equals the number of cases only if every room got
        // a stem of its own.
        stems.insert(stem);
    }
    // "Saal 1" and "Saal/1" both read "Saal_1": the hash keeps them apart.
    EXPECT_EQ(stems.size(), std::size(cases));
}

}  // namespace
}  // namespace tockwell::programme::testing
