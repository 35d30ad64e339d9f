// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "programme/clock.h"
#include "controllers/programme_talk_model.h"
#include "timer/tockwell_home_state.h"

namespace tockwell {

namespace programme {
class BackgroundWork;
class ProgrammeSession;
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
    // "Next: 10:30 Title".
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

public:
    struct Options {
        QString dataFolder;  // the session logs and the schedule cache go below it
        std::optional<QString> room;
        std::optional<QString> day;
        // The programme's time; the system clock when none is given (tests give theirs).
        const programme::Clock* clock = nullptr;
    };

    ProgrammeController(TockwellHomeState& home, Options options, QObject* parent = nullptr);
    ~ProgrammeController() override;

    bool loaded() const;
    QString currentText() const;
    QString nextText() const;
    QString countdownText() const;
    QString standingText() const;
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

    // Opens a schedule: a file path, a file: URL or an http(s) address.
    Q_INVOKABLE void open(const QString& fileOrUrl);
    // Reads the schedule again from where it came from, keeping the current talk and
    // the log.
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
    // For a conference fleet's board: the current and the next talk (null: none). Valid
    // until the programme changes.
    const programme::Talk* currentTalk() const;
    const programme::Talk* nextTalk() const;

signals:
    void changed();
    void statusChanged();
    void panelChanged();
    void problemChanged();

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

    TockwellHomeState& home_;
    Options options_;
    ProgrammeTalkModel talks_;
    class SystemClock;
    std::unique_ptr<SystemClock> systemClock_;
    const programme::Clock* clock_;
    std::unique_ptr<programme::Schedule> schedule_;
    std::unique_ptr<programme::ProgrammeSession> session_;
    programme::ScheduleLoader* loader_ = nullptr;  // a child, made on the first address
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
