// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "programme/programme_session.h"
#include "controllers/programme_talk_model.h"
#include "controllers/schedule_updates.h"
#include "programme/clock.h"
#include "programme/schedule_changes.h"
#include "timer/tockwell_home_state.h"

namespace tockwell {

namespace programme {
class BackgroundWork;
class Programme;
class ScheduleFollower;
class ScheduleLoader;
class SessionLog;
struct Schedule;
struct Talk;
}  // namespace programme

// The session programme as the screens see it. The app makes one (a bare object: the
// schedule, the session, the network loader and the list are made when a schedule is
// first opened) and hands it to the root. Once a room's programme is loaded it follows
// the home state: every phase change goes to the ProgrammeSession, the discussion of a
// talk comes from it, and after a stop the next talk's profile is made the active one.
class ProgrammeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the programme controller and hands it to the root")

    // A room's programme is in use.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // "Title — Speaker, Speaker" of the current talk; empty after the last one. The
    // title and each speaker are in Unicode isolates (programme/outside_text.h), as are
    // the outside texts in every line below.
    Q_PROPERTY(QString currentText READ currentText NOTIFY changed)
    // "Next: 10:30 Title"; times, dates and spans in these lines follow the locale
    // (controllers/local_formats.h).
    Q_PROPERTY(QString nextText READ nextText NOTIFY changed)
    // "starts in 2:30" / "4 min late" while idle.
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed)
    // "6 min behind" / "on time" / "2 min ahead".
    Q_PROPERTY(QString standingText READ standingText NOTIFY changed)
    // The panel's heading: "Programme: Room A, 2026-12-15", "Programme: 2026-12-15" for
    // a schedule without rooms, "Programme" before one is loaded.
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(bool keepSlotEnd READ keepSlotEnd WRITE setKeepSlotEnd NOTIFY changed)
    Q_PROPERTY(bool idle READ idle NOTIFY changed)
    Q_PROPERTY(ProgrammeTalkModel* talks READ talks CONSTANT)
    // The room and day in use, and the choices when the schedule has several.
    Q_PROPERTY(QString room READ room NOTIFY changed)
    Q_PROPERTY(QString day READ day NOTIFY changed)
    Q_PROPERTY(QStringList days READ days NOTIFY changed)
    Q_PROPERTY(QStringList rooms READ rooms NOTIFY changed)
    // A schedule is read and waits for the user to pick its day or room.
    Q_PROPERTY(bool choosing READ choosing NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    // Loading from an address or reading a schedule: busy, and the fraction received
    // (-1 when unknown).
    Q_PROPERTY(bool busy READ busy NOTIFY statusChanged)
    Q_PROPERTY(double progress READ progress NOTIFY statusChanged)
    // What the last action did ("12 talks in Room A on 2026-12-15", a cached copy's
    // age) or, with `failed`, why it did nothing.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    // The panel is shown; `panelPage` is "list", "open" or "export".
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY panelChanged)
    Q_PROPERTY(QString panelPage READ panelPage NOTIFY panelChanged)
    Q_PROPERTY(QString logFolder READ logFolder CONSTANT)
    // What the person at the screen must know until it is resolved, one line each: a
    // session log that cannot be written, a schedule that did not open. Empty when all
    // is well.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // "Schedule changed: 1 moved, 1 cancelled · L for details" while a change of the
    // published schedule is unseen (opening the panel's list sees it); empty otherwise.
    Q_PROPERTY(QString changeNotice READ changeNotice NOTIFY appliedChangesChanged)
    // The changes applied today in words, in order: "10:42 Moved: Title, 10:30 → 10:45".
    Q_PROPERTY(QStringList changeLines READ changeLines NOTIFY appliedChangesChanged)
    // A time of day at least as wide as any other in the locale ("10:48 PM"), for the
    // panel's column of starts.
    Q_PROPERTY(QString widestStart READ widestStart NOTIFY changed)
    // "First talk at 09:30" while idle before the day's first talk; empty otherwise.
    Q_PROPERTY(QString firstTalkText READ firstTalkText NOTIFY changed)

public:
    struct Options {
        QString dataFolder;  // the session logs and the schedule cache go below it
        std::optional<QString> room;
        std::optional<QString> day;
        // The programme's time; the system clock when none is given (tests give theirs).
        const programme::Clock* clock = nullptr;
        // How often a schedule from an address is asked again, about (a spread of 10 %
        // either way); zero: never, and a schedule file is not watched either. The app
        // gives the command line's (5 min unless told); zero here, for a bare object.
        std::chrono::milliseconds scheduleRefresh{0};
    };

    ProgrammeController(TockwellHomeState& home, Options options, QObject* parent = nullptr);
    ~ProgrammeController() override;

    bool loaded() const;
    QString currentText() const;
    QString nextText() const;
    QString countdownText() const;
    QString standingText() const;
    // The standing in seconds (+ behind, - ahead) and its words, for the remote view and
    // the fleet; nothing without a programme.
    std::optional<programme::ProgrammeSession::Standing> standing() const;
    QString heading() const;
    bool keepSlotEnd() const;
    void setKeepSlotEnd(bool on);
    bool idle() const;
    ProgrammeTalkModel* talks() { return &talks_; }
    // While the user picks: the choice so far.
    QString room() const { return choosing_ ? pendingRoom_ : room_; }
    QString day() const { return choosing_ ? pendingDay_ : day_; }
    QStringList days() const { return days_; }
    QStringList rooms() const { return rooms_; }
    bool choosing() const { return choosing_; }
    QString source() const { return source_; }
    bool busy() const;
    double progress() const { return progress_; }
    QString status() const { return status_; }
    bool failed() const { return failed_; }
    bool panelOpen() const { return panelOpen_; }
    QString panelPage() const { return panelPage_; }
    QString logFolder() const;
    QString problem() const;
    QString changeNotice() const { return updates_.notice(); }
    // The notice as the remote page shows it: without the key that opens the list.
    QString remoteChangeNotice() const { return updates_.notice(false); }
    // The next talk line as the remote pages and the fleet carry it: in English, with the
    // schedule's 24-hour times (the screens' own are local). The standing comes with
    // standing().
    QString remoteNextText() const;
    QStringList changeLines() const { return updates_.lines(); }
    QString firstTalkText() const;
    QString widestStart() const;
    // The changes of the published schedule applied to this room today, in the order
    // they were applied; empty again when another room or day is opened.
    const std::vector<programme::TalkChange>& appliedChanges() const {
        return updates_.appliedChanges();
    }

    // Opens a schedule: a file path, a file: URL or an http(s) address.
    Q_INVOKABLE void open(const QString& fileOrUrl);
    // Reads the schedule again from where it came from, keeping the current talk and
    // the log; what changed is applied as for a new version found by itself.
    Q_INVOKABLE void reload();
    // Copies the session log (the CSV, and the JSON beside it) to `path`.
    Q_INVOKABLE bool exportLog(const QString& path);
    Q_INVOKABLE void chooseDay(const QString& day);
    Q_INVOKABLE void chooseRoom(const QString& room);
    // While idle: the talk `index` becomes current.
    Q_INVOKABLE bool makeCurrent(int index);
    // +1: the next talk, -1: the previous one (while idle).
    Q_INVOKABLE bool step(int direction);
    Q_INVOKABLE bool setTalkProfile(int index, int talkMinutes, int discussionMinutes);
    Q_INVOKABLE void openPanel(const QString& page = QStringLiteral("list"));
    Q_INVOKABLE void closePanel();

    // For the remote page: the current talk's title and the next talk line.
    QString currentTitle() const;
    // For the door sign: the room's programme in use (null before one is loaded) and
    // the programme's time.
    const programme::Programme* programmeInUse() const;
    programme::Instant now() const { return clock_->now(); }
    // For a conference fleet's board: the current and the next talk (null: none). Valid
    // until the programme changes.
    const programme::Talk* currentTalk() const;
    const programme::Talk* nextTalk() const;

signals:
    void changed();
    void statusChanged();
    void panelChanged();
    void problemChanged();
    // appliedChanges() (and the notice) changed.
    void appliedChangesChanged();

private:
    struct ScheduleRead;
    // Reads the file at `path` (or takes `bytes`) and parses it on the worker; the
    // result comes to takeSchedule unless a newer open came first.
    void readInBackground(const QString& path, const QByteArray& bytes, const QString& note,
                          bool reload);
    void takeSchedule(ScheduleRead read, const QString& note, bool reload);
    void failLoading(const QString& message);
    void setLogProblem(const QString& problem);
    void startRoom(const QString& note, bool reload);
    void followHomeState();
    void onHomeUpdated();
    void applyCurrentProfile();
    void report(const QString& message, bool failure);
    QString loadedText(std::size_t talks, std::size_t problems) const;
    void refresh();
    // The follower says the schedule may have a new version: ask for it quietly.
    void askForNewVersion();
    // A new version of the schedule in use, read: checked, compared, applied, logged.
    void takeNewVersion(ScheduleRead read);
    // Takes the room's talks of the new version into the programme (the talk under way
    // keeps its own until it stops) and writes its changes to the session log.
    void applyNewVersion(std::vector<programme::Talk> talks,
                         const programme::ScheduleChanges& changes);
    void unchanged();
    void refreshFailed(const QString& why);
    void refreshWorked();
    void followSource();

    TockwellHomeState& home_;
    Options options_;
    ProgrammeTalkModel talks_;
    class SystemClock;
    std::unique_ptr<SystemClock> systemClock_;
    const programme::Clock* clock_;
    std::unique_ptr<programme::Schedule> schedule_;
    std::unique_ptr<programme::ProgrammeSession> session_;
    programme::ScheduleLoader* loader_ = nullptr;      // a child, made on the first address
    programme::ScheduleFollower* follower_ = nullptr;  // a child
    ScheduleUpdates updates_;
    // The version being asked for (askedQuietly_: next; quietLoad_: under way) came on
    // its own, not from the chair's reload: it says nothing while it goes well.
    bool askedQuietly_ = false;
    bool quietLoad_ = false;
    // When the version being read was fetched or read (local time), for "the version of".
    QDateTime loadingTime_;
    // Why the last version fetched was refused, while the server still has it.
    QString refusedVersion_;
    std::optional<TockwellHomeState::StateListenerId> listenerId_;
    // The countdown and the standing move with the clock while nothing else updates.
    QTimer secondTimer_;
    QString source_;
    QString loadingSource_;
    QString room_;
    QString day_;
    QStringList days_;
    QStringList rooms_;
    // The day and room picked so far from the schedule last read.
    QString pendingDay_;
    QString pendingRoom_;
    bool choosing_ = false;
    Mode lastMode_ = ModeRegister::IDLE;
    double progress_ = -1;
    QString status_;
    bool failed_ = false;
    bool panelOpen_ = false;
    QString panelPage_ = QStringLiteral("list");
    bool reloading_ = false;
    // Counts opens: the result of an older one still being read is dropped. The worker
    // sees the newest number too, and skips reads that are already superseded.
    quint64 loadGeneration_ = 0;
    std::shared_ptr<std::atomic<quint64>> latestLoad_;
    bool parsing_ = false;
    bool networkReload_ = false;
    std::unique_ptr<programme::BackgroundWork> work_;
    QString scheduleProblem_;
    QString logProblem_;
    // Logs of rooms left behind whose rows could not be written yet: retried with the
    // log in use.
    std::vector<programme::SessionLog> unwrittenLogs_;
};

}  // namespace tockwell
