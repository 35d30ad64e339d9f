// SPDX-License-Identifier: MIT
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "programme/schedule_changes.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

// The comparisons below ask about this one day and room. firstVersion() also holds a talk in
// another room and one on another day, to show what stays out of the result.
constexpr const char* kDay = "2026-12-15";
constexpr const char* kRoom = "Hall 1";

// The room is set after makeTalk() has built the talk. A talk made without a title is called "Talk
// " and its guid, which is where the expected "Talk a" and "Talk b" come from.
Talk talkIn(std::string guid, const std::string& start, int minutes, std::string room,
            std::string title = "") {
    Talk talk = makeTalk(std::move(guid), start, minutes, std::move(title));
    talk.room = std::move(room);
    return talk;
}

// Returns a reference so that a case can edit the talk in place; if a guid occurs twice, the first
// one is returned. A missing guid is recorded with ADD_FAILURE, since a fatal assertion cannot be
// used in a function that returns a value. The test then goes on with the first talk, so the
// schedule must not be empty.
Talk& find(Schedule& schedule, const std::string& guid) {
    for (Talk& talk : schedule.talks) {
        if (talk.guid == guid) return talk;
    }
    ADD_FAILURE() << "no talk " << guid;
    return schedule.talks.front();
}

// Hall 1 on the 15th: a, b, c; Room B beside it: x; Hall 1 the next day: d.
Schedule firstVersion() {
    Schedule schedule;
    schedule.format = "frab JSON";
    schedule.version = "1.0";
    // Some cases erase by position, so this order matters: index 2 is "c" in the room on the 15th.
    schedule.talks = {
        talkIn("a", "2026-12-15T10:00:00+01:00", 30, "Hall 1"),
        talkIn("b", "2026-12-15T10:30:00+01:00", 30, "Hall 1"),
        talkIn("c", "2026-12-15T11:30:00+01:00", 30, "Hall 1"),
        talkIn("x", "2026-12-15T10:00:00+01:00", 30, "Room B"),
        talkIn("d", "2026-12-16T10:00:00+01:00", 30, "Hall 1"),
    };
    // "a" is the one talk with a speaker. A speaker change on "b" therefore has an empty text
    // before it.
    schedule.talks[0].speakers = {"Ada"};
    return schedule;
}

// before and after are the texts shown to people, and the kind decides what they hold: start
// times, lengths, rooms, titles or speakers. A cancelled talk has no after and a new one no
// before. A case that gives no note also checks that there is none.
struct Expected {
    ChangeKind kind;
    const char* key;
    const char* before;
    const char* after;
    const char* note = "";
};

TEST(ScheduleChanges, EachKindOfChangeInTheRoom) {
    const struct {
        const char* what;
        std::function<void(Schedule&)> edit;
        std::vector<Expected> changes;
    } cases[] = {
        {"unchanged", [](Schedule&) {}, {}},
        {"moved",
         [](Schedule& s) { find(s, "b").start += std::chrono::minutes(15); },
         {{ChangeKind::Moved, "b", "10:30", "10:45"}}},
        {"longer",
         [](Schedule& s) { find(s, "a").length = std::chrono::minutes(45); },
         {{ChangeKind::Longer, "a", "30 min", "45 min"}}},
        {"shorter, by odd seconds",
         [](Schedule& s) { find(s, "a").length = std::chrono::seconds(20 * 60 + 30); },
         {{ChangeKind::Shorter, "a", "30 min", "20 min 30 s"}}},
        {"moved in from the room beside",
         [](Schedule& s) {
             // "x" changes its start as well, from 10:00 to 12:00, but one MovedIn is expected and
             // no Moved beside it: the room did not have the talk before, so there is no old time
             // here to compare with.
             find(s, "x").room = "Hall 1";
             find(s, "x").start = at("2026-12-15T12:00:00+01:00");
         },
         {{ChangeKind::MovedIn, "x", "Room B", "Hall 1"}}},
        {"moved out to the room beside",
         [](Schedule& s) { find(s, "b").room = "Room B"; },
         {{ChangeKind::MovedOut, "b", "Hall 1", "Room B"}}},
        {"missing from the new version",
         [](Schedule& s) { s.talks.erase(s.talks.begin() + 2); },
         {{ChangeKind::Cancelled, "c", "11:30", ""}}},
        {"marked cancelled in the new version",
         [](Schedule& s) { find(s, "c").cancelled = true; },
         {{ChangeKind::Cancelled, "c", "11:30", ""}}},
        {"new",
         [](Schedule& s) {
             s.talks.push_back(talkIn("e", "2026-12-15T12:00:00+01:00", 30, kRoom));
         },
         {{ChangeKind::Added, "e", "", "12:00"}}},
        {"retitled",
         [](Schedule& s) { find(s, "a").title = "A better title"; },
         {{ChangeKind::Retitled, "a", "Talk a", "A better title"}}},
        {"speakers changed",
         [](Schedule& s) {
             find(s, "a").speakers = {"Ada", "Grace"};
         },
         {{ChangeKind::SpeakersChanged, "a", "Ada", "Ada, Grace"}}},
        {"several changes of one talk, in the order of their kinds",
         [](Schedule& s) {
             // The edits are made in another order than the expected changes. Title, length, start
             // and speakers are set here, while the result lists Moved, Longer, Retitled and
             // SpeakersChanged.
             Talk& b = find(s, "b");
             b.title = "Renamed";
             b.length = std::chrono::minutes(45);
             b.start += std::chrono::minutes(30);
             b.speakers = {"Linus"};
         },
         {{ChangeKind::Moved, "b", "10:30", "11:00"},
          {ChangeKind::Longer, "b", "30 min", "45 min"},
          {ChangeKind::Retitled, "b", "Talk b", "Renamed"},
          {ChangeKind::SpeakersChanged, "b", "", "Linus"}}},
        {"a new id for the same talk: cancelled and new, and said so",
         [](Schedule& s) {
             // After this line the talk answers to "c-2", so the next line must look for the new
             // guid. Its title stays "Talk c", and that is what ties the two entries together and
             // gives both of them a note. The start goes from 11:30 to 11:40.
             find(s, "c").guid = "c-2";
             find(s, "c-2").start += std::chrono::minutes(10);
         },
         {{ChangeKind::Cancelled, "c", "11:30", "", "its id changed: listed again as new"},
          {ChangeKind::Added, "c-2", "", "11:40", "its id changed: listed before under another"}}},
        {"a talk marked cancelled and a new one of the same title are two talks",
         [](Schedule& s) {
             // Here "c" is still listed in the new version, marked cancelled, so its id did not
             // change. The new talk has the same title, but neither entry may carry a note.
             find(s, "c").cancelled = true;
             s.talks.push_back(talkIn("c-2", "2026-12-15T12:00:00+01:00", 30, kRoom, "Talk c"));
         },
         {{ChangeKind::Cancelled, "c", "11:30", ""}, {ChangeKind::Added, "c-2", "", "12:00"}}},
        {"moved to the next day in the same room",
         [](Schedule& s) { find(s, "a").start += std::chrono::hours(24); },
         {{ChangeKind::Moved, "a", "Tue 15 Dec, 10:00", "Wed 16 Dec, 10:00"}}},
        {"moved here from the next day",
         [](Schedule& s) {
             Talk& d = find(s, "d");
             // The talk's day is a field of its own, so it is set along with the start. Because
             // the days differ, the expected texts carry weekday and date; the hour alone would
             // not show the change of day.
             d.day = kDay;
             d.start = at("2026-12-15T13:00:00+01:00");
         },
         {{ChangeKind::Moved, "d", "Wed 16 Dec, 10:00", "Tue 15 Dec, 13:00"}}},
        {"other rooms' and days' changes are not this room's",
         [](Schedule& s) {
             // "x" and "y" are in Room B and "d" is in Hall 1 on the 16th. Each of them differs
             // from the version in use, and still the result must be empty.
             find(s, "x").start += std::chrono::minutes(15);
             find(s, "x").title = "Elsewhere";
             find(s, "d").cancelled = true;
             s.talks.push_back(talkIn("y", "2026-12-15T12:00:00+01:00", 30, "Room B"));
         },
         {}},
        {"in order of the talks' starts",
         [](Schedule& s) {
             // The order uses the new start where the talk is still there and the old one where it
             // is gone: "e" at 09:00, then "c" at its former 11:30, then "a" at 12:00. With its
             // old start of 10:00 "a" would come before "c".
             find(s, "a").start = at("2026-12-15T12:00:00+01:00");
             s.talks.erase(s.talks.begin() + 2);
             s.talks.push_back(talkIn("e", "2026-12-15T09:00:00+01:00", 30, kRoom));
         },
         {{ChangeKind::Added, "e", "", "09:00"},
          {ChangeKind::Cancelled, "c", "11:30", ""},
          {ChangeKind::Moved, "a", "10:00", "12:00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Schedule inUse = firstVersion();
        Schedule newVersion = firstVersion();
        // The version differs in the "unchanged" case too, where the result must still be empty: a
        // new version number alone is not a change.
        newVersion.version = "1.1";
        c.edit(newVersion);
        const ScheduleChanges result = compareSchedules(inUse, newVersion, kDay, kRoom);
        EXPECT_EQ(result.versionBefore, "1.0");
        EXPECT_EQ(result.versionAfter, "1.1");
        EXPECT_EQ(result.empty(), c.changes.empty());
        // This has to end the test when the sizes differ, because the loop below uses one index
        // for both lists.
        ASSERT_EQ(result.changes.size(), c.changes.size());
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            SCOPED_TRACE(i);
            const TalkChange& got = result.changes[i];
            const Expected& want = c.changes[i];
            // The kinds are compared by name so that a failed check prints words.
            EXPECT_EQ(changeKindName(got.kind), changeKindName(want.kind));
            EXPECT_EQ(got.key, want.key);
            EXPECT_EQ(got.before, want.before);
            EXPECT_EQ(got.after, want.after);
            EXPECT_EQ(got.note, want.note);
        }
    }
}

// A hand-written schedule without guids: a talk's key is its start and title.
TEST(ScheduleChanges, TalksWithoutAGuidAreFollowedByTitle) {
    // A new schedule on each call, so an edit to one version cannot reach the other. The keys
    // expected below hold the start in UTC and then the title: 10:00+01:00 with "Welcome" becomes
    // "2026-12-15T09:00:00Z Welcome".
    const auto handWritten = [] {
        Schedule schedule;
        schedule.talks = {talkIn("", "2026-12-15T10:00:00+01:00", 30, kRoom, "Welcome"),
                          talkIn("", "2026-12-15T10:30:00+01:00", 30, kRoom, "Clocks")};
        return schedule;
    };
    const struct {
        const char* what;
        std::function<void(Schedule&)> edit;
        std::vector<Expected> changes;
    } cases[] = {
        {"moved: a moved talk, under its new key",
         [](Schedule& s) { s.talks[0].start += std::chrono::minutes(15); },
         {{ChangeKind::Moved, "2026-12-15T09:15:00Z Welcome", "10:00", "10:15"}}},
        {"moved and shorter",
         [](Schedule& s) {
             // The start goes from 10:30 to 10:35, so the key goes from 09:30Z to 09:35Z. Both
             // changes carry the new key, and the title is what links the two versions of the
             // talk.
             s.talks[1].start += std::chrono::minutes(5);
             s.talks[1].length = std::chrono::minutes(25);
         },
         {{ChangeKind::Moved, "2026-12-15T09:35:00Z Clocks", "10:30", "10:35"},
          {ChangeKind::Shorter, "2026-12-15T09:35:00Z Clocks", "30 min", "25 min"}}},
        {"removed",
         [](Schedule& s) { s.talks.erase(s.talks.begin()); },
         {{ChangeKind::Cancelled, "2026-12-15T09:00:00Z Welcome", "10:00", ""}}},
        // Its key and its title both changed: nothing tells it is the same talk.
        {"retitled: cancelled and new",
         [](Schedule& s) { s.talks[0].title = "Hello"; },
         {{ChangeKind::Cancelled, "2026-12-15T09:00:00Z Welcome", "10:00", ""},
          {ChangeKind::Added, "2026-12-15T09:00:00Z Hello", "", "10:00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Schedule newVersion = handWritten();
        c.edit(newVersion);
        const ScheduleChanges result = compareSchedules(handWritten(), newVersion, kDay, kRoom);
        ASSERT_EQ(result.changes.size(), c.changes.size());
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(result.changes[i].kind, c.changes[i].kind);
            EXPECT_EQ(result.changes[i].key, c.changes[i].key);
            EXPECT_EQ(result.changes[i].before, c.changes[i].before);
            EXPECT_EQ(result.changes[i].after, c.changes[i].after);
            // The key of a moved talk changes with its start, but that is no change of id, so no
            // note is expected. The retitled case, reported as cancelled and new, has none either.
            EXPECT_EQ(result.changes[i].note, "");
        }
    }
}

TEST(ScheduleChanges, ATalkCancelledBeforeAndListedAgainIsNew) {
    // The cancelled "c" counts as absent from the version in use. When the new version lists it
    // without the mark, the result is one Added and not an unchanged talk.
    Schedule inUse = firstVersion();
    find(inUse, "c").cancelled = true;
    const ScheduleChanges result = compareSchedules(inUse, firstVersion(), kDay, kRoom);
    ASSERT_EQ(result.changes.size(), 1u);
    EXPECT_EQ(result.changes[0].kind, ChangeKind::Added);
    EXPECT_EQ(result.changes[0].key, "c");

    // Cancelled in both: no change.
    EXPECT_TRUE(compareSchedules(inUse, inUse, kDay, kRoom).empty());
}

TEST(ScheduleChanges, WherePanelAndSignPlaceAChange) {
    // A talk that left the room is placed where the room had it; one that came, where
    // it is now; each with its UTC offset.
    Schedule newVersion = firstVersion();
    // "b" changes room and start together, so its old start of 10:30 and its new one of 11:30 can
    // be told apart in the result.
    find(newVersion, "b").room = "Room B";
    find(newVersion, "b").start += std::chrono::hours(1);
    find(newVersion, "x").room = kRoom;
    find(newVersion, "x").start = at("2026-12-15T12:00:00+01:00");
    const ScheduleChanges result = compareSchedules(firstVersion(), newVersion, kDay, kRoom);
    ASSERT_EQ(result.changes.size(), 2u);
    EXPECT_EQ(result.changes[0].kind, ChangeKind::MovedOut);
    // This is the old start: 11:30 is when "b" begins in Room B, and the change is placed where
    // Hall 1 had the talk. For "x" it is the other way round, with the new 12:00 instead of the
    // old 10:00.
    EXPECT_EQ(result.changes[0].start, at("2026-12-15T10:30:00+01:00"));
    EXPECT_EQ(result.changes[1].kind, ChangeKind::MovedIn);
    EXPECT_EQ(result.changes[1].start, at("2026-12-15T12:00:00+01:00"));
    EXPECT_EQ(result.changes[1].utcOffset, std::chrono::hours(1));
}

TEST(ScheduleChanges, ANewVersionThatCannotBeTaken) {
    const struct {
        const char* what;
        std::function<void(Schedule&)> edit;
        // Decides whether the version in use is handed over or null. With it, an id that was
        // shared there already is not held against the new version; with null, two talks with one
        // id are a problem.
        bool passInUse;
        const char* problem;  // empty: none
    } cases[] = {
        {"fine", [](Schedule&) {}, false, ""},
        {"the room is gone",
         [](Schedule& s) {
             // "d" on the 16th is renamed as well, so no talk of the schedule is left in Hall 1.
             for (Talk& talk : s.talks) talk.room = "Main hall";
         },
         false, "the new version has no talks in room \"Hall 1\" on 2026-12-15 any more"},
        {"the room has only cancelled talks",
         [](Schedule& s) {
             // The comparison is done first and its result assigned: talks in Hall 1 become
             // cancelled and "x" in Room B does not. The message is the same as for a missing
             // room, so cancelled talks do not count as talks of the room.
             for (Talk& talk : s.talks) talk.cancelled = talk.room == kRoom;
         },
         false, "the new version has no talks in room \"Hall 1\" on 2026-12-15 any more"},
        {"two talks share an id", [](Schedule& s) { find(s, "x").guid = "a"; }, false,
         "the new version has 2 talks with the id \"a\""},
        {"two talks in other rooms share an id",
         [](Schedule& s) {
             // Neither talk called "x" is in Hall 1, yet the id is refused, so ids are checked
             // over the whole schedule and not just in the chosen room.
             s.talks.push_back(talkIn("x", "2026-12-15T11:00:00+01:00", 30, "Room B"));
         },
         false, "the new version has 2 talks with the id \"x\""},
        {"an id the version in use shared already",
         [](Schedule& s) {
             // The same edit as in the case before, but now the version in use is passed in. It
             // has two talks called "x" as well, so there is no problem to report.
             s.talks.push_back(talkIn("x", "2026-12-15T11:00:00+01:00", 30, "Room B"));
         },
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Schedule newVersion = firstVersion();
        c.edit(newVersion);
        // The version in use shares "x" when the case says so.
        Schedule inUse = firstVersion();
        // The second "x" is added in every case. It has an effect just where passInUse hands this
        // schedule over.
        inUse.talks.push_back(talkIn("x", "2026-12-15T11:00:00+01:00", 30, "Room B"));
        const auto problem =
            newVersionProblem(newVersion, kDay, kRoom, c.passInUse ? &inUse : nullptr);
        // No problem comes back as an empty optional, which value_or turns into the empty text
        // that the cases use for "none".
        EXPECT_EQ(problem.value_or(""), c.problem);
    }
}

TEST(ScheduleChanges, CountsForTheNotice) {
    const auto changes = [](std::vector<ChangeKind> kinds) {
        ScheduleChanges result;
        // Sets the kind and leaves the other members at their defaults, so the text must come from
        // the kinds alone.
        for (const ChangeKind kind : kinds) result.changes.push_back(TalkChange{kind});
        return result;
    };
    using K = ChangeKind;
    // The counts follow a fixed order of kinds and not the order of the list: cancelled then moved
    // still reads "1 moved, 1 cancelled", and moved in comes before moved out. Words such as
    // "moved" stay the same for 1 and 2, while "speaker change" takes a plural. No changes give an
    // empty text.
    const struct {
        std::vector<ChangeKind> kinds;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{K::Moved, K::Cancelled}, "1 moved, 1 cancelled"},
        {{K::Cancelled, K::Moved}, "1 moved, 1 cancelled"},
        {{K::Moved, K::Moved}, "2 moved"},
        {{K::Added}, "1 new"},
        {{K::Added, K::Added, K::Added}, "3 new"},
        {{K::Longer, K::Shorter, K::Shorter}, "1 longer, 2 shorter"},
        {{K::MovedOut, K::MovedIn}, "1 moved in, 1 moved out"},
        {{K::Retitled}, "1 retitled"},
        {{K::SpeakersChanged}, "1 speaker change"},
        {{K::SpeakersChanged, K::SpeakersChanged}, "2 speaker changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(changeCountsText(changes(c.kinds)), c.text);
    }
}

TEST(ScheduleChanges, EachChangeInWords) {
    // These are the Unicode marks that open and close a first-strong isolate. Text between them
    // gets its direction from its own letters and does not reorder what stands around it, so a
    // right-to-left title leaves the times and arrows in place.
    const std::string fsi = "\u2068", pdi = "\u2069";
    const auto quoted = [&](const std::string& text) { return fsi + text + pdi; };
    // This is 09:30 in UTC. The MovedIn row has an offset of one hour and expects 10:30; the
    // MovedOut row has two hours and expects 11:30 from the same instant. The other rows take
    // their times from the before and after texts.
    const Instant start = at("2026-12-15T10:30:00+01:00");
    const struct {
        // The braces fill the members by position: kind, key, title, before, after, start, UTC
        // offset and, where given, the note. Changing the order of the members in TalkChange would
        // mix up the texts here.
        TalkChange change;
        std::string text;
    } cases[] = {
        {{ChangeKind::Moved, "k", "Title", "10:30", "10:45", start, std::chrono::hours(1)},
         "Moved: " + quoted("Title") + ", 10:30 \u2192 10:45"},
        {{ChangeKind::Longer, "k", "Title", "30 min", "45 min", start, std::chrono::hours(1)},
         "Longer: " + quoted("Title") + ", 30 min \u2192 45 min"},
        {{ChangeKind::Shorter, "k", "Title", "30 min", "20 min", start, std::chrono::hours(1)},
         "Shorter: " + quoted("Title") + ", 30 min \u2192 20 min"},
        // The time in the talk's own offset, not UTC.
        {{ChangeKind::MovedIn, "k", "Title", "Room B", "Hall 1", start, std::chrono::hours(1)},
         "Moved in: " + quoted("Title") + ", 10:30, from " + quoted("Room B")},
        {{ChangeKind::MovedOut, "k", "Title", "Hall 1", "Room B", start, std::chrono::hours(2)},
         "Moved out: " + quoted("Title") + ", 11:30, to " + quoted("Room B")},
        {{ChangeKind::Cancelled, "k", "Title", "10:30", "", start, std::chrono::hours(1)},
         "Cancelled: " + quoted("Title") + " (10:30)"},
        {{ChangeKind::Added, "k", "Title", "", "10:30", start, std::chrono::hours(1)},
         "New: " + quoted("Title") + " (10:30)"},
        {{ChangeKind::Retitled, "k", "New", "Old", "New", start, std::chrono::hours(1)},
         "Retitled: " + quoted("Old") + " \u2192 " + quoted("New")},
        {{ChangeKind::SpeakersChanged, "k", "Title", "", "Ada, Grace", start,
          std::chrono::hours(1)},
         "Speakers: " + quoted("Title") + ", none \u2192 " + quoted("Ada, Grace")},
        {{ChangeKind::Added, "k", "Title", "", "10:30", start, std::chrono::hours(1),
          "its id changed"},
         "New: " + quoted("Title") + " (10:30); its id changed"},
        // A right-to-left override left open in a title stays inside its isolate and
        // cannot turn the time around.
        {{ChangeKind::Cancelled, "k", "\u202Eevil", "10:30", "", start, std::chrono::hours(1)},
         "Cancelled: " + quoted("evil") + " (10:30)"},
        {{ChangeKind::Cancelled, "k", "", "10:30", "", start, std::chrono::hours(1)},
         "Cancelled: " + quoted("untitled") + " (10:30)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Whole strings are compared, so marks that cannot be seen count too. The title that
        // begins with U+202E is expected without that character, an empty title as "untitled" and
        // an empty list of speakers as "none", which stands outside the isolate marks.
        EXPECT_EQ(changeText(c.change), c.text);
    }
}

}  // namespace
}  // namespace tockwell::programme::testing
