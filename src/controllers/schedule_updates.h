// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programme/schedule_changes.h"

namespace tockwell {

namespace programme {
struct Schedule;
}

// What a new version of the schedule in use may do to the room's programme.
struct NewVersionVerdict {
    enum class Kind {
        Apply,     // take it: `changes` says what changes (maybe nothing)
        Refuse,    // keep the version in use: `problem` says why
        PickRoom,  // the room's name is gone but its talks are there under another name
    };
    Kind kind = Kind::Apply;
    QString problem;
    programme::ScheduleChanges changes;
};

// Checks a new version against the one in use for `room` on `day`, and compares them.
// A room whose talks (by key) are now all elsewhere was renamed: the chair picks again.
// A room with no talks left, or a version whose talks share a guid, is refused.
NewVersionVerdict checkNewVersion(const programme::Schedule& inUse,
                                  const programme::Schedule& newVersion, std::string_view day,
                                  std::string_view room);

// What the chair is told about the schedule's new versions during the day: the changes
// applied (in order), which of them the chair has not looked at yet, and whether the
// last ask for a new version failed (said once until one works again).
class ScheduleUpdates {
public:
    // `at` is the local time the changes were applied ("10:42").
    void applied(const programme::ScheduleChanges& changes, const QString& at);
    const std::vector<programme::TalkChange>& appliedChanges() const { return applied_; }
    // Each applied change in words, with the time it came: "10:42 Moved: Title, 10:30 → 10:45".
    QStringList lines() const;
    // "Schedule changed: 1 moved, 1 cancelled · L for details" while some change is
    // unseen; empty otherwise.
    QString notice(bool withKey = true) const;
    // The chair has looked at the list: false when nothing was unseen.
    bool markSeen();
    // Another room or day: nothing applied to it yet.
    void clear();

    // The version in use, by the local time it was fetched or read ("10:42").
    void setVersionTime(const QString& time) { versionTime_ = time; }
    const QString& versionTime() const { return versionTime_; }
    // A new version could not be had: the line to say, the first time only.
    std::optional<QString> refreshFailed(const QString& why);
    // A new version could be had (changed or not): true when it had failed before.
    bool refreshWorked();
    bool failing() const { return failing_; }

private:
    std::vector<programme::TalkChange> applied_;
    QStringList times_;
    std::size_t seen_ = 0;  // the first `seen_` of applied_ were seen
    QString versionTime_;
    bool failing_ = false;
};

}  // namespace tockwell
