// SPDX-License-Identifier: MIT
// Each format read from a small fixture of ours, the format found by content.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "programme/schedule/schedule.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string fixture(const std::string& name) {
    std::ifstream file(std::string(TOCKWELL_PROGRAMME_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

const ParseOptions kOptions{"2026-12-15", Seconds(3600)};

struct ExpectedTalk {
    const char* title;
    const char* room;
    const char* day;
    const char* startUtc;
    long long minutes;
    long long offsetMinutes;
};

void expectTalks(const Schedule& schedule, const std::vector<ExpectedTalk>& expected) {
    ASSERT_EQ(schedule.talks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Talk& talk = schedule.talks[i];
        const ExpectedTalk& want = expected[i];
        SCOPED_TRACE(want.title);
        EXPECT_EQ(talk.title, want.title);
        EXPECT_EQ(talk.room, want.room);
        EXPECT_EQ(talk.day, want.day);
        EXPECT_EQ(isoDateTime(talk.start, Seconds(0)), want.startUtc);
        EXPECT_EQ(talk.length, Seconds(want.minutes * 60));
        EXPECT_EQ(talk.utcOffset, Seconds(want.offsetMinutes * 60));
    }
}

TEST(ScheduleFormats, EachFixtureReadsToItsTalks) {
    const struct {
        const char* file;
        const char* format;
        std::vector<ExpectedTalk> talks;
        std::vector<const char*> problems;  // a fragment of each, in order
    } cases[] = {
        {"schedule.json",
         "frab JSON",
         {
             {"Opening", "Hall 1", "2026-12-15", "2026-12-15T09:00:00Z", 30, 60},
             {"A long one", "Hall 1", "2026-12-15", "2026-12-15T09:30:00Z", 75, 60},
             {"Squeezed in", "Hall 1", "2026-12-15", "2026-12-15T10:15:00Z", 20, 60},
             // 00:30 on the 16th still belongs to the day of the 15th.
             {"After midnight", "Hall 1", "2026-12-15", "2026-12-15T23:30:00Z", 45, 60},
             {"Room B talk", "Room B", "2026-12-15", "2026-12-15T09:00:00Z", 25, 60},
             {"Hackathon", "Hall 1", "2026-12-16", "2026-12-16T09:00:00Z", 26 * 60, 60},
         },
         {"\"No time at all\" (g-zero): no duration",
          "\"Backwards\" (g-negative): negative duration",
          "\"Where is my date\" (g-nodate): no start time"}},
        {"schedule.xml",
         "frab XML",
         {
             {"Opening & welcome", "Hall 1", "2026-12-15", "2026-12-15T09:00:00Z", 30, 60},
             // No <date>: the day's date and <start> in the conference's zone.
             {"Only a local start", "Hall 1", "2026-12-15", "2026-12-15T09:30:00Z", 45, 60},
             // Before the day's 09:00 start: the night after.
             {"After midnight", "Hall 1", "2026-12-15", "2026-12-15T23:30:00Z", 45, 60},
             {"Summer time", "Summer Hall", "2026-06-15", "2026-06-15T08:00:00Z", 30, 120},
         },
         {"\"No time at all\" (g-zero): no duration"}},
        {"schedule.ics",
         "iCalendar",
         {
             {"Opening, with a comma", "Hall 1", "2026-12-15", "2026-12-15T09:00:00Z", 30, 60},
             {"Summer duration", "Hall 1", "2026-06-15", "2026-06-15T08:00:00Z", 45, 120},
             {"In UTC", "Hall 1", "2026-12-15", "2026-12-15T12:00:00Z", 40, 0},
             // A floating time is local: the options' offset places it.
             {"Floating", "Room B", "2026-12-15", "2026-12-15T13:00:00Z", 20, 60},
         },
         {"\"Ends before it starts\" (ics-backwards): negative duration",
          "\"No end\" (ics-noend): no duration"}},
        {"schedule.csv",
         "CSV",
         {
             {"Welcome", "", "2026-12-15", "2026-12-15T18:00:00Z", 30, 60},
             {"Clocks, bells and whistles", "", "2026-12-15", "2026-12-15T18:30:00Z", 45, 60},
             {"Late night", "", "2026-12-15", "2026-12-15T22:45:00Z", 30, 60},
             {"After midnight", "", "2026-12-15", "2026-12-15T23:15:00Z", 20, 60},
         },
         {"\"Backwards\": negative duration", "\"No length\": no duration"}},
        {"semicolons.csv",
         "CSV",
         {
             {"With \"quotes\"", "", "2026-12-15", "2026-12-15T09:00:00Z", 30, 60},
             {"Local end", "", "2026-12-15", "2026-12-15T09:30:00Z", 40, 60},
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ScheduleResult result = parseSchedule(fixture(c.file), kOptions);
        ASSERT_TRUE(result.schedule) << result.error;
        EXPECT_EQ(result.schedule->format, c.format);
        expectTalks(*result.schedule, c.talks);
        ASSERT_EQ(result.schedule->problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_THAT(result.schedule->problems[i], HasSubstr(c.problems[i]));
        }
    }
}

TEST(ScheduleFormats, SpeakersGuidsZonesAndGivenMinutes) {
    const Schedule json = *parseSchedule(fixture("schedule.json"), kOptions).schedule;
    EXPECT_THAT(json.talks[0].speakers, ElementsAre("Ada", "Grace"));
    EXPECT_EQ(json.talks[0].guid, "g-open");
    EXPECT_EQ(json.timeZone, "Europe/Berlin");

    const Schedule xml = *parseSchedule(fixture("schedule.xml"), kOptions).schedule;
    EXPECT_THAT(xml.talks[0].speakers, ElementsAre("Ada", "Grace"));
    EXPECT_EQ(xml.talks[1].guid, "g-local");

    const Schedule ics = *parseSchedule(fixture("schedule.ics"), kOptions).schedule;
    EXPECT_THAT(ics.talks[0].speakers, ElementsAre("Ada"));
    EXPECT_EQ(ics.talks[0].guid, "ics-open");
    EXPECT_THAT(ics.talks[0].timeZone, HasSubstr("Europe/Berlin"));

    const Schedule csv = *parseSchedule(fixture("schedule.csv"), kOptions).schedule;
    EXPECT_THAT(csv.talks[1].speakers, ElementsAre("Grace", "Linus"));
    EXPECT_EQ(csv.talks[1].givenProfile, Profile(35, 10));
    EXPECT_FALSE(csv.talks[0].givenProfile);
}

TEST(ScheduleFormats, BadInputIsNamed) {
    const struct {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "not a schedule: the file is empty"},
        {"prose", "Dear chair,\nplease find the programme attached.\n", "not a schedule"},
        {"JSON without days", R"({"schedule": {"conference": {}}})", "no schedule.conference.days"},
        {"broken JSON", "{\"schedule\": [", "JSON cannot be read"},
        {"JSON whose talks are all unusable",
         R"({"schedule": {"conference": {"days": [{"date": "2026-12-15", "rooms": {"A": [
            {"guid": "x", "title": "T", "date": "2026-12-15T10:00:00+01:00", "duration": "0:00"}
         ]}}]}}})",
         "has no talks (skipped \"T\" (x): no duration)"},
        {"HTML", "<!DOCTYPE html><html><body>404</body></html>", "no <schedule> element"},
        {"cut XML", "<schedule><day date=\"2026-12-15\"><room name=\"A\"><event",
         "damaged at line 1"},
        {"empty calendar", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", "has no talks"},
        {"CSV without lengths", "start,title\n10:00,A\n", "neither a \"length\" nor an \"end\""},
        {"CSV without titles", "start,length\n10:00,20\n", "no \"title\" column"},
        {"CSV with an open quote", "start,length,title\n10:00,20,\"Open\n", "line 2 never ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScheduleResult result = parseSchedule(c.bytes, kOptions);
        EXPECT_FALSE(result.schedule);
        EXPECT_THAT(result.error, HasSubstr(c.error));
    }
}

TEST(ScheduleRooms, ChoosesTodayAndTheOnlyRoom) {
    const Schedule schedule = *parseSchedule(fixture("schedule.json"), kOptions).schedule;
    EXPECT_THAT(scheduleDays(schedule), ElementsAre("2026-12-15", "2026-12-16"));
    EXPECT_THAT(scheduleRooms(schedule, "2026-12-15"), ElementsAre("Hall 1", "Room B"));

    const struct {
        const char* what;
        const char* today;
        std::optional<std::string> day, room;
        std::optional<std::string> chosenDay, chosenRoom;
        const char* error;
    } cases[] = {
        {"today with two rooms: the user picks the room",
         "2026-12-15",
         {},
         {},
         "2026-12-15",
         {},
         ""},
        {"today with one room", "2026-12-16", {}, {}, "2026-12-16", "Hall 1", ""},
        {"not a conference day: the user picks the day", "2027-01-01", {}, {}, {}, {}, ""},
        {"asked for", "2027-01-01", "2026-12-15", "Room B", "2026-12-15", "Room B", ""},
        {"a day it does not have",
         "2026-12-15",
         "2026-12-17",
         {},
         {},
         {},
         "the schedule has no day 2026-12-17"},
        {"a room without talks that day",
         "2026-12-15",
         "2026-12-16",
         "Room B",
         "2026-12-16",
         {},
         "no talks in room \"Room B\" on 2026-12-16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RoomChoice choice = chooseRoomAndDay(schedule, c.today, c.day, c.room);
        EXPECT_EQ(choice.day, c.chosenDay);
        EXPECT_EQ(choice.room, c.chosenRoom);
        EXPECT_EQ(choice.error, c.error);
    }
}

TEST(ScheduleRooms, TheRoomsTalksInOrderWithOverlapsNamed) {
    const Schedule schedule = *parseSchedule(fixture("schedule.json"), kOptions).schedule;
    const RoomTalks hall = talksOfRoom(schedule, "2026-12-15", "Hall 1");
    ASSERT_TRUE(hall.error.empty());
    std::vector<std::string> titles;
    for (const Talk& talk : hall.talks) titles.push_back(talk.title);
    EXPECT_THAT(titles, ElementsAre("Opening", "A long one", "Squeezed in", "After midnight"));
    EXPECT_THAT(hall.problems,
                ElementsAre("\"A long one\" (g-long) (10:30-11:45) overlaps \"Squeezed in\" "
                            "(g-overlap) (11:15)"));

    EXPECT_EQ(talksOfRoom(schedule, "2026-12-16", "Room B").error,
              "no talks in room \"Room B\" on 2026-12-16");
}

}  // namespace
}  // namespace tockwell::programme
