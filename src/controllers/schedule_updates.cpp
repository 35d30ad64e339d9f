// SPDX-License-Identifier: MIT
#include "controllers/schedule_updates.h"

#include <QCoreApplication>
#include <algorithm>
#include <set>

#include "controllers/phrase_text.h"
#include "programme/schedule/schedule.h"

namespace tockwell {

// Decides whether a new version of the schedule can replace the one in use for a room's day, and
// keeps the chair's record of changes taken. The check looks for a vanished room first, then for a
// reason to refuse, and compares the two versions only when neither stops it. Its `changes` have
// the type that applied() appends to the record; lines() and notice() put that record into words.
// A count of seen changes splits the record into old and new, and a separate flag keeps repeated
// refresh failures quiet.
NewVersionVerdict checkNewVersion(const programme::Schedule& inUse,
                                  const programme::Schedule& newVersion, std::string_view day,
                                  std::string_view room) {
    NewVersionVerdict verdict;
    const auto rooms = programme::scheduleRooms(newVersion, day);
    if (std::find(rooms.begin(), rooms.end(), room) == rooms.end()) {
        // The room's talks of the version in use, by key: found in another room of the
        // day, the room was renamed (or its talks moved out all at once, which the
        // chair decides just the same).
        std::set<std::string> keys;
        for (const programme::Talk& talk : inUse.talks) {
            if (talk.day == day && talk.room == room) keys.insert(talk.key());
        }
        // One surviving talk is enough: with keys {a, b} in use, finding only b uncancelled on
        // that day gives PickRoom. With none found, the check below decides.
        const bool elsewhere = std::any_of(
            newVersion.talks.begin(), newVersion.talks.end(), [&](const programme::Talk& talk) {
                return talk.day == day && !talk.cancelled && keys.contains(talk.key());
            });
        if (elsewhere) {
            verdict.kind = NewVersionVerdict::Kind::PickRoom;
            verdict.problem = QCoreApplication::translate(
                                  "ScheduleUpdates",
                                  "the new version of the schedule has no room %1 on %2 any more; "
                                  "pick the room")
                                  .arg(QString::fromUtf8(room.data(), qsizetype(room.size())),
                                       QString::fromUtf8(day.data(), qsizetype(day.size())));
            return verdict;
        }
    }
    // Comes after the rename test, because a room with no talks left is refused here and the chair
    // would never be asked to pick.
    if (const auto problem = programme::newVersionProblem(newVersion, day, room, &inUse)) {
        verdict.kind = NewVersionVerdict::Kind::Refuse;
        verdict.problem = QString::fromStdString(*problem);
        return verdict;
    }
    verdict.changes = programme::compareSchedules(inUse, newVersion, day, room);
    return verdict;
}

// Adds one time per change, even when several share it, so that times_[i] belongs to applied_[i];
// lines() relies on that. seen_ stays put, which makes the additions unseen.
void ScheduleUpdates::applied(const programme::ScheduleChanges& changes, const QString& at) {
    for (const programme::TalkChange& change : changes.changes) {
        applied_.push_back(change);
        times_ += at;
    }
}

QStringList ScheduleUpdates::lines() const {
    QStringList lines;
    for (std::size_t i = 0; i < applied_.size(); ++i) {
        const programme::TalkChange& change = applied_[i];
        QString text = translatedText(programme::changePhrase(change));
        // Both texts go into one arg() call, so a "%2" inside a talk's title is not taken for the
        // note's place.
        if (!change.note.empty()) {
            //: A change of the schedule (%1) and a note on it (%2)
            text =
                QCoreApplication::translate("ScheduleUpdates", "%1; %2")
                    .arg(text, QCoreApplication::translate("ScheduleChanges", change.note.c_str()));
        }
        lines += times_[qsizetype(i)] + QStringLiteral(" ") + text;
    }
    return lines;
}

QString ScheduleUpdates::notice(bool withKey) const {
    if (seen_ >= applied_.size()) return {};
    programme::ScheduleChanges unseen;
    // With five applied and seen_ at 3, only the last two are counted.
    unseen.changes.assign(applied_.begin() + std::ptrdiff_t(seen_), applied_.end());
    QString counts;
    for (const Phrase& phrase : programme::changeCountPhrases(unseen)) {
        //: Between the counts of changes, as in "2 moved, 1 cancelled"
        if (!counts.isEmpty()) counts += QCoreApplication::translate("ScheduleUpdates", ", ");
        counts += translatedText(phrase);
    }
    //: The programme line's notice: %1 counts the changes; L is the key of the panel
    if (withKey)
        return QCoreApplication::translate("ScheduleUpdates",
                                           "Schedule changed: %1 · L for details")
            .arg(counts);
    return QCoreApplication::translate("ScheduleUpdates", "Schedule changed: %1").arg(counts);
}

bool ScheduleUpdates::markSeen() {
    if (seen_ == applied_.size()) return false;
    seen_ = applied_.size();
    return true;
}

// seen_ must fall with the list: left at 3, it would hide the next three changes from notice().
// versionTime_ is kept.
void ScheduleUpdates::clear() {
    applied_.clear();
    times_.clear();
    seen_ = 0;
    failing_ = false;
}

std::optional<QString> ScheduleUpdates::refreshFailed(const QString& why) {
    // Sets the flag and reads its old value in one step: the first failure gives a line, later
    // ones nothing until refreshWorked() or clear() resets it.
    if (std::exchange(failing_, true)) return std::nullopt;
    // untranslated: the standard error's line
    QString line = QStringLiteral("schedule: could not refresh, using the version of %1")
                       .arg(versionTime_.isEmpty() ? QStringLiteral("the start") : versionTime_);
    if (!why.isEmpty()) line += QStringLiteral(" (") + why + QStringLiteral(")");
    return line;
}

bool ScheduleUpdates::refreshWorked() {
    return std::exchange(failing_, false);
}

}  // namespace tockwell
