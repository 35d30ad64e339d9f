// SPDX-License-Identifier: MIT
// Each format read from a small fixture of ours, the format found by content.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "programme/programme.h"
#include "programme/schedule/schedule.h"
#include "programme/time_text.h"

namespace tockwell::programme {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Feeds frab JSON, frab XML, iCalendar and CSV bytes to parseSchedule and checks the talks,
// problems or error that come back. The bytes come from fixture files, read in binary mode so that
// line endings reach the parser unchanged, or are built inline. Parsed schedules then go on to the
// choice of day and room, to the talks of a room and, in two tests, to a Programme. An input with
// at least one usable talk gives a schedule and lists the rows it skipped; one with none gives an
// error instead.
std::string fixture(const std::string& name) {
    std::ifstream file(std::string(TOCKWELL_PROGRAMME_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// The date places rows that give just a time of day, and the offset of 3600 seconds places times
// without a zone: 10:00 becomes 2026-12-15T09:00:00Z. Many expected instants below rest on these
// two values, so changing either moves them. Tests that need a named local zone copy this and set
// localTimeZone.
const ParseOptions kOptions{"2026-12-15", Seconds(3600)};

// The start is the instant in UTC, while day is the conference day the talk is listed under, so
// the two dates may differ. A talk at 23:30Z with an offset of 60 minutes is shown at 00:30 on the
// 16th but can still belong to the 15th.
struct ExpectedTalk {
    const char* title;
    const char* room;
    const char* day;
    const char* startUtc;
    long long minutes;
    long long offsetMinutes;
};

// Compares in the schedule's own order, so a reordering fails as well as a wrong value. A fatal
// assertion in here leaves this helper alone; the calling test carries on with its next check.
void expectTalks(const Schedule& schedule, const std::vector<ExpectedTalk>& expected) {
    // Has to be fatal: the loop indexes schedule.talks by the expected count and would read past
    // the end if fewer talks were parsed.
    ASSERT_EQ(schedule.talks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Talk& talk = schedule.talks[i];
        const ExpectedTalk& want = expected[i];
        SCOPED_TRACE(want.title);
        EXPECT_EQ(talk.title, want.title);
        EXPECT_EQ(talk.room, want.room);
        EXPECT_EQ(talk.day, want.day);
        // Rendering with a zero offset checks the instant apart from the way it is shown. The
        // offset gets its own check below, so a talk moved by an hour and a talk shown in the
        // wrong zone fail on different lines.
        EXPECT_EQ(isoDateTime(talk.start, Seconds(0)), want.startUtc);
        EXPECT_EQ(talk.length, Seconds(want.minutes * 60));
        EXPECT_EQ(talk.utcOffset, Seconds(want.offsetMinutes * 60));
    }
}

// Lists for each fixture the talks that are kept and the rows that are dropped. A dropped row must
// not disturb its neighbours: the talks around it still appear in order, and the row turns up in
// problems with its title and the reason.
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
             // A whole day is the longest slot there is.
             {"Hackathon", "Hall 1", "2026-12-16", "2026-12-16T09:00:00Z", 24 * 60, 60},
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
             // A UTC time is shown in the calendar's zone (its VTIMEZONE).
             {"In UTC", "Hall 1", "2026-12-15", "2026-12-15T12:00:00Z", 40, 60},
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
        // The file's name goes no further than fixture(): the parser gets bytes and options, so
        // the format it reports can come from nothing but the content.
        const ScheduleResult result = parseSchedule(fixture(c.file), kOptions);
        ASSERT_TRUE(result.schedule) << result.error;
        EXPECT_EQ(result.schedule->format, c.format);
        expectTalks(*result.schedule, c.talks);
        // Comparing the counts first keeps the index below in range, and it also catches a surplus
        // problem, which the search for expected fragments would not notice.
        ASSERT_EQ(result.schedule->problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_THAT(result.schedule->problems[i], HasSubstr(c.problems[i]));
        }
    }
}

// Covers fields that ExpectedTalk leaves out. Talks are picked by their position in the fixture,
// so inserting a talk ahead of these in a fixture file shifts what is checked here.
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
    // The zone is read from the talk here, whereas the JSON check above reads it from the
    // schedule. A substring is enough, so the text may hold more than the zone's name.
    EXPECT_THAT(ics.talks[0].timeZone, HasSubstr("Europe/Berlin"));

    const Schedule csv = *parseSchedule(fixture("schedule.csv"), kOptions).schedule;
    EXPECT_THAT(csv.talks[1].speakers, ElementsAre("Grace", "Linus"));
    // The first number is the talk, the second the discussion: 35 and 10 minutes, which together
    // fill this talk's 45-minute slot. The row before it gives no minutes of its own, so its
    // profile stays unset rather than becoming zero.
    EXPECT_EQ(csv.talks[1].givenProfile, Profile(35, 10));
    EXPECT_FALSE(csv.talks[0].givenProfile);
}

// Input without a usable talk must yield no schedule and an error that says why. When talks were
// found but all were skipped, the error repeats the reason for the skip, since there is no
// schedule whose problems could carry it.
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
        // The fragments leave the rest of the wording free. None of them may be empty, because an
        // empty fragment is found in any text and the case would then check nothing.
        EXPECT_THAT(result.error, HasSubstr(c.error));
    }
}

// An unset day or room with an empty error means the user still has to pick; an error means that
// what was asked for does not exist. On 2026-12-16 Hall 1 is the sole room and is chosen unasked,
// while 2026-12-15 has two rooms and leaves the room open.
TEST(ScheduleRooms, ChoosesTodayAndTheOnlyRoom) {
    const Schedule schedule = *parseSchedule(fixture("schedule.json"), kOptions).schedule;
    EXPECT_THAT(scheduleDays(schedule), ElementsAre("2026-12-15", "2026-12-16"));
    EXPECT_THAT(scheduleRooms(schedule, "2026-12-15"), ElementsAre("Hall 1", "Room B"));

    // The first pair of optionals is what the user asked for, the second what must be chosen. An
    // unknown day leaves both results unset, but an unknown room on a known day keeps the day, so
    // the user has just the room left to pick.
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

// A talk overlaps when the next one starts before it ends: 10:30 plus 75 minutes is 11:45, and the
// next talk starts at 11:15. Opening ends at 10:30, exactly when its successor starts, and that is
// no overlap. Overlapping talks are reported but both stay in the list.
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

// Many rooms (one talk each) are grouped in one pass: this completes, where comparing
// every room with every other did not in any reasonable time.
TEST(ScheduleRooms, ManyRoomsKeepTheirOrderOfFirstAppearance) {
    // 7919 shares no factor with 100000, so multiplying by it modulo this count gives every index
    // a different room: 1 becomes 7919, 2 becomes 15838 and 13 wraps round to 2947. A new count
    // must keep that property, and must stay even for the halves checked below.
    constexpr std::size_t kRooms = 100000;
    Schedule schedule;
    schedule.format = "CSV";
    for (std::size_t i = 0; i < kRooms; ++i) {
        Talk talk;
        talk.title = "T" + std::to_string(i);
        // Names that do not sort in the order they appear.
        talk.room = "Room " + std::to_string((i * 7919) % kRooms);
        // Even indexes go to the later day, so the first talk in the list is on the 16th. That
        // makes the expected order of days below a sorted one, unlike the rooms, which keep the
        // order in which they first appear.
        talk.day = i % 2 == 0 ? "2026-12-16" : "2026-12-15";
        talk.length = Seconds(1800);
        schedule.talks.push_back(std::move(talk));
    }
    EXPECT_THAT(scheduleDays(schedule), ElementsAre("2026-12-15", "2026-12-16"));
    const auto rooms = scheduleRooms(schedule, "2026-12-16");
    ASSERT_EQ(rooms.size(), kRooms / 2);
    EXPECT_EQ(rooms[0], "Room 0");
    // The second talk on the 16th is index 2, hence Room 15838. Sorting the names as text would
    // put another room here.
    EXPECT_EQ(rooms[1], "Room " + std::to_string(2 * 7919));
    // The last room is the far end of the list, Room 84162 from index 99998. Asking for it by name
    // must find it among the 50000 rooms of that day, and its single talk with it.
    const RoomChoice choice = chooseRoomAndDay(schedule, "2026-12-16", std::nullopt, rooms.back());
    EXPECT_EQ(choice.room, rooms.back());
    EXPECT_EQ(talksOfRoom(schedule, "2026-12-16", rooms.back()).talks.size(), 1u);
}

// The head is placed ahead of the events and may hold calendar properties or a whole VTIMEZONE.
// Nothing is added between the parts, so a non-empty head and each event must bring their own
// closing CRLF, or two lines would run together.
std::string calendar(const std::string& head, const std::vector<std::string>& events) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tockwell tests//EN\r\n" + head;
    for (const std::string& event : events) {
        text += "BEGIN:VEVENT\r\nDTSTAMP:20240101T000000Z\r\n" + event + "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// Returns just the lines inside a VEVENT; calendar() adds BEGIN, DTSTAMP and END. That lets a
// caller append a further property, such as STATUS or ORGANIZER, to the returned text. A start or
// end with a final Z is UTC, and one without it is a floating local time.
std::string event(const std::string& uid, const std::string& start, const std::string& end,
                  const std::string& title, const std::string& room = "Hall 1") {
    return "UID:" + uid + "\r\nDTSTART:" + start + "\r\nDTEND:" + end + "\r\nSUMMARY:" + title +
           "\r\nLOCATION:" + room + "\r\n";
}

// A key grows just as far as it must to be unique. A guid of its own is the whole key; a shared
// guid gains the start in UTC; and where the start is shared too, both talks gain their room. So
// First needs no room, while Second and Beside, both at 08:00Z, do.
TEST(ScheduleKeys, TalksThatShareAGuidStayDistinct) {
    const std::string ics =
        calendar("", {event("shared", "20240914T070000Z", "20240914T073000Z", "First"),
                      event("shared", "20240914T080000Z", "20240914T083000Z", "Second"),
                      event("shared", "20240914T080000Z", "20240914T083000Z", "Beside", "Hall 2"),
                      event("own", "20240914T090000Z", "20240914T093000Z", "Third")});
    const ScheduleResult result = parseSchedule(ics, kOptions);
    ASSERT_TRUE(result.schedule) << result.error;
    const Schedule& schedule = *result.schedule;
    EXPECT_THAT(schedule.problems, ElementsAre(HasSubstr("3 talks share the id \"shared\"")));
    std::vector<std::string> keys;
    for (const Talk& talk : schedule.talks) keys.push_back(talk.key());
    // A guid no other talk has stays the key, so logs written before read the same.
    EXPECT_THAT(keys,
                ElementsAre("shared 2024-09-14T07:00:00Z", "shared 2024-09-14T08:00:00Z Hall 1",
                            "shared 2024-09-14T08:00:00Z Hall 2", "own"));

    // Without a guid the key is the start and title, as logs written before have it.
    const Schedule csv = *parseSchedule(fixture("schedule.csv"), kOptions).schedule;
    EXPECT_EQ(csv.talks.at(0).key(), "2026-12-15T18:00:00Z Welcome");

    // Each talk run gets its own log row, and a reload keeps the talk the chair is at.
    Programme programme(talksOfRoom(schedule, "2024-09-14", "Hall 1").talks);
    // The loop starts its runs one hour apart, at 07:00 and 08:00, which are the listed starts of
    // First and Second, and stops each after 25 minutes. Hall 1 has three talks, so after two runs
    // the current index is 2, the talk Third.
    const Instant start = programme.talk(0).start;
    std::vector<std::string> rowKeys;
    for (int i = 0; i < 2; ++i) {
        programme.runStarted(start + std::chrono::hours(i));
        rowKeys.push_back(
            programme.runStopped(start + std::chrono::hours(i) + std::chrono::minutes(25))->key);
    }
    // Both runs belong to talks with the guid "shared". Were the guid alone the key, the two log
    // rows could not be told apart.
    EXPECT_THAT(rowKeys, ElementsAre(keys[0], keys[1]));
    ASSERT_EQ(programme.currentIndex(), 2u);
    // Parsing the same bytes again gives new Talk objects with the same keys. The position and
    // both finished marks must survive the replacement, or a reload in the middle of a session
    // would send the chair back to talks already held.
    const Schedule reloaded = *parseSchedule(ics, kOptions).schedule;
    ASSERT_TRUE(programme.replaceTalks(talksOfRoom(reloaded, "2024-09-14", "Hall 1").talks));
    EXPECT_EQ(programme.currentIndex(), 2u);
    EXPECT_TRUE(programme.finished(0));
    EXPECT_TRUE(programme.finished(1));
}

TEST(ScheduleFormats, VersionAndCancelledTalks) {
    // The delimiter j is needed because the version text contains a closing parenthesis followed
    // by a quote, which would end a plain raw string early. The event carries a version of its
    // own, to show that it is not taken for the schedule's.
    const std::string json =
        R"j({"schedule": {"version": "2.7 (hexdump)", "conference": {"days": [{"date": )j"
        R"j("2026-12-15", "rooms": {"A": [{"guid": "g1", "title": "T", "date": )j"
        R"j("2026-12-15T10:00:00+01:00", "duration": "00:30", "version": "not ours"}]}}]}}})j";
    const std::string xml =
        "<schedule><conference><title>C</title></conference>"
        "<day date=\"2026-12-15\"><room name=\"A\"><event guid=\"g1\">"
        "<date>2026-12-15T10:00:00+01:00</date><duration>00:30</duration><title>T</title>"
        "<version>not ours</version></event></room></day></schedule>";
    // Some inputs are made by editing the two strings above at fixed places. The 28 characters
    // removed are the schedule's version entry with its comma and space, and find() stops at that
    // first one, so the event's version stays. Position 10 is right behind the opening <schedule>
    // tag. Changing the start of either string means adjusting these numbers.
    const struct {
        const char* what;
        std::string bytes;
        const char* version;
        std::vector<bool> cancelled;  // of each talk, in order
    } cases[] = {
        {"frab JSON fixture", fixture("schedule.json"), "1.0", {}},
        {"frab XML fixture", fixture("schedule.xml"), "1.0", {}},
        {"JSON: the schedule's version, not an event's", json, "2.7 (hexdump)", {false}},
        {"JSON without a version",
         std::string(json).replace(json.find("\"version\""), 28, ""),
         "",
         {false}},
        {"XML: the version before the conference, not an event's",
         std::string(xml).insert(10, "<version> 3 </version>"),
         "3",
         {false}},
        {"XML without a version", xml, "", {false}},
        {"iCalendar: STATUS:CANCELLED; the format's own VERSION is no schedule version",
         calendar(
             "",
             {event("u1", "20240914T070000Z", "20240914T073000Z", "Off") + "STATUS:CANCELLED\r\n",
              event("u2", "20240914T080000Z", "20240914T083000Z", "On") + "STATUS:CONFIRMED\r\n",
              event("u3", "20240914T090000Z", "20240914T093000Z", "Plain")}),
         "",
         {true, false, false}},
        {"CSV: a status column",
         "start,length,title,status\n10:00,30,Off,Cancelled\n10:30,30,Also off,canceled\n"
         "11:00,30,On,confirmed\n11:30,30,Plain,\n",
         "",
         {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScheduleResult result = parseSchedule(c.bytes, kOptions);
        ASSERT_TRUE(result.schedule) << result.error;
        EXPECT_EQ(result.schedule->version, c.version);
        // An empty list stands for no cancelled talk at all, which spares the fixtures a flag for
        // each talk. Elsewhere the list must match in length as well as in values.
        if (c.cancelled.empty()) {
            for (const Talk& talk : result.schedule->talks) EXPECT_FALSE(talk.cancelled);
            continue;
        }
        std::vector<bool> cancelled;
        for (const Talk& talk : result.schedule->talks) cancelled.push_back(talk.cancelled);
        EXPECT_EQ(cancelled, c.cancelled);
    }

    // A cancelled talk is listed, but never becomes a talk of the programme.
    const Schedule csv = *parseSchedule(cases[7].bytes, kOptions).schedule;
    const Programme programme(talksOfRoom(csv, "2026-12-15", "").talks);
    // Four rows are listed and two are cancelled, in either spelling, so two remain and On moves
    // up to index 0. The row with an empty status counts as going ahead.
    ASSERT_EQ(programme.size(), 2u);
    EXPECT_EQ(programme.talk(0).title, "On");
}

// The speaker is the CN parameter where there is one, else the part of the mail address before the
// @ sign, with mailto: recognised in either case. A value that is no address is taken as the name
// itself, and an empty value gives no speaker rather than an empty one.
TEST(ScheduleFormats, OrganizerWithoutACommonName) {
    const struct {
        const char* organizer;
        std::vector<std::string> speakers;
    } cases[] = {
        {"ORGANIZER;CN=Ada Lovelace:mailto:ada@example.org", {"Ada Lovelace"}},
        {"ORGANIZER:mailto:jane.doe@example.org", {"jane.doe"}},
        {"ORGANIZER:MAILTO:grace@example.org", {"grace"}},
        // Some exports put the name itself where the address belongs.
        {"ORGANIZER:Damien Example", {"Damien Example"}},
        {"ORGANIZER:", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.organizer);
        const ScheduleResult result =
            parseSchedule(calendar("", {event("u", "20240914T070000Z", "20240914T073000Z", "T") +
                                        c.organizer + "\r\n"}),
                          kOptions);
        ASSERT_TRUE(result.schedule) << result.error;
        EXPECT_EQ(result.schedule->talks.at(0).speakers, c.speakers);
    }
}

// The limit includes the full day: 24:00 is 86400 seconds and is kept, while one second more is
// refused. The message repeats the duration as it was written, so the organiser can find it in the
// file.
TEST(ScheduleFormats, SlotsLongerThanADayAreRefusedByName) {
    const struct {
        const char* duration;
        const char* problem;  // empty: the talk is kept
    } cases[] = {
        {"24:00", ""},
        {"24:00:01", "skipped \"T\" (g): duration 24:00:01 is longer than a day"},
        {"999999:59:59", "skipped \"T\" (g): duration 999999:59:59 is longer than a day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        // The second talk is there so that the schedule is never empty. Without it, refusing the
        // first would leave no talks, and the parse would fail instead of returning a schedule
        // with a problem.
        const std::string json =
            R"({"schedule": {"conference": {"days": [{"date": "2026-12-15", "rooms": {"A": [
                {"guid": "g", "title": "T", "date": "2026-12-15T10:00:00+01:00", "duration": ")" +
            std::string(c.duration) + R"("},
                {"guid": "k", "title": "Kept", "date": "2026-12-15T09:00:00+01:00", "duration": "0:30"}
            ]}}]}}})";
        const ScheduleResult result = parseSchedule(json, kOptions);
        ASSERT_TRUE(result.schedule) << result.error;
        // Tests the first character: an empty string begins with the terminating zero, which is
        // false, so this branch runs for the refused durations.
        if (*c.problem) {
            EXPECT_THAT(result.schedule->problems, ElementsAre(c.problem));
            EXPECT_EQ(result.schedule->talks.size(), 1u);
        } else {
            EXPECT_THAT(result.schedule->problems, IsEmpty());
            EXPECT_EQ(result.schedule->talks.size(), 2u);
        }
    }

    // A CSV's own talk and discussion minutes are bounded the same way.
    const ScheduleResult csv = parseSchedule(
        "start,length,title,talk,discussion\n10:00,30,Huge,999999,5\n10:30,30,Fine,20,5\n",
        kOptions);
    ASSERT_TRUE(csv.schedule) << csv.error;
    EXPECT_THAT(csv.schedule->problems,
                ElementsAre("\"Huge\" on line 2: talk 999999 min and discussion 5 min are longer "
                            "than a day, the slot decides"));
    // Minutes that are too long cost the row its own profile but not its place: Huge is still talk
    // 0 and falls back on its 30-minute slot. Fine asks for 20 and 5 minutes and keeps them.
    EXPECT_FALSE(csv.schedule->talks.at(0).givenProfile);
    EXPECT_EQ(csv.schedule->talks.at(1).givenProfile, Profile(20, 5));
}

// Times are shown in the conference's zone where the calendar gives one, else the
// machine's; the instant itself never depends on where it is shown.
TEST(ScheduleZones, CalendarTimesInTheConferencesZone) {
    // Summer time runs from the last Sunday in March to the last Sunday in October, so the
    // September talks below are at +02:00 and 07:00Z is shown as 09:00. The calendar that uses
    // this has no X-WR-TIMEZONE, leaving this block as its one source of a zone.
    const std::string vtimezoneRome =
        "BEGIN:VTIMEZONE\r\nTZID:Europe/Rome\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
        "END:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
        "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    // The machine's zone differs from the calendar's wherever the calendar names one, so using the
    // wrong one shows. A floating 09:00 in Rome is 07:00Z, but in New York it would be 13:00Z. The
    // July case guards against the fixed +01:00 of the options, which would give 08:00Z. In Tokyo
    // 16:00Z is already 01:00 on the 15th, so the day moves too.
    const struct {
        const char* what;
        std::string head;
        const char* start;
        const char* machineZone;
        const char* startUtc;
        const char* shown;
        const char* day;
    } cases[] = {
        {"UTC, the calendar names its zone", "X-WR-TIMEZONE:Europe/Rome\r\n", "20240914T070000Z",
         "UTC", "2024-09-14T07:00:00Z", "09:00", "2024-09-14"},
        {"UTC, the calendar's only VTIMEZONE", vtimezoneRome, "20240914T070000Z", "UTC",
         "2024-09-14T07:00:00Z", "09:00", "2024-09-14"},
        {"UTC, no zone in the calendar: the machine's", "", "20240914T070000Z", "Europe/Rome",
         "2024-09-14T07:00:00Z", "09:00", "2024-09-14"},
        {"UTC late in the evening: the day is the zone's", "X-WR-TIMEZONE:Asia/Tokyo\r\n",
         "20240914T160000Z", "Europe/Rome", "2024-09-14T16:00:00Z", "01:00", "2024-09-15"},
        {"floating, the calendar names its zone", "X-WR-TIMEZONE;VALUE=TEXT:Europe/Rome\r\n",
         "20240914T090000", "America/New_York", "2024-09-14T07:00:00Z", "09:00", "2024-09-14"},
        {"floating, in the machine's zone at its own date", "", "20240714T090000", "Europe/Rome",
         "2024-07-14T07:00:00Z", "09:00", "2024-07-14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParseOptions options = kOptions;
        options.localTimeZone = c.machineZone;
        // Keeps the first nine characters, the date and the T, and ends the talk at 23:59:00 that
        // day. The Z is copied from the start so that both times are of the same kind; otherwise
        // the length would depend on the zone under test.
        const std::string end = std::string(c.start).substr(0, 9) + "235900" +
                                (std::string(c.start).back() == 'Z' ? "Z" : "");
        const ScheduleResult result =
            parseSchedule(calendar(c.head, {event("u", c.start, end, "T")}), options);
        ASSERT_TRUE(result.schedule) << result.error;
        const Talk& talk = result.schedule->talks.at(0);
        EXPECT_EQ(isoDateTime(talk.start, Seconds(0)), c.startUtc);
        EXPECT_EQ(timeOfDay(talk.start, talk.utcOffset), c.shown);
        EXPECT_EQ(talk.day, c.day);
    }
}

// A local time the clocks skip (02:00-03:00 on the day summer time starts) is placed
// once; the listed time, the run and the overlap warning then agree.
TEST(ScheduleZones, LocalTimesAreResolvedOnceAcrossTheClockChange) {
    // Europe/Berlin goes from +01:00 to +02:00 on 2027-03-28, so 02:00 to 03:00 does not exist on
    // that day. The named zone has to decide here, since the fixed offset of 3600 seconds would
    // place the July talk an hour late.
    ParseOptions berlin = kOptions;
    berlin.localTimeZone = "Europe/Berlin";
    // Lengths are elapsed time, not the difference between clock readings. From 01:30 at +01:00 to
    // 03:30 at +02:00 is 00:30Z to 01:30Z, thus 60 minutes, and the talk keeps the offset of its
    // start. The XML case uses the plain options, so its zone can come from time_zone_name alone.
    const struct {
        const char* what;
        std::string bytes;
        ParseOptions options;
        std::vector<ExpectedTalk> talks;
        std::vector<const char*> problems;
    } cases[] = {
        {"CSV in the machine's zone",
         "start,length,title,room\n2027-03-28T02:00,60,Skipped hour,A\n"
         "2027-03-28T03:30,30,After it,A\n2027-07-01T10:00,30,In summer,A\n",
         berlin,
         {{"Skipped hour", "A", "2027-03-28", "2027-03-28T01:00:00Z", 60, 120},
          {"After it", "A", "2027-03-28", "2027-03-28T01:30:00Z", 30, 120},
          {"In summer", "A", "2027-07-01", "2027-07-01T08:00:00Z", 30, 120}},
         {"\"Skipped hour\": 02:00 on 2027-03-28 is skipped by the clocks in Europe/Berlin; it "
          "starts at 03:00"}},
        {"CSV with a time of day and an end",
         "start,end,title,date\n01:30,03:30,Across the change,2027-03-28\n",
         berlin,
         {{"Across the change", "", "2027-03-28", "2027-03-28T00:30:00Z", 60, 60}},
         {}},
        {"XML in the conference's zone",
         "<schedule><conference><time_zone_name>Europe/Berlin</time_zone_name></conference>"
         "<day date=\"2027-03-28\"><room name=\"A\"><event guid=\"s\"><title>Skipped hour"
         "</title><start>02:00</start><duration>01:00</duration></event></room></day>"
         "</schedule>",
         kOptions,
         {{"Skipped hour", "A", "2027-03-28", "2027-03-28T01:00:00Z", 60, 120}},
         {"\"Skipped hour\" (s): 02:00 on 2027-03-28 is skipped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScheduleResult result = parseSchedule(c.bytes, c.options);
        ASSERT_TRUE(result.schedule) << result.error;
        expectTalks(*result.schedule, c.talks);
        ASSERT_EQ(result.schedule->problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_THAT(result.schedule->problems[i], HasSubstr(c.problems[i]));
        }
    }

    // The overlap warning names the times as listed.
    const Schedule schedule = *parseSchedule(cases[0].bytes, berlin).schedule;
    // Skipped hour was moved to 03:00 and lasts 60 minutes, so it runs until 04:00 and meets the
    // talk at 03:30. A warning built from the written 02:00 would name a time that the list does
    // not show.
    EXPECT_THAT(talksOfRoom(schedule, "2027-03-28", "A").problems,
                ElementsAre("\"Skipped hour\" (03:00-04:00) overlaps \"After it\" (03:30)"));
}

// The byte 0xFF never occurs in valid UTF-8. Both rows contain it, and both must come out under
// the same replaced name, so that they form one room and the name returned by scheduleRooms finds
// its talks again in talksOfRoom.
TEST(ScheduleEncodings, TextIsReadAsUtf8Once) {
    const std::string csv =
        "start,length,title,room\n10:00,30,First,Hall \xff\n"
        "10:30,30,Second,Hall \xff\n";
    const ScheduleResult result = parseSchedule(csv, kOptions);
    ASSERT_TRUE(result.schedule) << result.error;
    // The byte that is no UTF-8 is U+FFFD, as every place that shows the name reads it.
    const std::string room = "Hall \xEF\xBF\xBD";
    EXPECT_THAT(scheduleRooms(*result.schedule, "2026-12-15"), ElementsAre(room));
    EXPECT_EQ(talksOfRoom(*result.schedule, "2026-12-15", room).talks.size(), 2u);
}

// Widens each character to two bytes by adding a zero byte, in front for big-endian and behind for
// little-endian: A becomes 00 41 or 41 00. This holds for ASCII alone; other characters have to be
// added as raw bytes.
std::string utf16(const std::string& ascii, bool bigEndian, bool byteOrderMark) {
    std::string out = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : ascii) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

TEST(ScheduleEncodings, Utf16WithAByteOrderMarkIsRead) {
    const std::string csv = "start,length,title,room\n10:00,30,First,Hall 1\n";
    // The surrogate case drops the final newline so that the pair lands at the end of the room's
    // name, then adds the newline back in UTF-16. Its last string states the length of 6 because
    // it contains zero bytes, and without a length it would end at the first of them.
    const struct {
        const char* what;
        std::string bytes;
        const char* error;  // empty: read
    } cases[] = {
        {"little-endian", utf16(csv, false, true), ""},
        {"big-endian", utf16(csv, true, true), ""},
        {"little-endian, no mark", utf16(csv, false, false), "UTF-16 without a byte order mark"},
        {"big-endian, no mark", utf16(csv, true, false), "UTF-16 without a byte order mark"},
        {"a surrogate pair",
         "\xFF\xFE" + utf16(csv.substr(0, csv.size() - 1), false, false) +
             std::string("\x3D\xD8\x00\xDE\n\0", 6),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScheduleResult result = parseSchedule(c.bytes, kOptions);
        // Without a mark the input is refused with an error that names the cause, even though its
        // bytes are the same text as in the cases that are read. There is no schedule to look into
        // then, hence the continue.
        if (*c.error) {
            EXPECT_FALSE(result.schedule);
            EXPECT_THAT(result.error, HasSubstr(c.error));
            continue;
        }
        ASSERT_TRUE(result.schedule) << result.error;
        EXPECT_EQ(result.schedule->talks.at(0).title, "First");
        // A substring is compared because the surrogate case has one more character after the
        // room's name. The exact name is checked after the loop: D83D and DE00 combine to 10000 +
        // 3D * 400 + 200 = 1F600 in hexadecimal, which is four bytes in UTF-8.
        EXPECT_THAT(result.schedule->talks.at(0).room, HasSubstr("Hall 1"));
    }
    // U+1F600 from its surrogate pair.
    EXPECT_EQ(parseSchedule(cases[4].bytes, kOptions).schedule->talks.at(0).room,
              "Hall 1\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace tockwell::programme
