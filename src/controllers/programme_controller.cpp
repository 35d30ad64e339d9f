// SPDX-License-Identifier: MIT
#include "controllers/programme_controller.h"

#include "controllers/local_formats.h"

#include <chrono>
#include <filesystem>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QUrl>

#include "controllers/phrase_text.h"
#include "identity/tockwell_identity.h"
#include "programme/data_folders.h"
#include "programme/outside_text.h"
#include "programme/programme_session.h"
#include "programme/qt/background_work.h"
#include "programme/qt/schedule_follower.h"
// Also for the limits a schedule file shares with one from an address.
#include "programme/qt/schedule_loader.h"
#include "programme/schedule/schedule.h"
#include "programme/session_log.h"
#include "programme/time_text.h"

namespace tockwell {

namespace {

// The most a schedule file may hold, as for a schedule from an address.
const qint64 kMaxScheduleBytes = programme::ScheduleLoaderLimits{}.maxBytes;

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

QString fromPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

QString folderBelow(const QString& dataFolder, std::string_view name) {
    return QDir(dataFolder).filePath(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

programme::ParseOptions parseOptionsForToday() {
    const QDateTime now = QDateTime::currentDateTime();
    return programme::ParseOptions{
        .today = now.date().toString(Qt::ISODate).toStdString(),
        .localUtcOffset = programme::Seconds(now.offsetFromUtc()),
        .localTimeZone = QTimeZone::systemTimeZoneId().toStdString(),
    };
}

// Outside text (a title, a speaker, a room, a day) set beside our own words: in an
// isolate, so a right-to-left override in it cannot reorder them.
QString isolated(const std::string& text) {
    return QString::fromStdString(programme::isolated(text));
}
QString isolated(const QString& text) {
    return isolated(text.toStdString());
}

QStringList toStringList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list += QString::fromStdString(text);
    return list;
}

// "10:42" / "10:42 AM": when a version was fetched or read, or a change applied, on
// this machine.
QString localTime(const QDateTime& time) {
    return LocalFormats::timeOfDay(time.toLocalTime());
}

}  // namespace

// The system's time in whole seconds. During a run, the seconds are counted from the
// run's start as the run's ticks are (a steady clock, rounded), so that a phase end
// that comes a few milliseconds after its tick is not taken for the next second.
class ProgrammeController::SystemClock : public programme::Clock {
public:
    programme::Instant now() const override {
        if (!runStart_)
            return std::chrono::floor<programme::Seconds>(std::chrono::system_clock::now());
        return runStart_->first + std::chrono::round<programme::Seconds>(
                                      std::chrono::steady_clock::now() - runStart_->second);
    }
    void startRun() {
        runStart_.emplace(std::chrono::floor<programme::Seconds>(std::chrono::system_clock::now()),
                          std::chrono::steady_clock::now());
    }
    void endRun() { runStart_.reset(); }

private:
    std::optional<std::pair<programme::Instant, std::chrono::steady_clock::time_point>> runStart_;
};

// A schedule as the worker read it, with the room and day it chose, ready to use.
struct ProgrammeController::ScheduleRead {
    QString error;
    std::unique_ptr<programme::Schedule> schedule;
    programme::RoomChoice choice;
    // The chosen room's talks, when a room and a day were chosen.
    std::optional<programme::RoomTalks> roomTalks;
};

ProgrammeController::ProgrammeController(TockwellHomeState& home, Options options, QObject* parent)
    : QObject(parent),
      home_(home),
      options_(std::move(options)),
      systemClock_(options_.clock ? nullptr : std::make_unique<SystemClock>()),
      clock_(options_.clock ? options_.clock : systemClock_.get()),
      latestLoad_(std::make_shared<std::atomic<quint64>>(0)),
      work_(std::make_unique<programme::BackgroundWork>(this)) {
    secondTimer_.setInterval(1000);
    connect(&secondTimer_, &QTimer::timeout, this, &ProgrammeController::changed);
    follower_ = new programme::ScheduleFollower(
        programme::ScheduleFollower::Options{.period = options_.scheduleRefresh}, this);
    connect(follower_, &programme::ScheduleFollower::due, this,
            &ProgrammeController::askForNewVersion);
}

ProgrammeController::~ProgrammeController() {
    if (listenerId_) home_.removeStateListener(*listenerId_);
    if (session_) home_.setDiscussionLengthHook(nullptr);
}

bool ProgrammeController::loaded() const {
    return session_ != nullptr;
}

bool ProgrammeController::idle() const {
    return home_.state().mode == ModeRegister::IDLE;
}

QString ProgrammeController::currentTitle() const {
    if (!session_ || !session_->programme().current()) return {};
    return QString::fromStdString(session_->programme().current()->title);
}

const programme::Programme* ProgrammeController::programmeInUse() const {
    return session_ ? &session_->programme() : nullptr;
}

const programme::Talk* ProgrammeController::currentTalk() const {
    return session_ ? session_->programme().current() : nullptr;
}

const programme::Talk* ProgrammeController::nextTalk() const {
    return session_ ? session_->programme().next() : nullptr;
}

QString ProgrammeController::currentText() const {
    if (!session_ || !session_->programme().current()) return {};
    const programme::Talk& talk = *session_->programme().current();
    QString text = isolated(talk.title);
    if (!talk.speakers.empty()) {
        QStringList speakers;
        for (const std::string& speaker : talk.speakers) speakers += isolated(speaker);
        text += QStringLiteral(" — ") + speakers.join(QStringLiteral(", "));
    }
    return text;
}

QString ProgrammeController::heading() const {
    if (!session_) return tr("Programme");
    // A schedule without rooms (a CSV without the column) has one nameless room.
    const QString day = isolated(LocalFormats::longDate(day_));
    if (room_.isEmpty()) return tr("Programme: %1").arg(day);
    return tr("Programme: %1, %2").arg(isolated(room_), day);
}

QString ProgrammeController::nextText() const {
    if (!session_) return {};
    const programme::Talk* next = session_->programme().next();
    if (!next) return {};
    return tr("Next: %1 %2")
        .arg(LocalFormats::timeOfDay(next->start, next->utcOffset), isolated(next->title));
}

QString ProgrammeController::countdownText() const {
    // The session says when there is a countdown; the screens say it in their words.
    if (!session_ || !session_->countdownLine()) return {};
    const programme::Talk& talk = *session_->programme().current();
    return LocalFormats::startCountdown(talk.start, talk.utcOffset, clock_->now());
}

QString ProgrammeController::standingText() const {
    if (!session_) return {};
    const auto projected = session_->programme().projectedEnd(clock_->now());
    const auto scheduled = session_->programme().scheduledEnd();
    if (!projected || !scheduled) return {};
    return LocalFormats::sessionStanding(*projected, *scheduled);
}

QString ProgrammeController::remoteNextText() const {
    if (!session_) return {};
    return QString::fromStdString(session_->nextLine().value_or(std::string()));
}

std::optional<programme::ProgrammeSession::Standing> ProgrammeController::standing() const {
    if (!session_) return std::nullopt;
    return session_->standing();
}

QString ProgrammeController::firstTalkText() const {
    if (!session_ || !idle()) return {};
    const programme::Programme& programme = session_->programme();
    if (programme.empty() || programme.currentIndex() != 0 || programme.finished(0)) return {};
    const programme::Talk& first = programme.talk(0);
    if (clock_->now() >= first.start) return {};
    return tr("First talk at %1").arg(LocalFormats::timeOfDay(first.start, first.utcOffset));
}

QString ProgrammeController::widestStart() const {
    return LocalFormats::timeOfDay(QDateTime(QDate(2000, 1, 1), QTime(22, 48)));
}

bool ProgrammeController::keepSlotEnd() const {
    return session_ ? session_->programme().keepSlotEnd() : true;
}

void ProgrammeController::setKeepSlotEnd(bool on) {
    if (!session_ || session_->programme().keepSlotEnd() == on) return;
    session_->programme().setKeepSlotEnd(on);
    emit changed();
}

bool ProgrammeController::busy() const {
#ifdef TOCKWELL_SCHEDULE_FROM_ADDRESS
    if (loader_ != nullptr && loader_->busy()) return true;
#endif
    return parsing_;
}

QString ProgrammeController::problem() const {
    QStringList lines;
    if (!logProblem_.isEmpty()) {
        lines += tr("Session log not saved: %1 — kept in memory, retried at the next phase")
                     .arg(logProblem_);
    }
    if (!scheduleProblem_.isEmpty()) lines += tr("Schedule not opened: %1").arg(scheduleProblem_);
    return lines.join(QLatin1Char('\n'));
}

void ProgrammeController::setLogProblem(const QString& problem) {
    if (problem == logProblem_) return;
    logProblem_ = problem;
    emit problemChanged();
}

// A schedule that was asked for did not open: said in the status and on the window.
void ProgrammeController::failLoading(const QString& message) {
    parsing_ = false;
    reloading_ = false;
    report(message, true);
    if (message != scheduleProblem_) {
        scheduleProblem_ = message;
        emit problemChanged();
    }
}

QString ProgrammeController::logFolder() const {
    return folderBelow(options_.dataFolder, programme::kSessionLogFolder);
}

void ProgrammeController::report(const QString& message, bool failure) {
    status_ = message;
    failed_ = failure;
    if (failure) {
        identity::writeMessageLine(message.toLocal8Bit().toStdString());
    }
    emit statusChanged();
}

void ProgrammeController::open(const QString& fileOrUrl) {
    const QString text = fileOrUrl.trimmed();
    if (text.isEmpty()) return;
    // A new schedule while a talk runs would take its record away mid-talk.
    if (!idle() && !reloading_) {
        report(tr("Stop the run before opening another schedule"), true);
        return;
    }
    const bool reload = std::exchange(reloading_, false);
    quietLoad_ = std::exchange(askedQuietly_, false);
    // This open supersedes any still under way.
    *latestLoad_ = ++loadGeneration_;
    parsing_ = false;
#ifdef TOCKWELL_SCHEDULE_FROM_ADDRESS
    if (loader_ != nullptr) loader_->cancel();
#endif
    const QUrl url = QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
    const QString scheme = url.scheme().toLower();
    // It becomes the programme's source only once it reads as a schedule.
    loadingSource_ = text;
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) {
#ifndef TOCKWELL_SCHEDULE_FROM_ADDRESS
        failLoading(tr("This build opens schedules from files only"));
        return;
#else
        if (loader_ == nullptr) {
            // Qt Network's objects are made only for the first schedule from an address.
            loader_ = new programme::ScheduleLoader(
                folderBelow(options_.dataFolder, programme::kScheduleCacheFolder), {}, this);
            loader_->setValidator([](const QByteArray& bytes) {
                const auto result = programme::parseSchedule(
                    std::string_view(bytes.constData(), std::size_t(bytes.size())),
                    parseOptionsForToday());
                return result.schedule ? QString() : QString::fromStdString(result.error);
            });
            connect(loader_, &programme::ScheduleLoader::progress, this,
                    [this](qint64 received, qint64 total) {
                        progress_ = total > 0 ? double(received) / double(total) : -1;
                        emit statusChanged();
                    });
            connect(loader_, &programme::ScheduleLoader::loaded, this,
                    [this](const QByteArray& bytes, const programme::ScheduleSource& from) {
                        // A new version of the schedule in use: an unchanged one is not
                        // read again, and the saved copy is no new version.
                        if (networkReload_ && session_ && !choosing_) {
                            if (from.kind == programme::ScheduleSource::Kind::NotModified) {
                                // Unchanged since a version that was refused: still that.
                                if (!refusedVersion_.isEmpty()) {
                                    return refreshFailed(refusedVersion_);
                                }
                                unchanged();
                                return;
                            }
                            if (from.kind == programme::ScheduleSource::Kind::Cache) {
                                refreshFailed(from.problem);
                                return;
                            }
                        }
                        loadingTime_ = from.fetchedAt;
                        QString note;
                        if (from.kind == programme::ScheduleSource::Kind::Cache) {
                            const auto age = std::chrono::seconds(
                                from.fetchedAt.secsTo(QDateTime::currentDateTimeUtc()));
                            note = tr("offline, the saved copy %1 (%2)")
                                       .arg(programme::cachedCopyAgeText(age), from.problem);
                        }
                        readInBackground({}, bytes, note, networkReload_);
                    });
            connect(loader_, &programme::ScheduleLoader::failed, this,
                    [this](const QString& message) {
                        if (networkReload_ && session_ && !choosing_) return refreshFailed(message);
                        failLoading(message);
                    });
        }
        progress_ = -1;
        networkReload_ = reload;
        loader_->load(url);
        if (quietLoad_) {
            emit statusChanged();  // busy
        } else {
            report(tr("Loading %1").arg(url.toDisplayString()), false);
        }
        return;
#endif
    }
    if (!url.isLocalFile()) {
        report(tr("%1 is neither a file nor an http(s) address").arg(text), true);
        return;
    }
    // Only a regular file: a FIFO or a device would block the read or never end it.
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    // For the schedule in use, read again, it is a refresh that did not work.
    const auto fail = [this, reload](const QString& message) {
        if (reload && session_ && !choosing_) return refreshFailed(message);
        failLoading(message);
    };
    if (!info.exists()) {
        fail(tr("Cannot read %1: no such file").arg(path));
        return;
    }
    if (!info.isFile()) {
        fail(tr("%1 is not a regular file").arg(path));
        return;
    }
    loadingTime_ = QDateTime::currentDateTime();
    readInBackground(path, {}, {}, reload);
}

void ProgrammeController::reload() {
    if (source_.isEmpty()) {
        report(tr("No schedule to reload"), true);
        return;
    }
    reloading_ = true;
    open(source_);
}

namespace {

// The worker's part of an open: the bytes (from the file at `path` when one is given,
// at most the cap whatever the file says its size is), the schedule, the room and day.
struct ReadRequest {
    QString path;
    QByteArray bytes;
    programme::ParseOptions parseOptions;
    std::optional<std::string> day;
    std::optional<std::string> room;
};

}  // namespace

void ProgrammeController::readInBackground(const QString& path, const QByteArray& bytes,
                                           const QString& note, bool reload) {
    auto wanted = [reload](const QString& inUse, const std::optional<QString>& asked) {
        if (reload && !inUse.isEmpty()) return std::optional<std::string>(inUse.toStdString());
        if (asked) return std::optional<std::string>(asked->toStdString());
        return std::optional<std::string>();
    };
    ReadRequest request{path, bytes, parseOptionsForToday(), wanted(day_, options_.day),
                        wanted(room_, options_.room)};
    const quint64 generation = loadGeneration_;
    parsing_ = true;
    progress_ = -1;
    if (quietLoad_) {
        emit statusChanged();  // busy
    } else {
        report(tr("Reading %1").arg(loadingSource_), false);
    }
    work_->run<ScheduleRead>(
        [request = std::move(request), latest = latestLoad_, generation]() {
            ScheduleRead read;
            // Superseded before it started: not worth reading.
            if (latest->load() != generation) return read;
            QByteArray content = request.bytes;
            if (!request.path.isEmpty()) {
                QFile file(request.path);
                if (!file.open(QIODevice::ReadOnly)) {
                    read.error = tr("Cannot read %1: %2").arg(request.path, file.errorString());
                    return read;
                }
                content = file.read(kMaxScheduleBytes + 1);
                if (content.size() > kMaxScheduleBytes) {
                    read.error = tr("%1 is too large for a schedule").arg(request.path);
                    return read;
                }
            }
            auto result = programme::parseSchedule(
                std::string_view(content.constData(), std::size_t(content.size())),
                request.parseOptions);
            if (!result.schedule) {
                read.error = QString::fromStdString(result.error);
                return read;
            }
            read.schedule = std::make_unique<programme::Schedule>(std::move(*result.schedule));
            read.choice = programme::chooseRoomAndDay(*read.schedule, request.parseOptions.today,
                                                      request.day, request.room);
            if (read.choice.day && read.choice.room) {
                read.roomTalks =
                    programme::talksOfRoom(*read.schedule, *read.choice.day, *read.choice.room);
            }
            return read;
        },
        [this, generation, note, reload](ScheduleRead read) {
            if (generation != loadGeneration_) return;
            parsing_ = false;
            takeSchedule(std::move(read), note, reload);
        });
}

// A schedule read: open the room and day asked for (or the ones in use, for a
// reload), or let the user pick. A bad schedule changes nothing.
void ProgrammeController::takeSchedule(ScheduleRead read, const QString& note, bool reload) {
    // The room's programme in use, read again: a new version of it.
    if (reload && session_ && !choosing_) {
        takeNewVersion(std::move(read));
        return;
    }
    // A run started while it was being read keeps its programme.
    if (!idle() && !reload) {
        report(tr("Stop the run before opening another schedule"), true);
        return;
    }
    if (!read.schedule) {
        failLoading(read.error);
        return;
    }
    for (const std::string& problem : read.schedule->problems) {
        identity::writeMessageLine("schedule: " + problem);
    }
    const programme::RoomChoice& choice = read.choice;
    if (!choice.error.empty()) {
        failLoading(QString::fromStdString(choice.error));
        // A programme in use stays; without one the user picks from the lists, and
        // the day and room asked for no longer apply.
        if (session_) return;
        options_.day.reset();
        options_.room.reset();
    }
    // A room without talks is refused before anything is replaced.
    if (read.roomTalks && !read.roomTalks->error.empty()) {
        failLoading(QString::fromStdString(read.roomTalks->error));
        return;
    }
    schedule_ = std::move(read.schedule);
    source_ = loadingSource_;
    updates_.setVersionTime(localTime(loadingTime_));
    days_ = toStringList(choice.days);
    rooms_ = toStringList(choice.rooms);
    pendingDay_ = QString::fromStdString(choice.day.value_or(std::string()));
    pendingRoom_ = QString::fromStdString(choice.room.value_or(std::string()));
    if (choice.error.empty() && !scheduleProblem_.isEmpty()) {
        scheduleProblem_.clear();
        emit problemChanged();
    }
    if (choice.day && choice.room) {
        startRoom(note, reload);
        return;
    }
    choosing_ = true;
    if (choice.error.empty()) report(tr("Pick the day and the room"), false);
    emit changed();
    openPanel();
}

void ProgrammeController::chooseDay(const QString& day) {
    if (!schedule_) return;
    pendingDay_ = day;
    pendingRoom_.clear();
    const auto rooms = programme::scheduleRooms(*schedule_, day.toStdString());
    rooms_ = toStringList(rooms);
    if (rooms.size() == 1) pendingRoom_ = rooms_.first();
    choosing_ = true;
    // What was said about the day asked for (or the last one) no longer applies.
    if (pendingRoom_.isEmpty()) report(tr("Pick the room"), false);
    emit changed();
    if (!pendingRoom_.isEmpty()) startRoom({}, false);
}

void ProgrammeController::chooseRoom(const QString& room) {
    if (!schedule_ || pendingDay_.isEmpty()) return;
    pendingRoom_ = room;
    startRoom({}, false);
}

// The picked room and day of the schedule become the programme. A reload of the same
// room keeps the current talk and the records; a new room starts a new session.
void ProgrammeController::startRoom(const QString& note, bool reload) {
    if (!idle() && !(reload && pendingRoom_ == room_ && pendingDay_ == day_)) {
        report(tr("Stop the run before changing the room"), true);
        return;
    }
    auto roomTalks =
        programme::talksOfRoom(*schedule_, pendingDay_.toStdString(), pendingRoom_.toStdString());
    if (!roomTalks.error.empty()) {
        choosing_ = true;
        emit changed();
        report(QString::fromStdString(roomTalks.error), true);
        return;
    }
    for (const std::string& problem : roomTalks.problems) {
        identity::writeMessageLine("schedule: " + problem);
    }
    const std::size_t count = roomTalks.talks.size();
    if (reload && session_ && pendingRoom_ == room_ && pendingDay_ == day_) {
        if (!session_->programme().replaceTalks(std::move(roomTalks.talks))) {
            report(tr("The reloaded schedule no longer has the talk under way"), true);
            return;
        }
    } else {
        const bool keepSlotEnd = this->keepSlotEnd();
        programme::SessionLog log(toPath(logFolder()), pendingRoom_.toStdString(),
                                  pendingDay_.toStdString());
        if (const auto error = log.load()) {
            identity::writeMessageLine("session log: " + *error);
        }
        // The rows of the room left behind that are not written yet stay to be retried.
        if (session_ && session_->log().unwritten()) {
            unwrittenLogs_.push_back(session_->log());
        }
        auto session = std::make_unique<programme::ProgrammeSession>(
            programme::Programme(std::move(roomTalks.talks)), std::move(log), *clock_);
        session->programme().setKeepSlotEnd(keepSlotEnd);
        talks_.setProgramme(&session->programme());
        session_ = std::move(session);
        followHomeState();
        // The changes applied so far were another room's or day's.
        updates_.clear();
        refusedVersion_.clear();
        emit appliedChangesChanged();
    }
    followSource();
    room_ = pendingRoom_;
    day_ = pendingDay_;
    choosing_ = false;
    applyCurrentProfile();
    talks_.refresh();
    QString message = loadedText(count, roomTalks.problems.size());
    if (!note.isEmpty()) message += QStringLiteral("; ") + note;
    report(message, false);
    refresh();
}

// "12 talks in Room A on 2026-12-15", "1 talk on 2026-12-15" (a schedule without rooms),
// with the problems found. Each text is filled in one pass, so a '%' in a room's name
// is never taken for a place of ours.
QString ProgrammeController::loadedText(std::size_t talks, std::size_t problems) const {
    const QString count = QString::number(talks);
    const QString day = isolated(LocalFormats::longDate(day_));
    QString text;
    if (room_.isEmpty()) {
        text = (talks == 1 ? tr("%1 talk on %2") : tr("%1 talks on %2")).arg(count, day);
    } else {
        text = (talks == 1 ? tr("%1 talk in %2 on %3") : tr("%1 talks in %2 on %3"))
                   .arg(count, isolated(room_), day);
    }
    if (problems > 0) {
        text += (problems == 1 ? tr(", %1 problem named on the standard error")
                               : tr(", %1 problems named on the standard error"))
                    .arg(QString::number(problems));
    }
    return text;
}

// Once a session exists: the run's phases go to it, and its discussion is loaded when
// a talk phase ends.
void ProgrammeController::followHomeState() {
    if (listenerId_) return;
    home_.setDiscussionLengthHook(
        [this]() -> std::int64_t { return session_ ? session_->discussionSeconds() : 0; });
    listenerId_ = home_.addStateListener([this] { onHomeUpdated(); });
}

void ProgrammeController::onHomeUpdated() {
    if (!session_) return;
    const Mode mode = home_.state().mode;
    const Mode from = lastMode_;
    const bool modeChanged = !(mode == lastMode_);
    lastMode_ = mode;
    if (!modeChanged) {
        emit changed();  // the standing moves with the run's seconds
        return;
    }
    // The run's seconds count from its start, as its ticks do.
    if (systemClock_ && from == ModeRegister::IDLE) systemClock_->startRun();
    const auto error = session_->onMode(mode);
    if (systemClock_ && mode == ModeRegister::IDLE) systemClock_->endRun();
    // Logs of rooms left behind are retried with the one in use.
    std::optional<std::string> earlierError;
    std::erase_if(unwrittenLogs_, [&](programme::SessionLog& log) {
        if (auto failed = log.retry()) earlierError = std::move(failed);
        return !log.unwritten();
    });
    if (error) {
        report(tr("The session log cannot be written: %1").arg(QString::fromStdString(*error)),
               true);
    }
    setLogProblem(QString::fromStdString(error ? *error : earlierError.value_or(std::string())));
    // A stop made the next talk current: the next start runs with its profile.
    if (mode == ModeRegister::IDLE) applyCurrentProfile();
    talks_.refresh();
    refresh();
}

void ProgrammeController::applyCurrentProfile() {
    if (!session_ || !idle() || !home_.ready()) return;
    if (const auto profile = session_->profileToUse()) home_.useProfile(*profile);
}

void ProgrammeController::refresh() {
    // The countdown to the next start moves by itself only while idle.
    if (session_ && idle()) {
        if (!secondTimer_.isActive()) secondTimer_.start();
    } else {
        secondTimer_.stop();
    }
    emit changed();
}

bool ProgrammeController::makeCurrent(int index) {
    if (!session_ || index < 0 || !idle()) return false;
    if (!session_->programme().makeCurrent(std::size_t(index))) return false;
    applyCurrentProfile();
    talks_.refresh();
    refresh();
    return true;
}

bool ProgrammeController::step(int direction) {
    if (!session_ || !idle()) return false;
    auto& programme = session_->programme();
    const bool moved = direction > 0 ? programme.selectNext() : programme.selectPrevious();
    if (!moved) return false;
    applyCurrentProfile();
    talks_.refresh();
    refresh();
    return true;
}

bool ProgrammeController::setTalkProfile(int index, int talkMinutes, int discussionMinutes) {
    if (!session_ || index < 0 || talkMinutes < 0 || discussionMinutes < 0) return false;
    if (!session_->programme().setProfile(std::size_t(index),
                                          Profile(talkMinutes, discussionMinutes))) {
        return false;
    }
    if (std::size_t(index) == session_->programme().currentIndex()) applyCurrentProfile();
    talks_.refresh();
    refresh();
    return true;
}

bool ProgrammeController::exportLog(const QString& path) {
    if (!session_) {
        report(tr("No programme, so no session log"), true);
        return false;
    }
    const QUrl url =
        QUrl::fromUserInput(path.trimmed(), QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isLocalFile()) {
        report(tr("The session log can be saved to a file only"), true);
        return false;
    }
    const QString target = url.toLocalFile();
    // The copy is the stored log as it is, in no one language: ISO 8601 times, lengths
    // in seconds and English columns read the same in every spreadsheet and program,
    // whatever the language of the app that saved it.
    const bool json = target.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
    const QString from = fromPath(json ? session_->log().jsonPath() : session_->log().csvPath());
    if (!QFileInfo::exists(from)) {
        report(tr("The session log is empty until the first talk is stopped"), true);
        return false;
    }
    // The copy replaces a file of that name, as a save does.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        report(tr("Cannot replace %1").arg(target), true);
        return false;
    }
    if (!QFile::copy(from, target)) {
        report(tr("Cannot save the session log to %1").arg(target), true);
        return false;
    }
    report(tr("Session log saved to %1").arg(target), false);
    return true;
}

void ProgrammeController::openPanel(const QString& page) {
    panelPage_ = page;
    panelOpen_ = true;
    emit panelChanged();
    // The list shows the changes: the chair has seen them.
    if (page == QStringLiteral("list") && updates_.markSeen()) emit appliedChangesChanged();
}

void ProgrammeController::closePanel() {
    if (!panelOpen_) return;
    panelOpen_ = false;
    emit panelChanged();
}

}  // namespace tockwell

namespace tockwell {

// The schedule in use is followed where it came from, as long as it is in use.
void ProgrammeController::followSource() {
    follower_->follow(source_);
}

void ProgrammeController::askForNewVersion() {
    // Not over an open, a reload or a choice under way: the next time will do.
    if (!session_ || choosing_ || busy() || source_.isEmpty()) return;
    askedQuietly_ = true;
    reloading_ = true;
    open(source_);
}

// The server says the version in use is the newest: nothing to read.
void ProgrammeController::unchanged() {
    const bool quiet = std::exchange(quietLoad_, false);
    refreshWorked();
    if (!quiet) {
        report(tr("The schedule has not changed"), false);
    } else {
        emit statusChanged();  // no longer busy
    }
}

// No new version could be had (no network, an error answer, a version that cannot be
// taken): the version in use stays. Said once on the standard error stream until a new
// version can be had again; the chair who asked is told each time.
void ProgrammeController::refreshFailed(const QString& why) {
    parsing_ = false;
    const bool quiet = std::exchange(quietLoad_, false);
    const auto once = updates_.refreshFailed(why);
    if (once) identity::writeMessageLine(once->toStdString());
    if (!quiet || once) {
        status_ = tr("Could not refresh the schedule, using the version of %1: %2")
                      .arg(updates_.versionTime(), why);
        failed_ = true;
    }
    emit statusChanged();
}

void ProgrammeController::refreshWorked() {
    if (updates_.refreshWorked()) {
        identity::writeMessageLine("schedule: refreshed again");
        // The failure said in the status line is over (what the new version did, if
        // anything, is said next).
        report(tr("The schedule is refreshed again"), false);
    }
}

void ProgrammeController::applyNewVersion(std::vector<programme::Talk> talks,
                                          const programme::ScheduleChanges& changes) {
    const auto error = session_->takeNewVersion(std::move(talks), changes);
    // The changes not written stay in memory and are written with the next row.
    if (error) identity::writeMessageLine("session log: " + *error);
    setLogProblem(QString::fromStdString(error.value_or(std::string())));
}

void ProgrammeController::takeNewVersion(ScheduleRead read) {
    const bool quiet = quietLoad_;
    if (!read.schedule) return refreshFailed(read.error);
    const std::string day = day_.toStdString();
    const std::string room = room_.toStdString();
    NewVersionVerdict verdict = checkNewVersion(*schedule_, *read.schedule, day, room);
    if (verdict.kind == NewVersionVerdict::Kind::Refuse) {
        // The loader keeps it as the last good copy (it is a schedule): the server's
        // "not modified" means this version from now on.
        refusedVersion_ = verdict.problem;
        return refreshFailed(verdict.problem);
    }
    refusedVersion_.clear();
    quietLoad_ = false;
    refreshWorked();
    for (const std::string& problem : read.schedule->problems) {
        identity::writeMessageLine("schedule: " + problem);
    }
    if (verdict.kind == NewVersionVerdict::Kind::PickRoom) {
        // The talk under way goes on with the version in use; the chair picks the
        // room in the new one (which starts when no talk runs).
        schedule_ = std::move(read.schedule);
        updates_.setVersionTime(localTime(loadingTime_));
        days_ = toStringList(programme::scheduleDays(*schedule_));
        rooms_ = toStringList(programme::scheduleRooms(*schedule_, day));
        pendingDay_ = day_;
        pendingRoom_.clear();
        choosing_ = true;
        report(verdict.problem, true);
        emit changed();
        if (idle()) openPanel();
        return;
    }
    auto roomTalks = programme::talksOfRoom(*read.schedule, day, room);
    const std::size_t count = roomTalks.talks.size();
    applyNewVersion(std::move(roomTalks.talks), verdict.changes);
    // The version left behind is freed on the worker: a large schedule takes a few
    // milliseconds to free, which a tick due then would wait for.
    work_->run<bool>(
        [old = std::shared_ptr<programme::Schedule>(std::move(schedule_))]() mutable {
            old.reset();
            return true;
        },
        [](bool) {});
    schedule_ = std::move(read.schedule);
    updates_.setVersionTime(localTime(loadingTime_));
    if (!verdict.changes.empty()) {
        updates_.applied(verdict.changes, localTime(QDateTime::currentDateTime()));
        identity::writeMessageLine("schedule: new version applied: " +
                                   programme::changeCountsText(verdict.changes));
        emit appliedChangesChanged();
    }
    applyCurrentProfile();
    talks_.refresh();
    if (!verdict.changes.empty()) {
        report(updates_.notice(), false);
    } else if (!quiet) {
        report(loadedText(count, roomTalks.problems.size()), false);
    } else {
        emit statusChanged();  // no longer busy
    }
    refresh();
}

}  // namespace tockwell
