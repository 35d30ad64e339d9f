// SPDX-License-Identifier: MIT
#include "programme/programme.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "programme/slot_rules.h"
#include "programme/time_text.h"
#include "state/minutes.h"

namespace tockwell::programme {
namespace {

// Keeps talks in start order, with each talk's profile and run record at the same index in two
// parallel vectors, so whatever reorders one must reorder all three. current_ is the talk under
// way or next to run, and equals the list's size when all are done. A run goes through runStarted,
// talkEnded, discussionEnded and runStopped, which returns the log row and moves on. A new
// schedule comes in through replaceTalks, which refuses to lose the talk under way, or
// takeNewVersion, which holds that talk's change back until runStopped.
Seconds minutes(std::int64_t value) {
    return Seconds(minutesToSeconds(std::max<std::int64_t>(value, 0)));
}

}  // namespace

Programme::Programme(std::vector<Talk> talks) : talks_(std::move(talks)) {
    // Cancelled talks go before the profiles and records are made, so they never get an index.
    // Talks with equal starts keep the order they came in.
    std::erase_if(talks_, [](const Talk& talk) { return talk.cancelled; });
    std::stable_sort(talks_.begin(), talks_.end(),
                     [](const Talk& a, const Talk& b) { return a.start < b.start; });
    profiles_.reserve(talks_.size());
    for (const Talk& talk : talks_) profiles_.push_back(profileOfTalk(talk));
    records_.resize(talks_.size());
}

bool Programme::setProfile(std::size_t index, const Profile& profile) {
    // The profile of the talk under way is fixed for its run; those of other talks can still
    // change meanwhile.
    if (index >= talks_.size() || (running_ && index == current_)) return false;
    profiles_[index] = profile.clone();
    // Remembered by key, since sorting or a new version can change the index.
    setByHand_.insert(talks_[index].key());
    return true;
}

bool Programme::profileSetByHand(std::size_t index) const {
    return index < talks_.size() && setByHand_.count(talks_[index].key()) > 0;
}

// The pointer leads into talks_, so it must not be kept across a change of the list.
const Talk* Programme::next() const {
    return current_ + 1 < talks_.size() ? &talks_[current_ + 1] : nullptr;
}

bool Programme::makeCurrent(std::size_t index) {
    if (running_ || index >= talks_.size()) return false;
    current_ = index;
    return true;
}

bool Programme::selectPrevious() {
    // With three talks all done, current_ is 3 and this selects 2, the last one. The test for zero
    // keeps the subtraction from wrapping round on the first talk.
    return current_ > 0 && makeCurrent(std::min(current_, talks_.size()) - 1);
}

bool Programme::selectNext() {
    // On the last talk makeCurrent refuses the index past the end, so this cannot reach the
    // all-done state.
    return makeCurrent(current_ + 1);
}

void Programme::runStarted(Instant now) {
    if (running_ || current_ >= talks_.size()) return;
    running_ = true;
    // A talk run again (the chair went back to it) starts a new record.
    records_[current_] = TalkRecord{now, {}, {}, {}};
}

Seconds Programme::talkEnded(Instant now) {
    if (!running_) return Seconds(0);
    TalkRecord& record = records_[current_];
    // The first call fixes the end; a repeated call answers from that same moment.
    if (!record.talkEnd) record.talkEnd = now;
    return discussionAfter(current_, *record.talkEnd);
}

void Programme::discussionEnded(Instant now) {
    if (!running_) return;
    TalkRecord& record = records_[current_];
    // Without an earlier talkEnded, the talk and its discussion end together, so a record with a
    // discussion end has a talk end too.
    if (!record.talkEnd) record.talkEnd = now;
    if (!record.discussionEnd) record.discussionEnd = now;
}

std::optional<SessionLogRow> Programme::runStopped(Instant now) {
    if (!running_) return std::nullopt;
    running_ = false;
    TalkRecord& record = records_[current_];
    record.stop = now;
    const Talk& talk = talks_[current_];
    // Filled before the list changes below, because talk and record refer into the vectors and
    // applyWaitingVersion may overwrite or erase their entries. The last value is the overtime: a
    // discussion ended at 10:30:00 and a stop at 10:31:30 give 90 seconds.
    SessionLogRow row{talk.key(),
                      talk.guid,
                      talk.title,
                      talk.start,
                      talk.length,
                      talk.utcOffset,
                      *record.actualStart,
                      record.talkEnd,
                      record.discussionEnd,
                      now,
                      record.discussionEnd ? now - *record.discussionEnd : Seconds(0)};
    // A waiting version sets current_ itself. Otherwise the next talk becomes current, or the
    // index reaches the size after the last one.
    if (runningTalkWaiting_ != Waiting::Nothing) {
        applyWaitingVersion();
    } else {
        ++current_;
    }
    return row;
}

Seconds Programme::discussionAfter(std::size_t index, Instant talkEnd) const {
    const Seconds planned = minutes(profiles_[index].discussion);
    // Without keepSlotEnd_ the discussion gets its planned minutes however late the talk ended.
    if (!keepSlotEnd_) return planned;
    return keptDiscussion(talkEnd, talks_[index].end(), planned);
}

Instant Programme::plannedEnd(std::size_t index, Instant start) const {
    // minutes() counts a negative length as zero, so the talk cannot end before it starts.
    const Instant talkEnd = start + minutes(profiles_[index].talk);
    return talkEnd + discussionAfter(index, talkEnd);
}

std::optional<Seconds> Programme::untilCurrentStart(Instant now) const {
    // Negative once the scheduled start has passed.
    if (const Talk* talk = current()) return talk->start - now;
    return std::nullopt;
}

std::optional<Instant> Programme::projectedEnd(Instant now) const {
    if (talks_.empty()) return std::nullopt;
    if (current_ >= talks_.size()) {
        // All done: the session ended when the last talk was stopped.
        const auto& last = records_.back();
        // A last talk that was never stopped has no stop time, so its scheduled end stands in.
        return last.stop ? *last.stop : talks_.back().end();
    }
    std::size_t index = current_;
    Instant end;
    // The phase is read from the record, latest step first, because a record with a discussion end
    // has a talk end as well.
    if (running_) {
        const TalkRecord& record = records_[index];
        const Profile& profile = profiles_[index];
        if (record.discussionEnd) {
            end = now;  // overtime: it ends when the chair stops it
        } else if (record.talkEnd) {
            // Once the discussion has run past its plan, the estimate moves along with now instead
            // of lying in the past.
            end = std::max(now, *record.talkEnd + discussionAfter(index, *record.talkEnd));
        } else {
            // A talk over its time is taken to end now, and the discussion is worked out from that
            // end.
            const Instant talkEnd = std::max(now, *record.actualStart + minutes(profile.talk));
            end = talkEnd + discussionAfter(index, talkEnd);
        }
    } else {
        end = plannedEnd(index, std::max(now, talks_[index].start));
    }
    for (++index; index < talks_.size(); ++index) {
        // Each talk starts at its scheduled time or when the one before it ends, whichever is
        // later, so a gap absorbs a delay. If one ends at 10:40 and the next was due at 10:30 with
        // 20 and 10 minutes, that one ends at 11:10 when keepSlotEnd_ is off.
        end = plannedEnd(index, std::max(end, talks_[index].start));
    }
    return end;
}

std::optional<Instant> Programme::scheduledEnd() const {
    if (talks_.empty()) return std::nullopt;
    Instant end = talks_.front().end();
    // The last talk to start need not be the last to end: 09:00 to 12:00 outlasts 10:00 to 10:30.
    for (const Talk& talk : talks_) end = std::max(end, talk.end());
    return end;
}

// Matches talks by key alone, and each matched talk keeps its old profile, set by hand or not. The
// work is done on a separate Programme, so a refusal leaves this one unchanged.
bool Programme::replaceTalks(std::vector<Talk> talks) {
    Programme replacement(std::move(talks));
    std::unordered_map<std::string, std::size_t> byKey;
    for (std::size_t i = 0; i < replacement.talks_.size(); ++i) {
        byKey.emplace(replacement.talks_[i].key(), i);
    }
    const Talk* currentTalk = current();
    const auto currentMatch = currentTalk ? byKey.find(currentTalk->key()) : byKey.end();
    if (running_ && currentMatch == byKey.end()) return false;

    for (std::size_t i = 0; i < talks_.size(); ++i) {
        const auto match = byKey.find(talks_[i].key());
        if (match == byKey.end()) continue;
        replacement.records_[match->second] = records_[i];
        replacement.profiles_[match->second] = profiles_[i];
    }
    // With all talks done there is no current talk, and the index stays past the end even if the
    // new list is longer.
    std::size_t newCurrent = replacement.talks_.size();
    if (currentMatch != byKey.end()) {
        newCurrent = currentMatch->second;
    } else if (currentTalk) {
        // The current talk is gone: the first one that starts at or after it.
        const auto later =
            std::find_if(replacement.talks_.begin(), replacement.talks_.end(),
                         [&](const Talk& talk) { return talk.start >= currentTalk->start; });
        newCurrent = static_cast<std::size_t>(later - replacement.talks_.begin());
    }
    replacement.current_ = newCurrent;
    replacement.running_ = running_;
    replacement.keepSlotEnd_ = keepSlotEnd_;
    replacement.setByHand_ = std::move(setByHand_);
    *this = std::move(replacement);
    return true;
}

// Takes a version even during a run by merging: the new talks, plus the talk under way and
// finished talks that the version lacks. Records follow their talks, while a profile is carried
// over only if it was set by hand or its talk was kept as it was.
void Programme::takeNewVersion(std::vector<Talk> talks) {
    // A cancelled talk now looks absent, so cancelling the talk under way becomes a waiting
    // Removal.
    std::erase_if(talks, [](const Talk& talk) { return talk.cancelled; });
    const std::vector<std::optional<std::size_t>> counterpart = counterparts(talks);

    // The talk under way stays as it is; its new version, or its end, waits for its stop.
    const bool underWay = running_ && current_ < talks_.size();
    Waiting waiting = Waiting::Nothing;
    Talk waitingVersion;
    std::optional<std::size_t> waitingIndex;  // in `talks`
    if (underWay) {
        waitingIndex = counterpart[current_];
        waiting = waitingIndex ? Waiting::NewVersion : Waiting::Removal;
        if (waitingIndex) waitingVersion = talks[*waitingIndex];
    }
    // Each talk of the merged list by key, with the programme's talk it continues.
    std::unordered_map<std::string, std::size_t> previous;
    for (std::size_t i = 0; i < talks_.size(); ++i) {
        if (counterpart[i] && !(underWay && i == current_)) {
            // Filed under the new key, which differs from the old one when a talk without a guid
            // has moved. This must come before the loop below moves the new talks away.
            previous.emplace(talks[*counterpart[i]].key(), i);
        }
    }
    std::vector<Talk> merged;
    merged.reserve(talks.size() + talks_.size());
    for (std::size_t i = 0; i < talks.size(); ++i) {
        // An empty waitingIndex is unequal to every index, so then nothing is held back.
        if (i != waitingIndex) merged.push_back(std::move(talks[i]));
    }
    // Kept as they are: the talk under way, and finished talks the new version lacks.
    std::unordered_set<std::string> keptAsTheyWere;
    for (std::size_t i = 0; i < talks_.size(); ++i) {
        if ((underWay && i == current_) || (finished(i) && !counterpart[i])) {
            merged.push_back(talks_[i]);
            keptAsTheyWere.insert(talks_[i].key());
            previous.emplace(talks_[i].key(), i);
        }
    }

    Programme replacement(std::move(merged));
    std::optional<std::size_t> currentIndex;
    for (std::size_t i = 0; i < replacement.talks_.size(); ++i) {
        const std::string key = replacement.talks_[i].key();
        const auto old = previous.find(key);
        if (old == previous.end()) continue;
        replacement.records_[i] = records_[old->second];
        // Looked up under the old key and stored below under the new one; the marks of vanished
        // talks are not carried over.
        const bool byHand = setByHand_.count(talks_[old->second].key()) > 0;
        // The slot rule gave the new profile; the chair's minutes keep theirs, and so
        // do the talk under way and a finished talk kept as it was.
        if (byHand || keptAsTheyWere.count(key)) {
            replacement.profiles_[i] = profiles_[old->second].clone();
        }
        if (byHand) replacement.setByHand_.insert(key);
        if (old->second == current_) currentIndex = i;
    }

    std::size_t newCurrent = replacement.talks_.size();
    if (currentIndex) {
        newCurrent = *currentIndex;
    } else if (const Talk* currentTalk = current()) {
        // The current talk is gone: the first one that starts at or after it.
        const auto later =
            std::find_if(replacement.talks_.begin(), replacement.talks_.end(),
                         [&](const Talk& talk) { return talk.start >= currentTalk->start; });
        newCurrent = static_cast<std::size_t>(later - replacement.talks_.begin());
    } else {
        // All talks were done: a talk added after the last one run is the next.
        for (std::size_t i = replacement.talks_.size(); i > 0; --i) {
            // Walks back to just behind the last finished talk: with two finished talks followed
            // by two new ones, it stops at index 2. If none is finished, it ends at 0.
            if (replacement.finished(i - 1)) {
                newCurrent = i;
                break;
            }
            newCurrent = i - 1;
        }
    }
    replacement.current_ = newCurrent;
    replacement.running_ = running_;
    replacement.keepSlotEnd_ = keepSlotEnd_;
    // Set afresh on each call, so the latest version counts: if the talk under way is listed
    // again, NewVersion replaces a waiting Removal.
    replacement.runningTalkWaiting_ = waiting;
    replacement.runningTalkNewVersion_ = std::move(waitingVersion);
    *this = std::move(replacement);
}

// Gives, for each entry of talks_, the index of the same talk in the new list, or nothing.
std::vector<std::optional<std::size_t>> Programme::counterparts(
    const std::vector<Talk>& talks) const {
    std::vector<std::optional<std::size_t>> counterpart(talks_.size());
    std::vector<bool> taken(talks.size(), false);
    std::unordered_map<std::string, std::size_t> byKey;
    for (std::size_t i = 0; i < talks.size(); ++i) byKey.emplace(talks[i].key(), i);
    // Keys claim their talks in a pass of their own; in a single pass, a title could take a talk
    // that a later entry matches by key.
    for (std::size_t i = 0; i < talks_.size(); ++i) {
        if (const auto found = byKey.find(talks_[i].key()); found != byKey.end()) {
            counterpart[i] = found->second;
            taken[found->second] = true;
        }
    }
    // A talk without a guid is known by its start and title: moved, it has a new key.
    // Left over on both sides, the same title makes it the same talk.
    for (std::size_t i = 0; i < talks_.size(); ++i) {
        if (counterpart[i] || !talks_[i].guid.empty()) continue;
        for (std::size_t j = 0; j < talks.size(); ++j) {
            // The first free talk with the title is taken, so talks that share a title pair up one
            // to one in list order.
            if (!taken[j] && talks[j].guid.empty() && talks[j].title == talks_[i].title) {
                counterpart[i] = j;
                taken[j] = true;
                break;
            }
        }
    }
    return counterpart;
}

// Relies on current_ still pointing at the talk just stopped, and leaves it on the talk that
// followed.
void Programme::applyWaitingVersion() {
    const std::size_t stopped = current_;
    const Waiting waiting = std::exchange(runningTalkWaiting_, Waiting::Nothing);
    // Copied first, because the talk is erased or overwritten below.
    const std::string key = talks_[stopped].key();
    if (waiting == Waiting::Removal) {
        // The talks after it move up: the next one is current.
        talks_.erase(talks_.begin() + static_cast<std::ptrdiff_t>(stopped));
        profiles_.erase(profiles_.begin() + static_cast<std::ptrdiff_t>(stopped));
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(stopped));
        setByHand_.erase(key);
        return;
    }
    // Held by key because the sort can shift it: if the stopped talk at 0 moves behind the next
    // one, that one goes from 1 to 0 and current_ must follow.
    const std::optional<std::string> nextKey =
        stopped + 1 < talks_.size() ? std::optional(talks_[stopped + 1].key()) : std::nullopt;
    talks_[stopped] = std::move(runningTalkNewVersion_);
    // The erase both tests for the old key and removes it. Minutes set by hand stay; otherwise the
    // profile is made anew from the new version.
    if (setByHand_.erase(key)) {
        // A talk without a guid that moved has a new key.
        setByHand_.insert(talks_[stopped].key());
    } else {
        profiles_[stopped] = profileOfTalk(talks_[stopped]);
    }
    sortByStart();
    // Stays at the size, meaning all done, when no talk followed the stopped one.
    current_ = talks_.size();
    if (nextKey) {
        for (std::size_t i = 0; i < talks_.size(); ++i) {
            if (talks_[i].key() == *nextKey) current_ = i;
        }
    }
}

// Sorts indexes first, then moves all three vectors in that order: starts of 11:00, 10:00 and
// 10:30 give 1, 2, 0. It leaves current_ alone, so the caller must set it again.
void Programme::sortByStart() {
    std::vector<std::size_t> order(talks_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return talks_[a].start < talks_[b].start;
    });
    std::vector<Talk> talks;
    std::vector<Profile> profiles;
    std::vector<TalkRecord> records;
    talks.reserve(order.size());
    profiles.reserve(order.size());
    records.reserve(order.size());
    for (const std::size_t i : order) {
        talks.push_back(std::move(talks_[i]));
        profiles.push_back(std::move(profiles_[i]));
        records.push_back(records_[i]);
    }
    talks_ = std::move(talks);
    profiles_ = std::move(profiles);
    records_ = std::move(records);
}

}  // namespace tockwell::programme
