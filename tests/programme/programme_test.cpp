// SPDX-License-Identifier: MIT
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
    return {
        makeTalk("c", "2026-12-15T11:30:00+01:00", 30),
        makeTalk("a", "2026-12-15T10:00:00+01:00", 30),
        makeTalk("b", "2026-12-15T10:30:00+01:00", 30),
    };
}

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

    for (const char* expectedNext : {"b", "c"}) {
        programme.runStarted(at("2026-12-15T10:00:00+01:00"));
        ASSERT_TRUE(programme.runStopped(at("2026-12-15T10:10:00+01:00")));
        EXPECT_EQ(programme.current()->guid, expectedNext);
        EXPECT_FALSE(programme.running());
    }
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
    EXPECT_FALSE(programme.selectPrevious());
    EXPECT_TRUE(programme.selectNext());
    EXPECT_TRUE(programme.makeCurrent(2));
    EXPECT_FALSE(programme.selectNext());
    EXPECT_FALSE(programme.makeCurrent(3));
    EXPECT_EQ(programme.currentIndex(), 2u);

    programme.makeCurrent(0);
    programme.runStarted(at("2026-12-15T10:00:00+01:00"));
    EXPECT_FALSE(programme.makeCurrent(1));
    EXPECT_FALSE(programme.selectNext());
    EXPECT_FALSE(programme.setProfile(0, Profile(10, 2)));
    EXPECT_TRUE(programme.setProfile(1, Profile(10, 2)));
    EXPECT_EQ(programme.profile(1), Profile(10, 2));
    EXPECT_EQ(programme.currentIndex(), 0u);
}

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
        Programme programme(morning());
        programme.setKeepSlotEnd(c.keepSlotEnd);
        const std::string day = "2026-12-15T";
        programme.runStarted(at(day + c.start + "+01:00"));
        EXPECT_EQ(programme.talkEnded(at(day + c.talkEnd + "+01:00")), Seconds(c.discussion));
    }
}

TEST(Programme, CountdownToTheCurrentStart) {
    Programme programme(morning());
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
    EXPECT_EQ(programme.projectedEnd(t("09:00:00")), t("12:00:00"));

    programme.runStarted(t("10:10:00"));
    EXPECT_EQ(programme.projectedEnd(t("10:10:00")), t("12:00:00"));
    programme.setKeepSlotEnd(false);
    // "a" ends 10:40, "b" 10:40-11:10, "c" on time.
    EXPECT_EQ(programme.projectedEnd(t("10:10:00")), t("12:00:00"));
    programme.setKeepSlotEnd(true);

    // "a" overruns into overtime and is not stopped by 11:40; "b" then starts at 11:40
    // and, its slot long gone, loses its discussion: 11:40-12:04. "c" does the same:
    // 12:04-12:28.
    programme.talkEnded(t("10:34:00"));
    programme.discussionEnded(t("10:34:00"));
    const Instant projected = *programme.projectedEnd(t("11:40:00"));
    EXPECT_EQ(projected, t("12:28:00"));
    EXPECT_EQ(sessionStandingText(projected, *programme.scheduledEnd()), "28 min behind");

    programme.runStopped(t("11:40:00"));
    EXPECT_EQ(programme.projectedEnd(t("11:40:00")), t("12:28:00"));
}

TEST(Programme, StandingTexts) {
    const Instant end = at("2026-12-15T12:00:00Z");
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
    programme.talkEnded(t("10:25:00"));
    programme.discussionEnded(t("10:30:00"));
    const auto a = programme.runStopped(t("10:32:00"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->key, "a");
    EXPECT_EQ(a->scheduledStart, t("10:00:00"));
    EXPECT_EQ(a->scheduledLength, 30min);
    EXPECT_EQ(a->actualStart, t("10:01:00"));
    EXPECT_EQ(a->talkEnd, t("10:25:00"));
    EXPECT_EQ(a->discussionEnd, t("10:30:00"));
    EXPECT_EQ(a->stop, t("10:32:00"));
    EXPECT_EQ(a->overtime, 2min);
    EXPECT_TRUE(programme.finished(0));

    // "b": stopped during its talk.
    programme.runStarted(t("10:33:00"));
    const auto b = programme.runStopped(t("10:50:00"));
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->talkEnd);
    EXPECT_FALSE(b->discussionEnd);
    EXPECT_EQ(b->overtime, 0s);

    // "a" again: a new record replaces the old one.
    programme.makeCurrent(0);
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
    programme.setProfile(2, Profile(20, 5));
    ASSERT_EQ(programme.current()->guid, "b");

    // The reload moves "b" by half an hour and adds "a2" before it.
    std::vector<Talk> reloaded = morning();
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
    without.erase(without.begin() + 2);
    EXPECT_FALSE(programme.replaceTalks(without));
    EXPECT_EQ(programme.size(), 4u);

    // Idle, a vanished current talk gives way to the next one that starts later.
    programme.runStopped(t("11:40:00"));
    ASSERT_NE(programme.current(), nullptr);
    ASSERT_EQ(programme.current()->guid, "c");
    std::vector<Talk> noC = morning();
    noC.erase(noC.begin());
    noC.push_back(makeTalk("d", "2026-12-15T12:00:00+01:00", 30));
    ASSERT_TRUE(programme.replaceTalks(noC));
    EXPECT_EQ(programme.current()->guid, "d");
}

}  // namespace
}  // namespace tockwell::programme::testing
