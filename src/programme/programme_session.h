// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "programme/clock.h"
#include "programme/programme.h"
#include "programme/schedule_changes.h"
#include "programme/session_log.h"
#include "state/mode.h"

namespace tockwell::programme {

// A programme in use: it follows the run's phases as the home state reports them,
// stamps them with its clock, and writes each finished talk to the session log. The
// owner connects it to the home state: discussionSeconds() as the discussion hook,
// onMode() after every state update, and profileToUse() into useProfile() while idle.
class ProgrammeSession {
public:
    ProgrammeSession(Programme programme, SessionLog log, const Clock& clock)
        : programme_(std::move(programme)), log_(std::move(log)), clock_(clock) {}

    Programme& programme() { return programme_; }
    const Programme& programme() const { return programme_; }
    const SessionLog& log() const { return log_; }

    // The discussion to load as the talk phase ends, in seconds (0: straight to
    // overtime). Asked on the talk's switch tick.
    std::int64_t discussionSeconds() { return programme_.talkEnded(clock_.now()).count(); }

    // The run's mode after a state update; a change of phase is recorded, and a stop
    // writes the talk's row to the log. Returns the log's write error, if any. Rows a
    // failed write left in memory are written again at every change of phase.
    std::optional<std::string> onMode(const Mode& mode);

    // Takes the room's talks of a new schedule version (Programme::takeNewVersion) and
    // writes its changes to the log at the clock's time (during a run, with the next
    // change of phase). Returns the log's write error.
    std::optional<std::string> takeNewVersion(std::vector<Talk> talks,
                                              const ScheduleChanges& changes);

    // The profile the next run should use: the current talk's, while idle.
    std::optional<Profile> profileToUse() const;

    // "Next: 10:30 Title", or nothing after the last talk; the title in an isolate.
    std::optional<std::string> nextLine() const;
    // "starts in 2:30" / "4 min late" for the current talk while idle (time_text.h).
    std::optional<std::string> countdownLine() const;
    // How the session stands against the schedule: the projected end of the room's talks
    // against their scheduled end, in seconds (+ behind, - ahead), and in words ("6 min
    // behind" / "on time" / "2 min ahead"); nothing without talks.
    struct Standing {
        std::int64_t seconds = 0;
        std::string text;
        friend bool operator==(const Standing&, const Standing&) = default;
    };
    std::optional<Standing> standing() const;
    // The standing's words.
    std::optional<std::string> standingLine() const;

private:
    Programme programme_;
    SessionLog log_;
    const Clock& clock_;
    Mode lastMode_ = ModeRegister::IDLE;
    // A phase that runs out shows 00:00 for a tick, and the tick after it (the switch
    // tick: the bell, the next phase) belongs to no phase: a one-minute phase spans 61 s
    // of the clock but counts 60. The programme keeps the clock's times (the slot rules
    // and the projections need them); the log's row leaves out the switch ticks before
    // each phase's end, so each logged length is what the clock counted. The stop is
    // logged as it happened.
    int switchTicks_ = 0;         // since the run's start
    int ticksBeforeTalkEnd_ = 0;  // at the talk's end
    int ticksBeforeDiscussionEnd_ = 0;
};

}  // namespace tockwell::programme
