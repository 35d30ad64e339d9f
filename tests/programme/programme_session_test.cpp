// SPDX-License-Identifier: MIT
// A session driven the way the home state drives it, on a clock the test moves.
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "programme/programme_session.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

using namespace std::chrono_literals;

class ManualClock final : public Clock {
public:
    Instant now() const override { return now_; }
    void set(const char* time) { now_ = at(std::string("2026-12-15T") + time + "+01:00"); }
    void advance(Seconds seconds) { now_ += seconds; }

private:
    Instant now_{};
};

TEST(ProgrammeSession, ThreeShortTalksTheFirstRunningOver) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("tockwell-programme-session-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    ManualClock clock;
    ProgrammeSession session(
        Programme({makeTalk("one", "2026-12-15T10:00:00+01:00", 5, "One"),
                   makeTalk("two", "2026-12-15T10:05:00+01:00", 5, "Two"),
                   makeTalk("three", "2026-12-15T10:10:00+01:00", 5, "Three")}),
        SessionLog(directory, "Hall 1", "2026-12-15"), clock);

    clock.set("09:58:00");
    EXPECT_EQ(session.profileToUse(), Profile(4, 1));
    EXPECT_EQ(session.countdownLine(), "starts in 2:00");
    EXPECT_EQ(session.nextLine(), "Next: 10:05 \u2068Two\u2069");

    // "One" starts on time and runs 30 s over its 4 minutes (its counter shows 00:00 at
    // 10:04:30, and the switch tick a second later rings): its discussion keeps the
    // slot's end and is cut to 29 s, shows 00:00 at 10:05:00 and switches at 10:05:01.
    clock.set("10:00:00");
    session.onMode(ModeRegister::TALK);
    EXPECT_EQ(session.countdownLine(), std::nullopt);
    clock.set("10:04:31");
    EXPECT_EQ(session.discussionSeconds(), 29);
    session.onMode(ModeRegister::DISCUSSION);
    clock.set("10:05:01");
    session.onMode(ModeRegister::OVERTIME);
    clock.set("10:05:21");
    EXPECT_EQ(session.standingLine(), "on time");
    EXPECT_EQ(session.onMode(ModeRegister::IDLE), std::nullopt);

    // "Two" is current and late; its profile is the slot's.
    EXPECT_EQ(session.programme().current()->guid, "two");
    EXPECT_EQ(session.countdownLine(), "starts now");
    EXPECT_EQ(session.nextLine(), "Next: 10:10 \u2068Three\u2069");
    ASSERT_EQ(session.log().rows().size(), 1u);
    const SessionLogRow& row = session.log().rows()[0];
    // The log counts as the clock did: 4:30 of talk, 29 s of discussion, 20 s over;
    // the stop is when it was pressed.
    EXPECT_EQ(row.actualStart, at("2026-12-15T10:00:00+01:00"));
    EXPECT_EQ(row.talkEnd, at("2026-12-15T10:04:30+01:00"));
    EXPECT_EQ(row.discussionEnd, at("2026-12-15T10:04:59+01:00"));
    EXPECT_EQ(row.stop, at("2026-12-15T10:05:21+01:00"));
    EXPECT_EQ(row.overtime, 20s);
    EXPECT_TRUE(std::filesystem::exists(session.log().csvPath()));
    std::filesystem::remove_all(directory);
}

// A new version of the schedule arrives during "One": the talk under way waits for its
// stop, the others change at once, and the log has the changes by the talk's row.
TEST(ProgrammeSession, ANewVersionTakenDuringATalk) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("tockwell-new-version-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    const auto schedule = [](const char* version, std::vector<Talk> talks) {
        Schedule result;
        result.version = version;
        result.talks = std::move(talks);
        return result;
    };
    const Schedule inUse =
        schedule("1", {makeTalk("one", "2026-12-15T10:00:00+01:00", 5, "One"),
                       makeTalk("two", "2026-12-15T10:05:00+01:00", 5, "Two"),
                       makeTalk("three", "2026-12-15T10:10:00+01:00", 5, "Three")});
    Schedule newVersion = inUse;
    newVersion.version = "2";
    newVersion.talks[0].start += 1min;
    newVersion.talks[1].cancelled = true;
    newVersion.talks[2].length = 10min;
    ManualClock clock;
    ProgrammeSession session(Programme(inUse.talks), SessionLog(directory, "Hall 1", "2026-12-15"),
                             clock);

    clock.set("10:00:00");
    session.onMode(ModeRegister::TALK);
    clock.set("10:02:00");
    const ScheduleChanges changes = compareSchedules(inUse, newVersion, "2026-12-15", "Hall 1");
    EXPECT_EQ(changeCountsText(changes), "1 moved, 1 longer, 1 cancelled");
    EXPECT_EQ(session.takeNewVersion(newVersion.talks, changes), std::nullopt);
    EXPECT_EQ(session.programme().current()->start, at("2026-12-15T10:00:00+01:00"));
    EXPECT_EQ(session.nextLine(), "Next: 10:10 \u2068Three\u2069");
    ASSERT_EQ(session.log().changes().size(), 3u);
    EXPECT_EQ(session.log().changes()[0].at, at("2026-12-15T10:02:00+01:00"));
    EXPECT_EQ(session.log().changes()[0].version, "2");
    // Nothing is written while the talk runs: a write could hold up its next tick. The
    // changes go to the disk with the next change of phase.
    EXPECT_FALSE(std::filesystem::exists(session.log().jsonPath()));
    EXPECT_TRUE(session.log().unwritten());

    clock.set("10:04:00");
    EXPECT_EQ(session.onMode(ModeRegister::IDLE), std::nullopt);
    EXPECT_EQ(session.log().rows().at(0).scheduledStart, at("2026-12-15T10:00:00+01:00"));
    EXPECT_EQ(session.programme().talk(0).start, at("2026-12-15T10:01:00+01:00"));
    EXPECT_EQ(session.programme().current()->guid, "three");
    EXPECT_EQ(session.profileToUse(), Profile(8, 2));
    std::ifstream csv(session.log().csvPath(), std::ios::binary);
    std::stringstream text;
    text << csv.rdbuf();
    EXPECT_NE(text.str().find(",10:02 moved 10:00\u219210:01\r\n"), std::string::npos)
        << text.str();
    std::filesystem::remove_all(directory);
}

// The standing in seconds beside its words: when the room's last talk ends as things go,
// against its scheduled end (10:15), whether idle, late or done early.
TEST(ProgrammeSession, StandingInSecondsAndWords) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("tockwell-standing-" + std::to_string(::getpid()));
    struct Step {
        const char* time;
        Mode mode;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        const char* now;
        ProgrammeSession::Standing standing;
    } cases[] = {
        {"idle before the first talk", {}, "09:58:00", {0, "on time"}},
        // A late talk keeps its slot's end by a shorter discussion: each gives a minute back.
        {"idle, the first talk not started at 10:12", {}, "10:12:00", {540, "9 min behind"}},
        {"every talk done by 10:03",
         {{"10:00:00", ModeRegister::TALK},
          {"10:01:00", ModeRegister::IDLE},
          {"10:01:00", ModeRegister::TALK},
          {"10:02:00", ModeRegister::IDLE},
          {"10:02:00", ModeRegister::TALK},
          {"10:03:00", ModeRegister::IDLE}},
         "10:04:00",
         {-720, "12 min ahead"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(directory);
        ManualClock clock;
        ProgrammeSession session(
            Programme({makeTalk("one", "2026-12-15T10:00:00+01:00", 5, "One"),
                       makeTalk("two", "2026-12-15T10:05:00+01:00", 5, "Two"),
                       makeTalk("three", "2026-12-15T10:10:00+01:00", 5, "Three")}),
            SessionLog(directory, "Hall 1", "2026-12-15"), clock);
        for (const Step& step : c.steps) {
            clock.set(step.time);
            session.onMode(step.mode);
        }
        clock.set(c.now);
        EXPECT_EQ(session.standing(), c.standing);
        EXPECT_EQ(session.standingLine(), c.standing.text);
    }
    std::filesystem::remove_all(directory);
    // Without talks there is no standing.
    ManualClock clock;
    const ProgrammeSession empty(Programme({}), SessionLog(directory, "Hall 1", "2026-12-15"),
                                 clock);
    EXPECT_EQ(empty.standing(), std::nullopt);
}

// The run as the home state makes it: a phase of N seconds counts down for N ticks,
// shows 00:00, and the next tick (the switch tick) rings and starts the next phase.
// The log gives each phase its counted length, never the switch tick's second more.
TEST(ProgrammeSession, LoggedPhasesHaveTheirCountedLengths) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("tockwell-phase-lengths-" + std::to_string(::getpid()));
    const struct {
        const char* name;
        int talkMinutes;
        int discussionMinutes;
        Seconds overtime;  // the overtime count at the stop
    } cases[] = {
        {"one-minute phases", 1, 1, 0s},
        {"a talk of no minutes", 0, 3, 5s},
        {"no discussion: from the talk straight to overtime", 1, 0, 2s},
        {"several minutes with overtime", 20, 5, 75s},
        {"an hour", 60, 15, 1s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(directory);
        ManualClock clock;
        ProgrammeSession session(Programme({makeTalk("one", "2026-12-15T10:00:00+01:00", 90)}),
                                 SessionLog(directory, "Hall 1", "2026-12-15"), clock);
        session.programme().setKeepSlotEnd(false);
        ASSERT_TRUE(session.programme().setProfile(0, Profile(c.talkMinutes, c.discussionMinutes)));

        clock.set("10:00:00");
        session.onMode(ModeRegister::TALK);
        clock.advance(Seconds(c.talkMinutes * 60 + 1));  // the talk's switch tick
        const std::int64_t discussion = session.discussionSeconds();
        EXPECT_EQ(discussion, c.discussionMinutes * 60);
        if (discussion > 0) {
            session.onMode(ModeRegister::DISCUSSION);
            clock.advance(Seconds(discussion + 1));  // the discussion's switch tick
        }
        session.onMode(ModeRegister::OVERTIME);
        clock.advance(c.overtime);
        const Instant pressed = clock.now();
        ASSERT_EQ(session.onMode(ModeRegister::IDLE), std::nullopt);

        ASSERT_EQ(session.log().rows().size(), 1u);
        const SessionLogRow& row = session.log().rows()[0];
        EXPECT_EQ(row.actualStart, at("2026-12-15T10:00:00+01:00"));
        ASSERT_TRUE(row.talkEnd && row.discussionEnd);
        EXPECT_EQ(*row.talkEnd - row.actualStart, Seconds(c.talkMinutes * 60));
        EXPECT_EQ(*row.discussionEnd - *row.talkEnd, Seconds(c.discussionMinutes * 60));
        EXPECT_EQ(row.stop, pressed);
        EXPECT_EQ(row.overtime, c.overtime);
    }
    std::filesystem::remove_all(directory);
}

// Stops before a phase ran out, and minutes given back in overtime: no switch tick is
// left out where none happened.
TEST(ProgrammeSession, StopsAndTimeGivenBackKeepTheClocksTime) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("tockwell-phase-stops-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    ManualClock clock;
    ProgrammeSession session(Programme({makeTalk("one", "2026-12-15T10:00:00+01:00", 90),
                                        makeTalk("two", "2026-12-15T11:30:00+01:00", 90)}),
                             SessionLog(directory, "Hall 1", "2026-12-15"), clock);
    session.programme().setKeepSlotEnd(false);
    ASSERT_TRUE(session.programme().setProfile(0, Profile(1, 1)));

    // Stopped 30 s into the talk.
    clock.set("10:00:00");
    session.onMode(ModeRegister::TALK);
    clock.advance(30s);
    session.onMode(ModeRegister::IDLE);
    EXPECT_EQ(session.log().rows().back().stop, at("2026-12-15T10:00:30+01:00"));
    EXPECT_EQ(session.log().rows().back().talkEnd, std::nullopt);

    // Run again: into overtime, a minute given back as discussion, overtime again.
    ASSERT_TRUE(session.programme().makeCurrent(0));
    clock.set("10:10:00");
    session.onMode(ModeRegister::TALK);
    clock.advance(61s);
    session.discussionSeconds();
    session.onMode(ModeRegister::DISCUSSION);
    clock.advance(61s);
    session.onMode(ModeRegister::OVERTIME);
    clock.advance(10s);
    session.onMode(ModeRegister::DISCUSSION);  // +1 min: no switch tick
    clock.advance(61s);
    session.onMode(ModeRegister::OVERTIME);
    clock.advance(4s);
    session.onMode(ModeRegister::IDLE);
    const SessionLogRow& row = session.log().rows().back();
    EXPECT_EQ(row.talkEnd, at("2026-12-15T10:11:00+01:00"));
    EXPECT_EQ(row.discussionEnd, at("2026-12-15T10:12:00+01:00"));
    // 10 s, a minute of discussion given back, 4 s: the counted seconds since the end.
    EXPECT_EQ(row.overtime, 74s);
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace tockwell::programme::testing
