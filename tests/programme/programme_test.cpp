// SPDX-License-Identifier: MIT
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "programme/programme.h"
#include "programme/time_text.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

using namespace std::chrono_literals;

// Three 30-minute slots (24+6 each) from 10:00, with a break from 11:00 to 11:30.
std::vector<Talk> morning() {
    // "c" stands at index 0, "a" at 1 and "b" at 2, so the vector is not in start order. Tests
    // that edit this raw vector by index count this way: erase(begin() + 1) takes out "a" and
    // erase(begin() + 2) takes out "b". A Programme built from it counts in start order instead:
    // "a" 0, "b" 1, "c" 2. Reordering these lines would make those edits hit other talks.
    return {
        makeTalk("c", "2026-12-15T11:30:00+01:00", 30),
        makeTalk("a", "2026-12-15T10:00:00+01:00", 30),
        makeTalk("b", "2026-12-15T10:30:00+01:00", 30),
    };
}

// Reads the guids in the programme's own order, so one comparison checks both which talks are
// there and how they are sorted.
std::vector<std::string> guids(const Programme& programme) {
    std::vector<std::string> result;
    for (const Talk& talk : programme.talks()) result.push_back(talk.guid);
    return result;
}

TEST(Programme, SortsByStartAndAdvancesOnEachStop) {
    Programme programme(morning());
    EXPECT_THAT(guids(programme), ::testing::ElementsAre("a", "b", "c"));
    ASSERT_EQ(programme.current()->guid, "a");
    EXPECT_EQ(programme.next()->guid, "b");

    // The first round stops "a" and the second stops "b". Both use the same clock times, although
    // the slot of "b" starts at 10:30, so what moves the current talk on is its place in the list
    // and not the time of day.
    for (const char* expectedNext : {"b", "c"}) {
        programme.runStarted(at("2026-12-15T10:00:00+01:00"));
        ASSERT_TRUE(programme.runStopped(at("2026-12-15T10:10:00+01:00")));
        EXPECT_EQ(programme.current()->guid, expectedNext);
        EXPECT_FALSE(programme.running());
    }
    // This run is of "c", the last talk. Its stop leaves no talk to advance to, so current() and
    // next() both give null instead of staying on "c".
    programme.runStarted(at("2026-12-15T11:30:00+01:00"));
    programme.runStopped(at("2026-12-15T12:00:00+01:00"));
    EXPECT_EQ(programme.current(), nullptr);
    EXPECT_EQ(programme.next(), nullptr);
    // A stop with no run under way changes nothing.
    EXPECT_FALSE(programme.runStopped(at("2026-12-15T12:01:00+01:00")));
    // Going back from the end brings the last talk back.
    EXPECT_TRUE(programme.selectPrevious());
    EXPECT_EQ(programme.current()->guid, "c");
}

TEST(Programme, ChoosingTheCurrentTalkOnlyWhileIdle) {
    Programme programme(morning());
    // At index 0 there is nothing to go back to, so the call returns false. selectNext() then goes
    // to 1 and makeCurrent(2) to the last talk. From there selectNext() is refused: unlike a stop,
    // it cannot step past the end.
    EXPECT_FALSE(programme.selectPrevious());
    EXPECT_TRUE(programme.selectNext());
    EXPECT_TRUE(programme.makeCurrent(2));
    EXPECT_FALSE(programme.selectNext());
    // Index 3 equals the number of talks and is the first one out of range. The refusal leaves the
    // current index at 2.
    EXPECT_FALSE(programme.makeCurrent(3));
    EXPECT_EQ(programme.currentIndex(), 2u);

    programme.makeCurrent(0);
    programme.runStarted(at("2026-12-15T10:00:00+01:00"));
    // With "a" under way both ways of changing the current talk are refused, and so is a new
    // profile for index 0, the running talk. A new profile for "b" at index 1, which is not
    // running, is still accepted.
    EXPECT_FALSE(programme.makeCurrent(1));
    EXPECT_FALSE(programme.selectNext());
    EXPECT_FALSE(programme.setProfile(0, Profile(10, 2)));
    EXPECT_TRUE(programme.setProfile(1, Profile(10, 2)));
    EXPECT_EQ(programme.profile(1), Profile(10, 2));
    EXPECT_EQ(programme.currentIndex(), 0u);
}

// talkEnded() returns the discussion that is left: the planned 6 minutes or the time up to the
// slot's end, whichever is shorter, and not less than zero. A talk ending at 10:26 leaves 10:30 -
// 10:26 = 4 minutes, or 240 seconds. One ending at 10:32 would leave minus 2, so it gets 0. One
// ending at 10:19 has 11 minutes to the slot's end but keeps its 6. With the switch off the result
// is 6 minutes even at 10:32.
TEST(Programme, KeepTheSlotsEnd) {
    // Talk "a": slot 10:00-10:30, profile 24+6.
    const struct {
        const char* what;
        const char* start;
        const char* talkEnd;
        bool keepSlotEnd;
        long long discussion;
    } cases[] = {
        {"on time", "10:00:00", "10:24:00", true, 360},
        {"talk ran over by two minutes", "10:00:00", "10:26:00", true, 240},
        {"started three minutes late", "10:03:00", "10:27:00", true, 180},
        {"late and over: ends at the slot's end", "10:05:00", "10:30:00", true, 0},
        {"nothing left: straight to overtime", "10:08:00", "10:32:00", true, 0},
        {"early start keeps the planned discussion", "09:55:00", "10:19:00", true, 360},
        {"switched off: the profile's discussion", "10:08:00", "10:32:00", false, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new programme for each case keeps the run and the switch of one case out of the next.
        Programme programme(morning());
        programme.setKeepSlotEnd(c.keepSlotEnd);
        // This has to be a std::string so that the + below joins text; two const char* operands
        // cannot be added.
        const std::string day = "2026-12-15T";
        programme.runStarted(at(day + c.start + "+01:00"));
        EXPECT_EQ(programme.talkEnded(at(day + c.talkEnd + "+01:00")), Seconds(c.discussion));
    }
}

TEST(Programme, CountdownToTheCurrentStart) {
    Programme programme(morning());
    // No run is started here, so the clock is all that differs between the cases. At 08:59:59 one
    // hour and one second remain, and the text drops the second. Both at the start and 59 seconds
    // after it the text is "starts now". At 10:04:10 the talk is 4 minutes 10 seconds late, and
    // whole minutes are shown.
    const struct {
        const char* now;
        const char* text;
    } cases[] = {
        {"09:57:30", "starts in 2:30"}, {"08:59:59", "starts in 1 h 00 min"},
        {"09:59:59", "starts in 0:01"}, {"10:00:00", "starts now"},
        {"10:00:59", "starts now"},     {"10:04:10", "4 min late"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        const Instant now = at(std::string("2026-12-15T") + c.now + "+01:00");
        // This asks whether there is a countdown, not whether time is left: it must hold at
        // 10:00:00 with zero left, and also at 10:04:10, after the start.
        ASSERT_TRUE(programme.untilCurrentStart(now));
        const Talk& talk = *programme.current();
        EXPECT_EQ(startCountdownText(talk.start, talk.utcOffset, now), c.text);
    }
}

TEST(Programme, ProjectedEndAgainstTheScheduledEnd) {
    // Scheduled end: 12:00. With keep-the-slot's-end, "a" and "b" absorb their delay;
    // without it the delay carries over and the break absorbs what it can.
    const auto t = [](const char* time) {
        return at(std::string("2026-12-15T") + time + "+01:00");
    };
    Programme programme(morning());
    EXPECT_EQ(programme.scheduledEnd(), t("12:00:00"));
    // Nothing has run and the clock is before the first start, so the talks are taken to keep
    // their slots and the projection equals the scheduled end.
    EXPECT_EQ(programme.projectedEnd(t("09:00:00")), t("12:00:00"));

    programme.runStarted(t("10:10:00"));
    // "a" started ten minutes late: its 24 minutes end at 10:34, past its slot, so no discussion
    // is left. "b" then talks from 10:34 to 10:58 and has 2 minutes of discussion up to 11:00. "c"
    // starts on time after the break.
    EXPECT_EQ(programme.projectedEnd(t("10:10:00")), t("12:00:00"));
    programme.setKeepSlotEnd(false);
    // "a" ends 10:40, "b" 10:40-11:10, "c" on time.
    EXPECT_EQ(programme.projectedEnd(t("10:10:00")), t("12:00:00"));
    programme.setKeepSlotEnd(true);

    // "a" overruns into overtime and is not stopped by 11:40; "b" then starts at 11:40
    // and, its slot long gone, loses its discussion: 11:40-12:04. "c" does the same:
    // 12:04-12:28.
    programme.talkEnded(t("10:34:00"));
    // The talk ended four minutes after the slot's end, so its discussion has no length and ends
    // at the same instant. From here "a" is in overtime until it is stopped.
    programme.discussionEnded(t("10:34:00"));
    const Instant projected = *programme.projectedEnd(t("11:40:00"));
    EXPECT_EQ(projected, t("12:28:00"));
    EXPECT_EQ(sessionStandingText(projected, *programme.scheduledEnd()), "28 min behind");

    programme.runStopped(t("11:40:00"));
    // The stop makes "b" current and idle. Its own start has passed, so the projection lets it
    // begin at 11:40, and the sum is the same as before the stop: 11:40 + 24 + 24 minutes = 12:28.
    EXPECT_EQ(programme.projectedEnd(t("11:40:00")), t("12:28:00"));
}

TEST(Programme, StandingTexts) {
    const Instant end = at("2026-12-15T12:00:00Z");
    // The difference is projected end minus scheduled end in whole minutes: later is behind,
    // earlier is ahead. 59 seconds do not make a minute, so that session still counts as on time.
    EXPECT_EQ(sessionStandingText(end + 6min, end), "6 min behind");
    EXPECT_EQ(sessionStandingText(end + 59s, end), "on time");
    EXPECT_EQ(sessionStandingText(end - 2min, end), "2 min ahead");
}

TEST(Programme, LogRowOfEachWayARunEnds) {
    const auto t = [](const char* time) {
        return at(std::string("2026-12-15T") + time + "+01:00");
    };
    Programme programme(morning());
    // "a": through discussion into two minutes of overtime.
    programme.runStarted(t("10:01:00"));
    // Started at 10:01, the 24 minutes of "a" end at 10:25. A new programme keeps the slot's end
    // unless told otherwise, so 5 of the 6 minutes of discussion remain, up to 10:30. Overtime
    // counts from there to the stop: 10:32 - 10:30 = 2 minutes.
    programme.talkEnded(t("10:25:00"));
    programme.discussionEnded(t("10:30:00"));
    const auto a = programme.runStopped(t("10:32:00"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->key, "a");
    EXPECT_EQ(a->scheduledStart, t("10:00:00"));
    // This is the whole slot, talk and discussion together, and not the 24 minutes of the talk.
    EXPECT_EQ(a->scheduledLength, 30min);
    EXPECT_EQ(a->actualStart, t("10:01:00"));
    EXPECT_EQ(a->talkEnd, t("10:25:00"));
    EXPECT_EQ(a->discussionEnd, t("10:30:00"));
    EXPECT_EQ(a->stop, t("10:32:00"));
    EXPECT_EQ(a->overtime, 2min);
    EXPECT_TRUE(programme.finished(0));

    // "b": stopped during its talk.
    programme.runStarted(t("10:33:00"));
    // Stopped 17 minutes into a 24-minute talk, "b" reached neither its discussion nor overtime.
    // The row leaves those times empty instead of filling in the stop time.
    const auto b = programme.runStopped(t("10:50:00"));
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->talkEnd);
    EXPECT_FALSE(b->discussionEnd);
    EXPECT_EQ(b->overtime, 0s);

    // "a" again: a new record replaces the old one.
    programme.makeCurrent(0);
    // The start replaces the record, not the stop: the old stop time of 10:32 is gone before this
    // run ends. After the stop of "b" the current talk was "c", so "a" has to be selected first.
    programme.runStarted(t("11:00:00"));
    EXPECT_FALSE(programme.record(0).stop);
    EXPECT_EQ(programme.record(0).actualStart, t("11:00:00"));
}

TEST(Programme, ReloadKeepsTheCurrentTalkAndRecordsByKey) {
    const auto t = [](const char* time) {
        return at(std::string("2026-12-15T") + time + "+01:00");
    };
    Programme programme(morning());
    programme.runStarted(t("10:00:00"));
    programme.runStopped(t("10:30:00"));
    // Index 2 is "c", which the reload pushes to index 3. Finding 20+5 there afterwards shows that
    // a profile belongs to the talk's key and not to its position.
    programme.setProfile(2, Profile(20, 5));
    ASSERT_EQ(programme.current()->guid, "b");

    // The reload moves "b" by half an hour and adds "a2" before it.
    std::vector<Talk> reloaded = morning();
    // Index 2 of the raw vector is "b", which goes from 10:30 to 11:00. The new "a2" takes the
    // 10:30 start, so the current talk must move from index 1 to 2 to remain "b".
    reloaded[2].start += 30min;
    reloaded.push_back(makeTalk("a2", "2026-12-15T10:30:00+01:00", 30));
    ASSERT_TRUE(programme.replaceTalks(reloaded));
    EXPECT_THAT(guids(programme), ::testing::ElementsAre("a", "a2", "b", "c"));
    EXPECT_EQ(programme.current()->guid, "b");
    EXPECT_TRUE(programme.finished(0));
    EXPECT_EQ(programme.profile(3), Profile(20, 5));

    // A run under way whose talk is gone refuses the reload and keeps everything.
    programme.runStarted(t("11:30:00"));
    std::vector<Talk> without = morning();
    // This takes out "b", the talk now running. replaceTalks() then refuses the whole list, so the
    // programme still has its 4 talks.
    without.erase(without.begin() + 2);
    EXPECT_FALSE(programme.replaceTalks(without));
    EXPECT_EQ(programme.size(), 4u);

    // Idle, a vanished current talk gives way to the next one that starts later.
    programme.runStopped(t("11:40:00"));
    ASSERT_NE(programme.current(), nullptr);
    ASSERT_EQ(programme.current()->guid, "c");
    std::vector<Talk> noC = morning();
    // The first entry of the raw vector is "c", current since the stop. Its start was 11:30, so
    // its place goes to "d" at 12:00 and not to "a" or "b", which start earlier.
    noC.erase(noC.begin());
    noC.push_back(makeTalk("d", "2026-12-15T12:00:00+01:00", 30));
    ASSERT_TRUE(programme.replaceTalks(noC));
    EXPECT_EQ(programme.current()->guid, "d");
}

// A new version of the schedule arrives while talk "a" (10:00-10:30, 24+6) is under
// way; its changes wait for its stop, the other talks take theirs at once.
TEST(Programme, ANewVersionWhileATalkRuns) {
    const auto t = [](const char* time) {
        return at(std::string("2026-12-15T") + time + "+01:00");
    };
    // The guid must be in the vector, because the result of find_if is dereferenced as it is.
    // Returning a reference lets a case edit the talk in place.
    const auto talkOf = [](std::vector<Talk>& talks, const char* guid) -> Talk& {
        return *std::find_if(talks.begin(), talks.end(),
                             [&](const Talk& talk) { return talk.guid == guid; });
    };
    const struct {
        const char* what;
        std::function<void(std::vector<Talk>&)> edit;
        std::vector<std::string> afterStop;  // the programme's talks
        const char* currentAfterStop;
        // "a" once stopped: its start, minutes and profile; unused when it is gone.
        const char* aStart;
        int aMinutes;
        // For talks without minutes set by hand the expected profiles keep the proportion of 24+6:
        // a slot of 45 minutes gives 36+9 and one of 20 gives 16+4.
        Profile aProfile;
    } cases[] = {
        {"moved and longer",
         [&](std::vector<Talk>& v) {
             // At 10:15 "a" still starts before "b" at 10:30, so the order stays the same even
             // though the two slots now overlap.
             talkOf(v, "a").start = t("10:15:00");
             talkOf(v, "a").length = 45min;
         },
         {"a", "b", "c"},
         "b",
         "10:15:00",
         45,
         Profile(36, 9)},
        {"shortened",
         [&](std::vector<Talk>& v) { talkOf(v, "a").length = 20min; },
         {"a", "b", "c"},
         "b",
         "10:00:00",
         20,
         Profile(16, 4)},
        {"retitled",
         [&](std::vector<Talk>& v) { talkOf(v, "a").title = "Renamed"; },
         {"a", "b", "c"},
         "b",
         "10:00:00",
         30,
         Profile(24, 6)},
        {"moved after the next talk: the next talk is still the next",
         [&](std::vector<Talk>& v) { talkOf(v, "a").start = t("12:00:00"); },
         {"b", "c", "a"},
         "b",
         "12:00:00",
         30,
         Profile(24, 6)},
        {"cancelled",
         [&](std::vector<Talk>& v) { talkOf(v, "a").cancelled = true; },
         {"b", "c"},
         "b",
         "",
         0,
         Profile(0, 0)},
        {"gone (moved to another room)",
         [&](std::vector<Talk>& v) { v.erase(v.begin() + 1); },
         {"b", "c"},
         "b",
         "",
         0,
         Profile(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Programme programme(morning());
        programme.runStarted(t("10:02:00"));
        std::vector<Talk> newVersion = morning();
        // Beside it, "b" grows to 45 minutes: it is to come, so it takes them now.
        talkOf(newVersion, "b").length = 45min;
        c.edit(newVersion);
        programme.takeNewVersion(newVersion);

        // Under the speaker's feet nothing moves.
        ASSERT_TRUE(programme.running());
        ASSERT_EQ(programme.current()->guid, "a");
        EXPECT_TRUE(programme.changeWaitsForStop());
        EXPECT_EQ(programme.current()->start, t("10:00:00"));
        EXPECT_EQ(programme.current()->length, 30min);
        EXPECT_EQ(programme.current()->title, "Talk a");
        EXPECT_EQ(programme.profile(programme.currentIndex()), Profile(24, 6));
        // Started at 10:02, the talk ends its 24 minutes at 10:26, and the old slot leaves 4
        // minutes up to 10:30. Using the new slot too early would show here: in the "shortened"
        // case it ends at 10:20 and would leave no discussion.
        EXPECT_EQ(programme.talkEnded(t("10:26:00")), 4min);
        EXPECT_EQ(programme.record(programme.currentIndex()).actualStart, t("10:02:00"));
        const auto b = std::find_if(programme.talks().begin(), programme.talks().end(),
                                    [](const Talk& talk) { return talk.guid == "b"; });
        // profile() takes an index, so the position of "b" is worked out from the iterator. The
        // 36+9 shows that its 45 minutes were applied while "a" is still running.
        EXPECT_EQ(programme.profile(b - programme.talks().begin()), Profile(36, 9));

        // The log row is of the talk as it ran.
        const auto row = programme.runStopped(t("10:31:00"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->key, "a");
        EXPECT_EQ(row->title, "Talk a");
        EXPECT_EQ(row->scheduledStart, t("10:00:00"));
        EXPECT_EQ(row->scheduledLength, 30min);

        EXPECT_FALSE(programme.changeWaitsForStop());
        // A talk cancelled or dropped while it runs leaves the list at its stop. A talk already
        // finished when a new version drops it stays instead, as ANewVersionWhileIdle expects.
        EXPECT_EQ(guids(programme), c.afterStop);
        ASSERT_NE(programme.current(), nullptr);
        // "b" follows in every case, even where "a" lands behind "c" at 12:00. Advancing from that
        // new place would find no talk after it, so the next talk must come from the order in
        // which "a" ran.
        EXPECT_EQ(programme.current()->guid, c.currentAfterStop);
        // Where "a" is gone no talk gets past the guid check, so the empty aStart is not parsed
        // and talkOf() is not asked for a missing talk.
        for (std::size_t i = 0; i < programme.size(); ++i) {
            if (programme.talk(i).guid != "a") continue;
            EXPECT_EQ(programme.talk(i).start, t(c.aStart));
            EXPECT_EQ(programme.talk(i).length, Seconds(c.aMinutes * 60));
            EXPECT_EQ(programme.profile(i), c.aProfile);
            EXPECT_EQ(programme.talk(i).title, talkOf(newVersion, "a").title);
            EXPECT_TRUE(programme.finished(i));
        }
    }
}

// Talks without a guid are known by start and title; moved, they are still the same
// talk: the chair's minutes, the record and the talk under way follow them.
TEST(Programme, ANewVersionOfTalksWithoutAGuid) {
    const auto t = [](const char* time) {
        return at(std::string("2026-12-15T") + time + "+01:00");
    };
    // Both delays count in minutes from the first slots, not from the last version taken:
    // handWritten(10, 20) puts "Clocks" at 10:50. "Bells" stays at 11:00.
    const auto handWritten = [&](int welcomeDelay, int clocksDelay) {
        std::vector<Talk> talks = {makeTalk("", "2026-12-15T10:00:00+01:00", 30, "Welcome"),
                                   makeTalk("", "2026-12-15T10:30:00+01:00", 30, "Clocks"),
                                   makeTalk("", "2026-12-15T11:00:00+01:00", 30, "Bells")};
        talks[0].start += std::chrono::minutes(welcomeDelay);
        talks[1].start += std::chrono::minutes(clocksDelay);
        return talks;
    };
    const auto titles = [](const Programme& programme) {
        std::vector<std::string> result;
        for (const Talk& talk : programme.talks()) result.push_back(talk.title);
        return result;
    };

    Programme programme(handWritten(0, 0));
    programme.setProfile(1, Profile(20, 5));
    programme.runStarted(t("10:00:00"));
    programme.takeNewVersion(handWritten(10, 10));
    // The start is part of the key, and in the new version "Welcome" starts at 10:10 instead of
    // 10:00. Matching by key alone would list it twice, once as the running talk and once as a new
    // one.
    EXPECT_THAT(titles(programme), ::testing::ElementsAre("Welcome", "Clocks", "Bells"));
    EXPECT_EQ(programme.talk(0).start, t("10:00:00"));
    // "Clocks" is not running, so it takes 10:40 at once. Its key changes with the start, yet the
    // 20+5 and the mark that it was set by hand must follow it.
    EXPECT_EQ(programme.talk(1).start, t("10:40:00"));
    EXPECT_EQ(programme.profile(1), Profile(20, 5));
    EXPECT_TRUE(programme.profileSetByHand(1));

    // Stopped, "Welcome" takes its new start and is not listed twice; "Clocks" is next.
    ASSERT_TRUE(programme.runStopped(t("10:30:00")));
    EXPECT_THAT(titles(programme), ::testing::ElementsAre("Welcome", "Clocks", "Bells"));
    EXPECT_EQ(programme.talk(0).start, t("10:10:00"));
    EXPECT_TRUE(programme.finished(0));
    EXPECT_EQ(programme.current()->title, "Clocks");

    // Idle, the current talk moved again stays current, with the chair's minutes.
    programme.takeNewVersion(handWritten(10, 20));
    EXPECT_EQ(programme.current()->title, "Clocks");
    EXPECT_EQ(programme.current()->start, t("10:50:00"));
    EXPECT_EQ(programme.profile(programme.currentIndex()), Profile(20, 5));
    EXPECT_TRUE(programme.finished(0));
}

TEST(Programme, ANewVersionWhileIdle) {
    const auto t = [](const char* time) {
        return at(std::string("2026-12-15T") + time + "+01:00");
    };
    const auto talkOf = [](std::vector<Talk>& talks, const char* guid) -> Talk& {
        return *std::find_if(talks.begin(), talks.end(),
                             [&](const Talk& talk) { return talk.guid == guid; });
    };
    // A guid that is not found gives size(), which is no valid index, so profileOf must name a
    // talk that is still in the programme after the edit.
    const auto indexOf = [](const Programme& programme, const std::string& guid) {
        for (std::size_t i = 0; i < programme.size(); ++i) {
            if (programme.talk(i).guid == guid) return i;
        }
        return programme.size();
    };
    const struct {
        const char* what;
        std::function<void(Programme&)> before;  // from "a" current, nothing run
        std::function<void(std::vector<Talk>&)> edit;
        std::vector<std::string> talks;
        const char* current;  // empty: none
        const char* profileOf;
        Profile profile;
        std::vector<std::string> finished;
    } cases[] = {
        {"a talk to come takes its new slot's profile",
         [](Programme&) {},
         [&](std::vector<Talk>& v) { talkOf(v, "b").length = 45min; },
         {"a", "b", "c"},
         "a",
         "b",
         Profile(36, 9),
         {}},
        {"minutes the schedule gives are taken",
         [](Programme&) {},
         [&](std::vector<Talk>& v) { talkOf(v, "b").givenProfile = Profile(20, 10); },
         {"a", "b", "c"},
         "a",
         "b",
         Profile(20, 10),
         {}},
        {"the chair's minutes stay, the new slot is taken",
         [](Programme& p) { p.setProfile(1, Profile(20, 5)); },
         [&](std::vector<Talk>& v) {
             // A slot of 45 minutes would give 36+9 to a talk whose minutes follow its slot. The
             // 20+5 set by hand beforehand wins, while the new start and length are taken.
             talkOf(v, "b").length = 45min;
             talkOf(v, "b").start = t("10:45:00");
         },
         {"a", "b", "c"},
         "a",
         "b",
         Profile(20, 5),
         {}},
        {"the current talk stays current where it moved",
         [](Programme&) {},
         [&](std::vector<Talk>& v) { talkOf(v, "a").start = t("12:30:00"); },
         {"b", "c", "a"},
         "a",
         "a",
         Profile(24, 6),
         {}},
        {"the current talk gone: the next by start",
         [&](Programme& p) {
             // Stopping "a" makes "b" current, and the edit then cancels "b". The current place
             // passes on to "c", not back to the finished "a".
             p.runStarted(t("10:00:00"));
             p.runStopped(t("10:30:00"));
         },
         [&](std::vector<Talk>& v) { talkOf(v, "b").cancelled = true; },
         {"a", "c"},
         "c",
         "c",
         Profile(24, 6),
         {"a"}},
        {"a cancelled talk is no talk of the programme",
         [](Programme&) {},
         [&](std::vector<Talk>& v) { talkOf(v, "c").cancelled = true; },
         {"a", "b"},
         "a",
         "b",
         Profile(24, 6),
         {}},
        {"a finished talk the new version dropped stays with its record",
         [&](Programme& p) {
             // The edit erases index 1 of the raw vector, which is "a", so the finished talk is
             // the one that the new version no longer has.
             p.runStarted(t("10:00:00"));
             p.runStopped(t("10:30:00"));
         },
         [&](std::vector<Talk>& v) { v.erase(v.begin() + 1); },
         {"a", "b", "c"},
         "b",
         "a",
         Profile(24, 6),
         {"a"}},
        {"all done: a talk added after the last is the next",
         [&](Programme& p) {
             // After three runs there is no current talk. Adding "d" at 12:00 has to give the
             // programme one again, without touching the three finished records.
             for (const char* start : {"10:00:00", "10:30:00", "11:30:00"}) {
                 p.runStarted(t(start));
                 p.runStopped(t(start) + 20min);
             }
         },
         [&](std::vector<Talk>& v) { v.push_back(makeTalk("d", "2026-12-15T12:00:00+01:00", 30)); },
         {"a", "b", "c", "d"},
         "d",
         "d",
         Profile(24, 6),
         {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Programme programme(morning());
        c.before(programme);
        std::vector<Talk> newVersion = morning();
        c.edit(newVersion);
        programme.takeNewVersion(newVersion);
        EXPECT_FALSE(programme.changeWaitsForStop());
        EXPECT_EQ(guids(programme), c.talks);
        ASSERT_NE(programme.current(), nullptr);
        EXPECT_EQ(programme.current()->guid, c.current);
        EXPECT_EQ(programme.profile(indexOf(programme, c.profileOf)), c.profile);
        std::vector<std::string> finished;
        for (std::size_t i = 0; i < programme.size(); ++i) {
            if (programme.finished(i)) finished.push_back(programme.talk(i).guid);
        }
        EXPECT_EQ(finished, c.finished);
    }

    // The chair's minutes also outlast a talk under way whose new version waited.
    Programme programme(morning());
    // The slot stays at 30 minutes although 10+10 adds up to 20, so the profile need not fill the
    // slot.
    programme.setProfile(0, Profile(10, 10));
    programme.runStarted(t("10:00:00"));
    std::vector<Talk> longer = morning();
    talkOf(longer, "a").length = 45min;
    programme.takeNewVersion(longer);
    programme.runStopped(t("10:20:00"));
    // The stop brings in the waiting 45 minutes, which would make 36+9 for a profile that follows
    // its slot. Length and profile are checked apart because the first must change and the second
    // must not.
    EXPECT_EQ(programme.talk(0).length, 45min);
    EXPECT_EQ(programme.profile(0), Profile(10, 10));
    EXPECT_TRUE(programme.profileSetByHand(0));
}

}  // namespace
}  // namespace tockwell::programme::testing
