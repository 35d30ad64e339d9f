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
        programme_.runStarted(now);
        return std::nullopt;
    }
    if (mode == ModeRegister::DISCUSSION) {
        programme_.talkEnded(now);
    } else if (mode == ModeRegister::OVERTIME) {
        programme_.discussionEnded(now);
    } else if (mode == ModeRegister::IDLE) {
        if (const auto row = programme_.runStopped(now)) return log_.record(*row);
    }
    return std::nullopt;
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

std::optional<std::string> ProgrammeSession::standingLine() const {
    const auto projected = programme_.projectedEnd(clock_.now());
    const auto scheduled = programme_.scheduledEnd();
    if (!projected || !scheduled) return std::nullopt;
    return sessionStandingText(*projected, *scheduled);
}

}  // namespace tockwell::programme
