// SPDX-License-Identifier: MIT
// The sign beside the door: what it says of the room's talks, the run and the day's
// schedule changes at a given time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programme/door_sign.h"
#include "programme/outside_text.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

using namespace std::chrono_literals;

// 10:00, 10:30 and 11:30 in UTC+1, the first with two speakers.
std::vector<Talk> morning() {
    // The slots end at 10:30, 11:00 and 12:00. The first two touch, and the gap from 11:00 to
    // 11:30 is what the cases "by the clock" between slots rely on.
    std::vector<Talk> talks{
        makeTalk("a", "2026-12-15T10:00:00+01:00", 30),
        makeTalk("b", "2026-12-15T10:30:00+01:00", 30),
        makeTalk("c", "2026-12-15T11:30:00+01:00", 30),
    };
    // The empty name in the middle must vanish when the names are joined, without leaving a second
    // comma.
    talks[0].speakers = {"Ada", "", "Grace"};
    return talks;
}

// The key ties a change to a talk of the programme. The title "Gone" differs from the "Talk b"
// form of the programme's talks, so an expected line shows whether an entry came from a change or
// from the programme. `after` carries the room for the talks moved in or out.
TalkChange change(ChangeKind kind, std::string key, const std::string& start,
                  std::string after = "") {
    return TalkChange{
        .kind = kind,
        .key = std::move(key),
        .title = "Gone",
        .before = "",
        .after = std::move(after),
        .start = at(start),
        .utcOffset = Seconds(3600),
        .note = "",
    };
}

// "10:30 Talk b (moved)": a listed talk in one line, for comparing lists.
std::string line(const DoorSignTalk& talk) {
    // The talk now has no time and is told by its status, as in "12 min left Talk a"; the talks
    // after it have a time.
    std::string text = talk.time.empty() ? talk.status : talk.time;
    text += " " + talk.title;
    if (!talk.markText.empty()) text += " (" + talk.markText + ")";
    return text;
}

std::vector<std::string> lines(const std::vector<DoorSignTalk>& talks) {
    std::vector<std::string> result;
    for (const DoorSignTalk& talk : talks) result.push_back(line(talk));
    return result;
}

// While a phase runs, the text comes from the time left and not from the start. It is rounded
// down, so 12:59 gives "12 min left", and below a full minute it says "ending". When idle, the
// start decides: 10:02:00 is exactly two minutes ahead and gives "starting", a second more gives
// "starts 10:02". Another day adds the date, another year also the year.
TEST(DoorSign, StatusOfTheTalkNow) {
    const Instant now = at("2026-12-15T10:00:00+01:00");
    const struct {
        const char* what;
        SignRun run;
        const char* start;
        const char* text;
    } cases[] = {
        {"talk phase, rounded down",
         {SignPhase::Talk, 12min + 59s},
         "2026-12-15T09:50:00+01:00",
         "12 min left"},
        {"from an hour",
         {SignPhase::Talk, 1h + 5min + 30s},
         "2026-12-15T09:50:00+01:00",
         "1 h 05 min left"},
        {"discussion, last minute",
         {SignPhase::Discussion, 59s},
         "2026-12-15T09:20:00+01:00",
         "ending"},
        {"discussion, a whole minute",
         {SignPhase::Discussion, 60s},
         "2026-12-15T09:20:00+01:00",
         "1 min left"},
        {"overtime", {SignPhase::Overtime, 0s}, "2026-12-15T09:20:00+01:00", "ending"},
        {"idle, two minutes ahead", {}, "2026-12-15T10:02:00+01:00", "starting"},
        {"idle, just over two minutes", {}, "2026-12-15T10:02:01+01:00", "starts 10:02"},
        {"idle, due", {}, "2026-12-15T10:00:00+01:00", "starting"},
        {"idle, late", {}, "2026-12-15T09:40:00+01:00", "starting"},
        {"idle, later today", {}, "2026-12-15T14:30:00+01:00", "starts 14:30"},
        {"idle, another day", {}, "2026-12-17T09:30:00+01:00", "starts Thu 17 Dec, 09:30"},
        {"idle, next year", {}, "2027-09-01T09:30:00+01:00", "starts Wed 1 Sep 2027, 09:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the start differs between the cases; key and length play no part in the expected
        // texts.
        Talk talk = makeTalk("a", c.start, 30);
        EXPECT_EQ(signStatusText(talk, c.run, now), c.text);
    }
}

TEST(DoorSign, TalkNowNextTalksAndChanges) {
    const struct {
        const char* what;
        const char* now;
        // Each run that is stopped moves the programme on by one talk, so 1 makes "b" the talk now
        // and 3 leaves none.
        int stopped;   // talks run and stopped before `now`
        bool running;  // the next one is under way
        // Handed to the sign as it is, apart from `running`, so a case must keep the two in step.
        // With the third value set, the sign goes by the slots and not by the runs: at 10:40 it
        // shows "b" with 20 minutes left although "a" was never run, and at 11:00 the slot of "b"
        // is already over, so "c" is next.
        SignRun run;
        // `Moved` and `MovedIn` mark a talk that is in the programme, while `Longer` and
        // `Retitled` leave no mark. `Cancelled` and `MovedOut` add an entry of their own, but only
        // while the old start is ahead: one at 10:45 is gone at 10:45. An entry is left out when
        // the programme has a talk with its key, and two changes with the same key give one entry.
        std::vector<TalkChange> changes;
        const char* nowLine;  // "" for no talk now
        // Two entries at the most, in the order of their starts. A talk cancelled at 10:45
        // therefore comes after "b" at 10:30 and pushes "c" at 11:30 off the list.
        std::vector<std::string> next;
    } cases[] = {
        {"before the first talk",
         "2026-12-15T09:00:00+01:00",
         0,
         false,
         {},
         {},
         "starts 10:00 Talk a",
         {"10:30 Talk b", "11:30 Talk c"}},
        {"first talk under way",
         "2026-12-15T10:10:00+01:00",
         0,
         true,
         {SignPhase::Talk, 12min},
         {},
         "12 min left Talk a",
         {"10:30 Talk b", "11:30 Talk c"}},
        {"a moved talk is marked",
         "2026-12-15T10:10:00+01:00",
         0,
         true,
         {SignPhase::Talk, 12min},
         {change(ChangeKind::Moved, "c", "2026-12-15T11:30:00+01:00")},
         "12 min left Talk a",
         {"10:30 Talk b", "11:30 Talk c (moved)"}},
        {"a talk moved in is marked",
         "2026-12-15T10:10:00+01:00",
         0,
         false,
         {},
         {change(ChangeKind::MovedIn, "b", "2026-12-15T10:30:00+01:00", "Hall 1")},
         "starting Talk a",
         {"10:30 Talk b (moved)", "11:30 Talk c"}},
        {"other changes leave no mark",
         "2026-12-15T10:10:00+01:00",
         0,
         false,
         {},
         {change(ChangeKind::Longer, "b", "2026-12-15T10:30:00+01:00"),
          change(ChangeKind::Retitled, "c", "2026-12-15T11:30:00+01:00")},
         "starting Talk a",
         {"10:30 Talk b", "11:30 Talk c"}},
        {"the talk now moved",
         "2026-12-15T10:25:00+01:00",
         1,
         false,
         {},
         {change(ChangeKind::Moved, "b", "2026-12-15T10:30:00+01:00")},
         "starts 10:30 Talk b (moved)",
         {"11:30 Talk c"}},
        {"a cancelled talk takes its place by its old start",
         "2026-12-15T10:10:00+01:00",
         0,
         true,
         {SignPhase::Discussion, 3min},
         {change(ChangeKind::Cancelled, "x", "2026-12-15T10:45:00+01:00")},
         "3 min left Talk a",
         {"10:30 Talk b", "10:45 Gone (cancelled)"}},
        {"a cancelled talk whose start has passed is gone",
         "2026-12-15T10:45:00+01:00",
         1,
         true,
         {SignPhase::Talk, 10min},
         {change(ChangeKind::Cancelled, "x", "2026-12-15T10:45:00+01:00")},
         "10 min left Talk b",
         {"11:30 Talk c"}},
        {"a cancelled talk before the talk now",
         "2026-12-15T09:00:00+01:00",
         0,
         false,
         {},
         {change(ChangeKind::Cancelled, "x", "2026-12-15T09:30:00+01:00")},
         "starts 10:00 Talk a",
         {"09:30 Gone (cancelled)", "10:30 Talk b"}},
        {"a cancelled talk back in the programme is listed once",
         "2026-12-15T09:00:00+01:00",
         0,
         false,
         {},
         {change(ChangeKind::Cancelled, "b", "2026-12-15T10:30:00+01:00"),
          change(ChangeKind::Added, "b", "2026-12-15T10:30:00+01:00")},
         "starts 10:00 Talk a",
         {"10:30 Talk b", "11:30 Talk c"}},
        {"a talk cancelled in two versions is listed once",
         "2026-12-15T10:50:00+01:00",
         1,
         false,
         {},
         {change(ChangeKind::Cancelled, "x", "2026-12-15T11:00:00+01:00"),
          change(ChangeKind::Cancelled, "x", "2026-12-15T11:00:00+01:00")},
         "starting Talk b",
         {"11:00 Gone (cancelled)", "11:30 Talk c"}},
        {"a talk moved out names its room",
         "2026-12-15T10:50:00+01:00",
         1,
         false,
         {},
         {change(ChangeKind::MovedOut, "y", "2026-12-15T11:00:00+01:00", "Room B")},
         "starting Talk b",
         {"11:00 Gone (moved to " + isolated("Room B") + ")", "11:30 Talk c"}},
        {"after the last talk", "2026-12-15T12:10:00+01:00", 3, false, {}, {}, "", {}},
        // A kiosk, where no talk is ever run: the schedule's slot at the time.
        {"by the clock, in a slot",
         "2026-12-15T10:40:00+01:00",
         0,
         false,
         {SignPhase::Idle, 0s, true},
         {},
         "20 min left Talk b",
         {"11:30 Talk c"}},
        {"by the clock, between slots",
         "2026-12-15T11:10:00+01:00",
         0,
         false,
         {SignPhase::Idle, 0s, true},
         {},
         "starts 11:30 Talk c",
         {}},
        {"by the clock, a slot's end",
         "2026-12-15T11:00:00+01:00",
         0,
         false,
         {SignPhase::Idle, 0s, true},
         {},
         "starts 11:30 Talk c",
         {}},
        {"by the clock, after the last slot",
         "2026-12-15T12:00:00+01:00",
         0,
         false,
         {SignPhase::Idle, 0s, true},
         {},
         "",
         {}},
        {"after the last talk, a cancelled one still ahead",
         "2026-12-15T12:10:00+01:00",
         3,
         false,
         {},
         {change(ChangeKind::Cancelled, "z", "2026-12-15T12:30:00+01:00")},
         "",
         {"12:30 Gone (cancelled)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, because the runs below change which talk is current.
        Programme programme(morning());
        const Instant now = at(c.now);
        for (int i = 0; i < c.stopped; ++i) {
            // Start and stop both lie before `now`. Several stopped talks share the same times, as
            // only their number matters here.
            programme.runStarted(now - 1h);
            programme.runStopped(now - 30min);
        }
        // The five minutes do not show on the sign: the minutes left come from the run of the
        // case, such as 12 in "12 min left".
        if (c.running) programme.runStarted(now - 5min);
        const DoorSign sign = makeDoorSign("Hall 1", programme, c.run, c.changes, now);
        EXPECT_EQ(sign.room, "Hall 1");
        EXPECT_EQ(sign.now ? line(*sign.now) : "", c.nowLine);
        // Shown exactly when there is no talk now, even if a cancelled talk is still listed as
        // next, as in the last case.
        EXPECT_EQ(sign.notice, sign.now ? "" : "No more talks today");
        // A talk still a while off is "up next", and what follows it "later".
        const bool later = std::string(c.nowLine).starts_with("starts ");
        // `later` is read off the expected line. The blank in "starts " matters: "starting Talk a"
        // does not match and so counts as "Now", while "starts 10:00 Talk a" is "Up next". Without
        // a talk now, this heading is empty and the other one stays "Next".
        EXPECT_EQ(sign.nowHeading, sign.now ? (later ? "Up next" : "Now") : "");
        EXPECT_EQ(sign.nextHeading, later ? "Later" : "Next");
        EXPECT_EQ(lines(sign.next), c.next);
    }
}

TEST(DoorSign, SpeakersMarksAndTheConferenceTime) {
    std::vector<Talk> talks = morning();
    // A new version cancelled the 10:30 talk: the programme no longer has it, the
    // sign still shows it while its start is ahead.
    const TalkChange cancelled = change(ChangeKind::Cancelled, talks[1].key(),
                                        "2026-12-15T10:30:00+01:00");
    // The change above had to be built first, as it takes its key from the talk erased here.
    // Afterwards index 1 is the former third talk.
    talks.erase(talks.begin() + 1);
    // Put on the next day, so that its time in the list has to name the date.
    talks[1].start = at("2026-12-16T09:30:00+01:00");
    Programme programme(std::move(talks));
    // 09:12 UTC is 10:12 at the conference.
    const DoorSign sign =
        makeDoorSign("Hall 1", programme, {}, {&cancelled, 1}, at("2026-12-15T09:12:00Z"));
    EXPECT_EQ(sign.localTime, "10:12");
    // Fatal, because the next lines read through `sign.now`.
    ASSERT_TRUE(sign.now);
    EXPECT_EQ(sign.now->speakers, "Ada, Grace");
    // Empty since the status already tells when the talk starts; `line` relies on this.
    EXPECT_EQ(sign.now->time, "");
    // The cancelled talk from the change and the talk of the next day; fatal because both are read
    // by index.
    ASSERT_EQ(sign.next.size(), 2u);
    // Comes first by its old start, 10:30, which is still ahead at 10:12.
    EXPECT_EQ(sign.next[0].mark, SignMark::Cancelled);
    EXPECT_EQ(sign.next[0].markText, "cancelled");
    EXPECT_EQ(sign.next[1].time, "Wed 16 Dec, 09:30");
    EXPECT_EQ(sign.next[1].mark, SignMark::None);

    // Without talks the time is told in the offset of the changes, else in UTC.
    const Programme none{std::vector<Talk>{}};
    const TalkChange gone = change(ChangeKind::Cancelled, "x", "2026-12-15T11:00:00+01:00");
    // The single change is passed as a pointer and a count. Its offset of 3600 seconds turns 09:12
    // UTC into 10:12; the next check has neither talks nor changes and stays at 09:12.
    EXPECT_EQ(makeDoorSign("", none, {}, {&gone, 1}, at("2026-12-15T09:12:00Z")).localTime,
              "10:12");
    EXPECT_EQ(makeDoorSign("", none, {}, {}, at("2026-12-15T09:12:00Z")).localTime, "09:12");
}

}  // namespace
}  // namespace tockwell::programme::testing
