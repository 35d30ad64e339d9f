// SPDX-License-Identifier: MIT
#include "programme/programme_session.h"

#include "programme/time_text.h"

namespace tockwell::programme {

std::optional<std::string> ProgrammeSession::onMode(const Mode& mode) {
    if (mode == lastMode_) return std::nullopt;
    const Mode from = lastMode_;
    lastMode_ = mode;
    std::optional<std::string> error;
    if (from == ModeRegister::IDLE) {
        switchTicks_ = 0;
        programme_.runStarted(clock_.now());
    } else if (mode == ModeRegister::DISCUSSION) {
        // From Overtime, minutes were given back: no phase ran out.
        if (from == ModeRegister::TALK) programme_.talkEnded(runTime(++switchTicks_));
    } else if (mode == ModeRegister::OVERTIME) {
        // Reached only on a switch tick, from the talk or the discussion.
        programme_.discussionEnded(runTime(++switchTicks_));
    } else if (mode == ModeRegister::IDLE) {
        if (const auto row = programme_.runStopped(runTime(switchTicks_))) {
            return log_.record(*row);
        }
    }
    if (log_.unwritten()) error = log_.retry();
    return error;
}

std::optional<Profile> ProgrammeSession::profileToUse() const {
    if (programme_.running() || !programme_.current()) return std::nullopt;
    return programme_.profile(programme_.currentIndex());
}

std::optional<std::string> ProgrammeSession::nextLine() const {
    const Talk* next = programme_.next();
    if (!next) return std::nullopt;
    return "Next: " + timeOfDay(next->start, next->utcOffset) + " " + next->title;
}

std::optional<std::string> ProgrammeSession::countdownLine() const {
    if (programme_.running()) return std::nullopt;
    const auto until = programme_.untilCurrentStart(clock_.now());
    if (!until) return std::nullopt;
    return startCountdownText(*until);
}

std::optional<std::string> ProgrammeSession::standingLine() const {
    const auto projected = programme_.projectedEnd(clock_.now());
    const auto scheduled = programme_.scheduledEnd();
    if (!projected || !scheduled) return std::nullopt;
    return sessionStandingText(*projected, *scheduled);
}

}  // namespace tockwell::programme
