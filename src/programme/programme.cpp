// SPDX-License-Identifier: MIT
#include "programme/programme.h"

#include <algorithm>
#include <unordered_map>

#include "programme/slot_rules.h"
#include "programme/time_text.h"
#include "state/minutes.h"

namespace tockwell::programme {
namespace {

Seconds minutes(std::int64_t value) {
    return Seconds(minutesToSeconds(std::max<std::int64_t>(value, 0)));
}

}  // namespace

Programme::Programme(std::vector<Talk> talks) : talks_(std::move(talks)) {
    std::stable_sort(talks_.begin(), talks_.end(),
                     [](const Talk& a, const Talk& b) { return a.start < b.start; });
    profiles_.reserve(talks_.size());
    for (const Talk& talk : talks_) profiles_.push_back(profileOfTalk(talk));
    records_.resize(talks_.size());
}

bool Programme::setProfile(std::size_t index, const Profile& profile) {
    if (index >= talks_.size() || (running_ && index == current_)) return false;
    profiles_[index] = profile.clone();
    return true;
}

const Talk* Programme::next() const {
    return current_ + 1 < talks_.size() ? &talks_[current_ + 1] : nullptr;
}

bool Programme::makeCurrent(std::size_t index) {
    if (running_ || index >= talks_.size()) return false;
    current_ = index;
    return true;
}

bool Programme::selectPrevious() {
    return current_ > 0 && makeCurrent(std::min(current_, talks_.size()) - 1);
}

bool Programme::selectNext() {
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
    if (!record.talkEnd) record.talkEnd = now;
    return discussionAfter(current_, *record.talkEnd);
}

void Programme::discussionEnded(Instant now) {
    if (!running_) return;
    TalkRecord& record = records_[current_];
    if (!record.talkEnd) record.talkEnd = now;
    if (!record.discussionEnd) record.discussionEnd = now;
}

std::optional<SessionLogRow> Programme::runStopped(Instant now) {
    if (!running_) return std::nullopt;
    running_ = false;
    TalkRecord& record = records_[current_];
    record.stop = now;
    const Talk& talk = talks_[current_];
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
    ++current_;
    return row;
}

Seconds Programme::discussionAfter(std::size_t index, Instant talkEnd) const {
    const Seconds planned = minutes(profiles_[index].discussion);
    if (!keepSlotEnd_) return planned;
    return keptDiscussion(talkEnd, talks_[index].end(), planned);
}

Instant Programme::plannedEnd(std::size_t index, Instant start) const {
    const Instant talkEnd = start + minutes(profiles_[index].talk);
    return talkEnd + discussionAfter(index, talkEnd);
}

std::optional<Seconds> Programme::untilCurrentStart(Instant now) const {
    if (const Talk* talk = current()) return talk->start - now;
    return std::nullopt;
}

std::optional<Instant> Programme::projectedEnd(Instant now) const {
    if (talks_.empty()) return std::nullopt;
    if (current_ >= talks_.size()) {
        // All done: the session ended when the last talk was stopped.
        const auto& last = records_.back();
        return last.stop ? *last.stop : talks_.back().end();
    }
    std::size_t index = current_;
    Instant end;
    if (running_) {
        const TalkRecord& record = records_[index];
        const Profile& profile = profiles_[index];
        if (record.discussionEnd) {
            end = now;  // overtime: it ends when the chair stops it
        } else if (record.talkEnd) {
            end = std::max(now, *record.talkEnd + discussionAfter(index, *record.talkEnd));
        } else {
            const Instant talkEnd = std::max(now, *record.actualStart + minutes(profile.talk));
            end = talkEnd + discussionAfter(index, talkEnd);
        }
    } else {
        end = plannedEnd(index, std::max(now, talks_[index].start));
    }
    for (++index; index < talks_.size(); ++index) {
        end = plannedEnd(index, std::max(end, talks_[index].start));
    }
    return end;
}

std::optional<Instant> Programme::scheduledEnd() const {
    if (talks_.empty()) return std::nullopt;
    Instant end = talks_.front().end();
    for (const Talk& talk : talks_) end = std::max(end, talk.end());
    return end;
}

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
    *this = std::move(replacement);
    return true;
}

}  // namespace tockwell::programme
