// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "programme/clock.h"
#include "programme/talk.h"
#include "state/profile.h"

namespace tockwell::programme {

// What happened to one talk of the programme, as far as it has happened.
struct TalkRecord {
    std::optional<Instant> actualStart;
    std::optional<Instant> talkEnd;
    std::optional<Instant> discussionEnd;  // the start of overtime
    std::optional<Instant> stop;
};

// One row of the session log: a talk's plan against what happened.
struct SessionLogRow {
    std::string key;  // Talk::key(): the guid where the schedule has one
    std::string guid;
    std::string title;
    Instant scheduledStart{};
    Seconds scheduledLength{0};
    Seconds utcOffset{0};
    Instant actualStart{};
    std::optional<Instant> talkEnd;
    std::optional<Instant> discussionEnd;
    Instant stop{};
    // Time spent in overtime: from the discussion's end to the stop.
    Seconds overtime{0};
    friend bool operator==(const SessionLogRow&, const SessionLogRow&) = default;
};

// A room's talks of one day, in start order, and the one that is current. The run
// itself is the home state's: the owner reports its phase changes here (runStarted,
// talkEnded, discussionEnded, runStopped) with the time they happened, and asks
// talkEnded for the discussion to load. Plain data, no clock: times come in as
// arguments.
class Programme {
public:
    // Sorts the talks by start; talks that start together keep their order. Talks the
    // schedule marks cancelled are left out.
    explicit Programme(std::vector<Talk> talks);

    std::size_t size() const { return talks_.size(); }
    bool empty() const { return talks_.empty(); }
    const std::vector<Talk>& talks() const { return talks_; }
    const Talk& talk(std::size_t index) const { return talks_.at(index); }
    const TalkRecord& record(std::size_t index) const { return records_.at(index); }

    // The profile talk `index` runs with; the chair may change it (see setProfile).
    Profile profile(std::size_t index) const { return profiles_.at(index).clone(); }
    // Changes the profile of talk `index`; refused (false) for the talk under way. The
    // talk keeps the chair's minutes through new versions of the schedule.
    bool setProfile(std::size_t index, const Profile& profile);
    // The chair set the profile of talk `index` by hand.
    bool profileSetByHand(std::size_t index) const;

    // The current talk: the one under way, or the one the next start begins. Equal to
    // size() once the last talk has been stopped (nothing is current then).
    std::size_t currentIndex() const { return current_; }
    const Talk* current() const { return current_ < talks_.size() ? &talks_[current_] : nullptr; }
    const Talk* next() const;
    bool running() const { return running_; }
    bool finished(std::size_t index) const { return records_.at(index).stop.has_value(); }

    // While idle, the chair picks the current talk; refused (false) during a run or
    // for an index out of range.
    bool makeCurrent(std::size_t index);
    bool selectPrevious();
    bool selectNext();

    // Keep the slot's end: a talk that ran over or started late takes its discussion
    // from what is left of its slot (on unless switched off).
    void setKeepSlotEnd(bool on) { keepSlotEnd_ = on; }
    bool keepSlotEnd() const { return keepSlotEnd_; }

    // The run's phase changes. Each is ignored when it does not fit the run's state
    // (no current talk, a second start, an end without a start).
    void runStarted(Instant now);
    // Returns the discussion to load: the profile's, or with keep-the-slot's-end what
    // is left of the slot (zero: straight to overtime).
    Seconds talkEnded(Instant now);
    void discussionEnded(Instant now);
    // Ends the record of the talk under way, makes the next talk current (idle) and
    // returns the row for the session log.
    std::optional<SessionLogRow> runStopped(Instant now);

    // Seconds from `now` to the current talk's scheduled start (negative: late).
    std::optional<Seconds> untilCurrentStart(Instant now) const;
    // When the session ends if the rest runs to plan from `now`: each later talk starts
    // at its scheduled start or when the one before ends, whichever is later.
    std::optional<Instant> projectedEnd(Instant now) const;
    // The scheduled end of the last talk.
    std::optional<Instant> scheduledEnd() const;

    // Takes the talks of a reloaded schedule, keeping the current talk and the records
    // of the talks it still has, matched by key. Refused (false) when a run is under
    // way and its talk is not in the new list.
    bool replaceTalks(std::vector<Talk> talks);

    // Takes the room's talks from a new version of the published schedule (matched by
    // key; talks without a guid, whose key is their start and title, by title), never
    // refused:
    // - talks to come take their new start, length and profile (the slot rule, or the
    //   minutes the schedule gives), except that a talk whose profile the chair set by
    //   hand keeps the chair's minutes;
    // - the talk under way keeps its slot, title and profile until it stops; then its
    //   new version applies, or, when the new version cancelled it or has it no more,
    //   it leaves the programme (its log row is made first);
    // - cancelled talks are left out; finished talks keep their records, and stay (as
    //   they were) when the new version has them no more: they happened;
    // - the current talk while idle stays current if it is still there, else the first
    //   one that starts at or after it.
    void takeNewVersion(std::vector<Talk> talks);
    // The talk under way has a new version (or its end) waiting for its stop.
    bool changeWaitsForStop() const { return runningTalkWaiting_ != Waiting::Nothing; }

private:
    // The end of talk `index` if it starts at `start` and runs to its profile.
    Instant plannedEnd(std::size_t index, Instant start) const;
    // Applies the new version the talk under way waited for, once it has stopped
    // (current_ still names it); makes the talk after it current.
    void applyWaitingVersion();
    // For each talk of the programme, the same talk in `talks` (a new version): the one
    // of its key, or for a talk without a guid, one of the same title left over.
    std::vector<std::optional<std::size_t>> counterparts(const std::vector<Talk>& talks) const;
    // Sorts talks, profiles and records together by start, keeping the order of talks
    // that start together.
    void sortByStart();
    Seconds discussionAfter(std::size_t index, Instant talkEnd) const;

    std::vector<Talk> talks_;
    std::vector<Profile> profiles_;
    std::vector<TalkRecord> records_;
    std::size_t current_ = 0;
    bool running_ = false;
    bool keepSlotEnd_ = true;
    // The keys of talks whose profile the chair set by hand.
    std::set<std::string> setByHand_;
    // What a new version holds for the talk under way, applied when it stops.
    enum class Waiting { Nothing, NewVersion, Removal };
    Waiting runningTalkWaiting_ = Waiting::Nothing;
    Talk runningTalkNewVersion_;
};

}  // namespace tockwell::programme
