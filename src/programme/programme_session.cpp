// SPDX-License-Identifier: MIT
#include "programme/programme_session.h"

#include "programme/outside_text.h"
#include "programme/time_text.h"

namespace tockwell::programme {

std::optional<std::string> ProgrammeSession::onMode(const Mode& mode) {
    if (mode == lastMode_) return std::nullopt;
    const Mode from = lastMode_;
    lastMode_ = mode;
    const Instant now = clock_.now();
    if (from == ModeRegister::IDLE) {
        switchTicks_ = ticksBeforeTalkEnd_ = ticksBeforeDiscussionEnd_ = 0;
        programme_.runStarted(now);
    } else if (mode == ModeRegister::DISCUSSION) {
        // From Overtime, minutes were given back: no phase ran out.
        if (from == ModeRegister::TALK) {
            ticksBeforeTalkEnd_ = ++switchTicks_;
            programme_.talkEnded(now);
        }
    } else if (mode == ModeRegister::OVERTIME) {
        // Reached only on a switch tick, from the talk or the discussion; the first
        // time counts (the programme keeps the first end).
        ++switchTicks_;
        if (ticksBeforeTalkEnd_ == 0) ticksBeforeTalkEnd_ = switchTicks_;
        if (ticksBeforeDiscussionEnd_ == 0) ticksBeforeDiscussionEnd_ = switchTicks_;
        programme_.discussionEnded(now);
    } else if (mode == ModeRegister::IDLE) {
        if (auto row = programme_.runStopped(now)) {
            // The overtime is what its clock counted up to the stop (from the switch into
            // it, less the switch ticks of minutes given back since). The stop itself is
            // the moment of the press, as the wall clock saw it.
            row->overtime = row->discussionEnd
                                ? row->stop - *row->discussionEnd -
                                      Seconds(switchTicks_ - ticksBeforeDiscussionEnd_)
                                : Seconds(0);
            if (row->talkEnd) *row->talkEnd -= Seconds(ticksBeforeTalkEnd_);
            if (row->discussionEnd) *row->discussionEnd -= Seconds(ticksBeforeDiscussionEnd_);
            return log_.record(*row);
        }
    }
    // Rows a failed write left in memory go with the next change of phase.
    return log_.unwritten() ? log_.retry() : std::nullopt;
}

std::optional<std::string> ProgrammeSession::takeNewVersion(std::vector<Talk> talks,
                                                            const ScheduleChanges& changes) {
    programme_.takeNewVersion(std::move(talks));
    // During a run the changes are written with the next change of phase (just after a
    // tick) or the stop: a write now could hold up the next tick.
    if (programme_.running()) {
        log_.addChanges(clock_.now(), changes);
        return std::nullopt;
    }
    return log_.recordChanges(clock_.now(), changes);
}

std::optional<Profile> ProgrammeSession::profileToUse() const {
    if (programme_.running() || !programme_.current()) return std::nullopt;
    return programme_.profile(programme_.currentIndex());
}

std::optional<std::string> ProgrammeSession::nextLine() const {
    const Talk* next = programme_.next();
    if (!next) return std::nullopt;
    return "Next: " + timeOfDay(next->start, next->utcOffset) + " " + isolated(next->title);
}

std::optional<std::string> ProgrammeSession::countdownLine() const {
    if (programme_.running()) return std::nullopt;
    const Talk* talk = programme_.current();
    if (!talk) return std::nullopt;
    return startCountdownText(talk->start, talk->utcOffset, clock_.now());
}

std::optional<ProgrammeSession::Standing> ProgrammeSession::standing() const {
    const auto projected = programme_.projectedEnd(clock_.now());
    const auto scheduled = programme_.scheduledEnd();
    if (!projected || !scheduled) return std::nullopt;
    return Standing{(*projected - *scheduled).count(), sessionStandingText(*projected, *scheduled)};
}

std::optional<std::string> ProgrammeSession::standingLine() const {
    std::optional<Standing> now = standing();
    if (!now) return std::nullopt;
    return std::move(now->text);
}

}  // namespace tockwell::programme
