// SPDX-License-Identifier: MIT
// The session programme as the app wires it: a ProgrammeController on a home state of
// the fake platform services, schedules written to a temporary folder, and a clock the
// test moves together with the fake scheduler's time, second by second.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "controllers/door_sign_controller.h"
#include "controllers/home_controller.h"
#include "controllers/programme_controller.h"
#include "programme/clock.h"
#include "programme/outside_text.h"
#include "programme/time_text.h"
#include "state/colors.h"
#include "support/fake_services.h"

Q_IMPORT_QML_PLUGIN(TockwellPlugin)

namespace tockwell {
namespace {

using programme::Instant;
using programme::Seconds;
using testing::FakePlatform;

class ManualClock : public programme::Clock {
public:
    Instant now() const override { return now_; }
    Instant now_{};
};

// Outside text as the controller sets it beside its own words.
QString iso(const char* text) {
    return QString::fromStdString(programme::isolated(text));
}

// The text as a person reads it: without the isolates around outside words.
QString readable(QString text) {
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

// 2026-12-15 10:00:00 UTC.
constexpr Instant kTen{Seconds(1797328800)};

// Three two-minute slots of 1+1 minutes in Room A, the first from 10:00.
constexpr char kThreeTalks[] =
    "start,length,title,speaker,room,guid,talk,discussion\n"
    "2026-12-15T10:00:00Z,2,Opening the box,Ada Byron,Room A,t1,1,1\n"
    "2026-12-15T10:02:00Z,2,Keeping time,Grace Hopper; Alan Kay,Room A,t2,1,1\n"
    "2026-12-15T10:04:00Z,2,Closing words,Edsger Dijkstra,Room A,t3,1,1\n";

class ProgrammeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        homeState = std::make_unique<TockwellHomeState>(services);
        homeState->initState();
        home = std::make_unique<HomeController>(*homeState, platform.pip);
        platform.scheduler.advance(std::chrono::milliseconds(100));
        ASSERT_TRUE(home->ready());
        storedBefore = platform.preferences.store->values;
    }

    void make(std::optional<QString> room = {}) {
        clock.now_ = kTen;
        programme = std::make_unique<ProgrammeController>(
            home->homeState(), ProgrammeController::Options{.dataFolder = folder.path(),
                                                            .room = std::move(room),
                                                            .day = QStringLiteral("2026-12-15"),
                                                            .clock = &clock});
    }

    QString write(const char* name, const QByteArray& text) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // A schedule is read on a worker thread: this waits until its result is in.
    void settle() {
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        while (programme->busy() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        ASSERT_FALSE(programme->busy()) << "still reading";
    }
    void open(const QString& path) {
        programme->open(path);
        settle();
    }

    // The run's time and the programme's clock move together.
    void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.now_ += Seconds(1);
            platform.scheduler.advance(std::chrono::seconds(1));
        }
    }

    const ApplicationState& state() const { return home->homeState().state(); }

    QTemporaryDir folder;
    FakePlatform platform;
    HomeServices services = platform.services();
    std::unique_ptr<TockwellHomeState> homeState;
    std::unique_ptr<HomeController> home;
    ManualClock clock;
    std::unique_ptr<ProgrammeController> programme;
    decltype(testing::MemoryPreferenceStore::values) storedBefore;
};

TEST_F(ProgrammeControllerTest, RunsTheRoomTalkAfterTalkKeepingTheSlotsEnds) {
    make();
    open(write("schedule.csv", kThreeTalks));
    ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
    EXPECT_FALSE(programme->failed());
    EXPECT_EQ(programme->room(), QStringLiteral("Room A"));
    EXPECT_EQ(programme->currentText(),
              iso("Opening the box") + QStringLiteral(" — ") + iso("Ada Byron"));
    EXPECT_EQ(programme->nextText(), QStringLiteral("Next: 10:02 ") + iso("Keeping time"));
    EXPECT_EQ(programme->countdownText(), QStringLiteral("starts now"));
    EXPECT_EQ(home->profileText(), QStringLiteral("1+1 min"));
    // The first talk's profile is the active one; the stored presets stay as they were.
    EXPECT_EQ(platform.preferences.store->values, storedBefore);

    // Talk 1 starts 90 s late: its talk phase ends after its slot, so no discussion.
    pass(90);
    EXPECT_EQ(programme->countdownText(), QStringLiteral("1 min late"));
    home->onPlayButtonPressed();
    pass(61);
    EXPECT_EQ(state().mode, ModeRegister::OVERTIME);
    pass(2);
    home->onPlayButtonPressed();
    ASSERT_EQ(state().mode, ModeRegister::IDLE);
    EXPECT_EQ(programme->currentText(), iso("Keeping time") + QStringLiteral(" — ") +
                                            iso("Grace Hopper") + QStringLiteral(", ") +
                                            iso("Alan Kay"));
    EXPECT_EQ(programme->nextText(), QStringLiteral("Next: 10:04 ") + iso("Closing words"));
    EXPECT_EQ(programme->talks()->rowCount(), 3);
    EXPECT_TRUE(programme->talks()
                    ->data(programme->talks()->index(0), ProgrammeTalkModel::FinishedRole)
                    .toBool());
    EXPECT_EQ(programme->talks()
                  ->data(programme->talks()->index(0), ProgrammeTalkModel::ActualRole)
                  .toString(),
              QStringLiteral("10:01 to 10:02"));

    // A reload keeps the current talk and what happened, matched by guid.
    programme->reload();
    settle();
    EXPECT_FALSE(programme->failed()) << programme->status().toStdString();
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("Keeping time"));
    EXPECT_TRUE(programme->talks()
                    ->data(programme->talks()->index(0), ProgrammeTalkModel::FinishedRole)
                    .toBool());

    // Talk 2 starts at 10:02:33; a phase switches one tick after its clock shows 0:00,
    // so its discussion starts at 10:03:34, and 26 s are left of its slot: the
    // discussion shows 0:00 at the slot's end and Overtime comes with the next tick.
    home->onPlayButtonPressed();
    pass(61);
    EXPECT_EQ(state().mode, ModeRegister::DISCUSSION);
    EXPECT_EQ(state().seconds, 26);
    EXPECT_EQ(programme->standingText(), QStringLiteral("on time"));
    pass(26);
    EXPECT_EQ(state().mode, ModeRegister::DISCUSSION);
    pass(1);
    EXPECT_EQ(state().mode, ModeRegister::OVERTIME);
    home->onPlayButtonPressed();
    EXPECT_EQ(programme->currentText(),
              iso("Closing words") + QStringLiteral(" — ") + iso("Edsger Dijkstra"));

    // Both rows are in the log, which the export copies.
    const QString copy = folder.filePath(QStringLiteral("copy.csv"));
    ASSERT_TRUE(programme->exportLog(copy)) << programme->status().toStdString();
    QFile exported(copy);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray csv = exported.readAll();
    EXPECT_EQ(csv.count('\n'), 3) << csv.toStdString();
    EXPECT_TRUE(csv.contains("2026-12-15T10:02:33Z")) << csv.toStdString();
    // The log counts as the clock did, without the switch ticks: a minute of talk and
    // 26 s of discussion.
    EXPECT_TRUE(csv.contains("2026-12-15T10:03:33Z,2026-12-15T10:03:59Z")) << csv.toStdString();
    EXPECT_EQ(platform.preferences.store->values, storedBefore);
}

TEST_F(ProgrammeControllerTest, TheCurrentTalkMovesOnlyWhileIdle) {
    make();
    open(write("schedule.csv", kThreeTalks));
    ASSERT_TRUE(programme->loaded());
    EXPECT_TRUE(programme->step(+1));
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("Keeping time"));
    EXPECT_TRUE(programme->makeCurrent(2));
    EXPECT_FALSE(programme->step(+1));  // the last talk
    EXPECT_TRUE(programme->step(-1));
    EXPECT_TRUE(programme->setTalkProfile(1, 7, 3));
    EXPECT_EQ(home->profileText(), QStringLiteral("7+3 min"));

    home->onPlayButtonPressed();
    EXPECT_FALSE(programme->step(-1));
    EXPECT_FALSE(programme->makeCurrent(0));
    EXPECT_FALSE(programme->setTalkProfile(1, 5, 5));  // the talk under way
    open(write("other.csv", kThreeTalks));
    EXPECT_TRUE(programme->failed());
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("Keeping time"));
}

// The panel's list stays where it was scrolled when a row changes: the rows are said
// to have changed, the list is not reset (which sends a view back to its top).
TEST_F(ProgrammeControllerTest, ChangesToTheTalksKeepTheListInPlace) {
    const struct {
        const char* name;
        std::function<bool(ProgrammeController&)> change;
        int currentRow;
    } cases[] = {
        {"a click on a row", [](ProgrammeController& p) { return p.makeCurrent(2); }, 2},
        {"the next talk", [](ProgrammeController& p) { return p.step(+1); }, 1},
        {"a talk's minutes", [](ProgrammeController& p) { return p.setTalkProfile(1, 7, 3); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        open(write("schedule.csv", kThreeTalks));
        ASSERT_TRUE(programme->loaded());
        ProgrammeTalkModel& talks = *programme->talks();
        int resets = 0;
        int changes = 0;
        QObject::connect(&talks, &QAbstractItemModel::modelAboutToBeReset, [&] { ++resets; });
        QObject::connect(&talks, &QAbstractItemModel::dataChanged, [&] { ++changes; });
        ASSERT_TRUE(c.change(*programme));
        EXPECT_EQ(resets, 0);
        EXPECT_GT(changes, 0);
        EXPECT_EQ(talks.rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(talks.data(talks.index(row), ProgrammeTalkModel::CurrentRole).toBool(),
                      row == c.currentRow)
                << "row " << row;
        }
    }
}

TEST_F(ProgrammeControllerTest, BadInputIsNamedAndChangesNothing) {
    const struct {
        const char* name;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"notes.txt", "just some notes\n", "not a schedule"},
        {"empty-room.csv", "start,length,title,room\n2026-12-15T10:00:00Z,20,A talk,Room B\n",
         "Room A"},
        {"broken.json", "{\"schedule\": ", "the JSON cannot be read"},
    };
    make(QStringLiteral("Room A"));
    open(write("schedule.csv", kThreeTalks));
    ASSERT_TRUE(programme->loaded());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(write(c.name, c.text));
        EXPECT_TRUE(programme->failed());
        EXPECT_TRUE(programme->status().contains(QString::fromUtf8(c.message)))
            << programme->status().toStdString();
        EXPECT_EQ(programme->currentTitle(), QStringLiteral("Opening the box"));
        EXPECT_EQ(programme->room(), QStringLiteral("Room A"));
        EXPECT_TRUE(programme->source().endsWith(QStringLiteral("schedule.csv")));
    }
    open(folder.filePath(QStringLiteral("missing.csv")));
    EXPECT_TRUE(programme->failed());
    EXPECT_TRUE(programme->loaded());
}

TEST_F(ProgrammeControllerTest, SeveralRoomsAreLeftToTheUser) {
    make();
    open(write("two-rooms.csv",
               "start,length,title,room\n"
               "2026-12-15T10:00:00Z,20,In A,Room A\n"
               "2026-12-15T10:00:00Z,30,In B,Room B\n"));
    EXPECT_FALSE(programme->loaded());
    EXPECT_TRUE(programme->choosing());
    EXPECT_TRUE(programme->panelOpen());
    EXPECT_EQ(programme->rooms(),
              (QStringList{QStringLiteral("Room A"), QStringLiteral("Room B")}));
    programme->chooseRoom(QStringLiteral("Room B"));
    ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
    EXPECT_FALSE(programme->choosing());
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("In B"));
    // A 30-minute slot: four fifths talk, one fifth discussion.
    EXPECT_EQ(home->profileText(), QStringLiteral("24+6 min"));
}

// Two talks in Room A that are not kThreeTalks'.
constexpr char kTwoOtherTalks[] =
    "start,length,title,speaker,room,guid,talk,discussion\n"
    "2026-12-15T10:00:00Z,2,Another opening,Ada Byron,Room A,o1,1,1\n"
    "2026-12-15T10:02:00Z,2,Another close,Alan Kay,Room A,o2,1,1\n";

// A schedule is read off the window's thread: open() comes back at once, busy, and
// the result is taken later. A newer open while an older one is still being read wins,
// whichever of them reads well; the older one's schedule is never applied.
TEST_F(ProgrammeControllerTest, ANewerOpenSupersedesOneStillBeingRead) {
    const struct {
        const char* name;
        QByteArray first;
        QByteArray second;
        bool loaded;        // after both
        const char* title;  // the current talk then, when loaded
        bool failed;
    } cases[] = {
        {"two schedules: the second is used", kThreeTalks, kTwoOtherTalks, true, "Another opening",
         false},
        {"a bad second: the good first is not used either", kThreeTalks, "just notes\n", false, "",
         true},
        {"a bad first: the second is used, no failure said", "just notes\n", kTwoOtherTalks, true,
         "Another opening", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make(QStringLiteral("Room A"));
        programme->open(write("first.csv", c.first));
        EXPECT_TRUE(programme->busy());
        EXPECT_FALSE(programme->loaded());
        EXPECT_TRUE(programme->status().startsWith(QStringLiteral("Reading ")))
            << programme->status().toStdString();
        programme->open(write("second.csv", c.second));
        settle();
        EXPECT_EQ(programme->loaded(), c.loaded) << programme->status().toStdString();
        EXPECT_EQ(programme->failed(), c.failed) << programme->status().toStdString();
        EXPECT_EQ(programme->currentTitle(), QString::fromUtf8(c.title));
        if (c.loaded) EXPECT_TRUE(programme->source().endsWith(QStringLiteral("second.csv")));
        // Whatever of the first is still to come changes nothing.
        open(write("third.csv", c.second));
        EXPECT_EQ(programme->loaded(), c.loaded);
        EXPECT_EQ(programme->currentTitle(), QString::fromUtf8(c.title));
    }
}

// Only a regular file is read as a schedule: a FIFO nobody writes to would block the
// read forever, a device would never end it (and says it holds 0 bytes). Each is
// refused at once and said on the window until a schedule opens.
TEST_F(ProgrammeControllerTest, OnlyRegularFilesAreRead) {
    const QString large = write("large.csv", QByteArray(16 * 1024 * 1024 + 1, 'x'));
    struct Case {
        QString path;
        const char* message;
    };
    std::vector<Case> cases = {
        {folder.path(), "is not a regular file"},
        {folder.filePath(QStringLiteral("missing.csv")), "no such file"},
        {large, "too large"},
    };
#ifdef Q_OS_UNIX
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    cases.push_back({fifo, "is not a regular file"});
    cases.push_back({QStringLiteral("/dev/zero"), "is not a regular file"});
#endif
    make(QStringLiteral("Room A"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        open(c.path);
        EXPECT_TRUE(programme->failed());
        EXPECT_TRUE(programme->status().contains(QString::fromUtf8(c.message)))
            << programme->status().toStdString();
        EXPECT_TRUE(programme->problem().startsWith(QStringLiteral("Schedule not opened: ")))
            << programme->problem().toStdString();
        EXPECT_TRUE(programme->problem().contains(QString::fromUtf8(c.message)));
        EXPECT_FALSE(programme->loaded());
    }
    open(write("schedule.csv", kThreeTalks));
    EXPECT_TRUE(programme->loaded());
    EXPECT_EQ(programme->problem(), QString());
}

// A session log that cannot be written (here a file where its folder should be) is
// said on the window while it lasts; the rows stay in memory and are written at the
// next change of phase that finds the folder usable, and the notice goes.
TEST_F(ProgrammeControllerTest, AnUnwrittenLogIsSaidUntilItIsWritten) {
    make();
    open(write("schedule.csv", kThreeTalks));
    ASSERT_TRUE(programme->loaded());
    QFile blocker(programme->logFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_EQ(programme->problem(), QString());
    home->onPlayButtonPressed();
    pass(5);
    home->onPlayButtonPressed();
    EXPECT_TRUE(programme->problem().startsWith(QStringLiteral("Session log not saved: ")))
        << programme->problem().toStdString();
    EXPECT_TRUE(programme->problem().contains(QStringLiteral("kept in memory")));
    // Still so at the next phase while the folder is unusable.
    home->onPlayButtonPressed();
    EXPECT_TRUE(programme->problem().startsWith(QStringLiteral("Session log not saved: ")));

    ASSERT_TRUE(QFile::remove(programme->logFolder()));
    pass(5);
    home->onPlayButtonPressed();
    EXPECT_EQ(programme->problem(), QString());
    const QStringList logs =
        QDir(programme->logFolder()).entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile log(QDir(programme->logFolder()).filePath(logs.front()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("\"guid\": \"t1\"")) << "the first talk's row";
}

// Rows of a room left behind before its log could be written are not lost with it:
// they are retried with the next room's log and written once the folder is usable.
TEST_F(ProgrammeControllerTest, UnwrittenRowsOfARoomLeftBehindAreWrittenLater) {
    make(QStringLiteral("Room A"));
    open(write("two-rooms.csv",
               "start,length,title,room,guid\n"
               "2026-12-15T10:00:00Z,20,In A,Room A,a1\n"
               "2026-12-15T10:00:00Z,30,In B,Room B,b1\n"));
    ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
    QFile blocker(programme->logFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    home->onPlayButtonPressed();
    pass(3);
    home->onPlayButtonPressed();
    EXPECT_FALSE(programme->problem().isEmpty());

    programme->chooseDay(QStringLiteral("2026-12-15"));
    programme->chooseRoom(QStringLiteral("Room B"));
    ASSERT_EQ(programme->room(), QStringLiteral("Room B"));
    ASSERT_TRUE(QFile::remove(programme->logFolder()));
    home->onPlayButtonPressed();
    EXPECT_EQ(programme->problem(), QString());
    QStringList rows;
    const QDir logs(programme->logFolder());
    for (const QString& name : logs.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile log(logs.filePath(name));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        rows += QString::fromUtf8(log.readAll());
    }
    ASSERT_EQ(rows.size(), 1) << "Room A's log";
    EXPECT_TRUE(rows.front().contains(QStringLiteral("\"guid\": \"a1\"")));
}

// Our own texts read whole with the schedule's words in them: one talk, a schedule
// without rooms, a problem; nothing said on the standard error about missing arguments.
TEST_F(ProgrammeControllerTest, LoadedTextsSayWhatWasRead) {
    const struct {
        const char* what;
        QByteArray csv;
        const char* status;
        const char* heading;
    } cases[] = {
        {"one talk", "start,length,title,room\n2026-12-15T10:00:00Z,20,Alone,Room A\n",
         "1 talk in Room A on Tuesday 15 December", "Programme: Room A, Tuesday 15 December"},
        {"no room column",
         "start,length,title\n2026-12-15T10:00:00Z,20,One\n2026-12-15T10:20:00Z,20,Two\n",
         "2 talks on Tuesday 15 December", "Programme: Tuesday 15 December"},
        {"one problem",
         "start,length,title,room\n2026-12-15T10:00:00Z,30,One,R\n"
         "2026-12-15T10:20:00Z,20,Two,R\n",
         "2 talks in R on Tuesday 15 December, 1 problem named on the standard error",
         "Programme: R, Tuesday 15 December"},
        {"a room's name that looks like a place for an argument",
         "start,length,title,room\n2026-12-15T10:00:00Z,20,A,Hall %3\n"
         "2026-12-15T10:20:00Z,20,B,Hall %3\n",
         "2 talks in Hall %3 on Tuesday 15 December", "Programme: Hall %3, Tuesday 15 December"},
    };
    static QStringList warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings += message; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        make();
        EXPECT_EQ(programme->heading(), QStringLiteral("Programme"));
        open(write("schedule.csv", c.csv));
        ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
        EXPECT_EQ(readable(programme->status()), QString::fromUtf8(c.status));
        EXPECT_EQ(readable(programme->heading()), QString::fromUtf8(c.heading));
        EXPECT_EQ(warnings, QStringList()) << warnings.join(QStringLiteral("; ")).toStdString();
    }
    qInstallMessageHandler(previous);
}

TEST_F(ProgrammeControllerTest, PickingADayClearsTheWordAboutTheDayAskedFor) {
    make();  // asks for 2026-12-15
    open(write("other-days.csv",
               "start,length,title,room\n"
               "2026-12-16T10:00:00Z,20,In A,Room A\n"
               "2026-12-16T10:00:00Z,20,In B,Room B\n"
               "2026-12-17T10:00:00Z,20,Later,Room A\n"));
    EXPECT_TRUE(programme->failed());
    EXPECT_TRUE(programme->status().contains(QStringLiteral("no day")))
        << programme->status().toStdString();
    programme->chooseDay(QStringLiteral("2026-12-16"));
    EXPECT_FALSE(programme->failed());
    EXPECT_FALSE(programme->status().contains(QStringLiteral("no day")))
        << programme->status().toStdString();
    programme->chooseRoom(QStringLiteral("Room B"));
    ASSERT_TRUE(programme->loaded());
    EXPECT_EQ(readable(programme->status()),
              QStringLiteral("1 talk in Room B on Wednesday 16 December"));
}

// Whether `words` appear left to right, in this order, where `text` is laid out on one
// line: a right-to-left override left open before them would show them right to left.
bool readsLeftToRight(const QString& text, const QStringList& words) {
    QTextLayout layout(text, QFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    double lastX = -1;
    qsizetype from = 0;
    for (const QString& word : words) {
        const qsizetype at = text.indexOf(word, from);
        if (at < 0) return false;
        const double x = line.cursorToX(int(at));
        if (x <= lastX) return false;
        lastX = x;
        from = at + word.size();
    }
    return true;
}

TEST_F(ProgrammeControllerTest, OutsideTextCannotReorderOurWords) {
    // U+202E RIGHT-TO-LEFT OVERRIDE and U+202B RIGHT-TO-LEFT EMBEDDING left open.
    make();
    open(write("overrides.csv",
               "start,length,title,speaker,room\n"
               "2026-12-15T10:49:55Z,20,Evil \u202Etitle,\u202Bspeaker,Hall \u202E\n"
               "2026-12-15T11:10:00Z,20,\u202ESecond,Someone,Hall \u202E\n"));
    ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
    const struct {
        const char* what;
        QString text;
        QStringList words;
    } cases[] = {
        {"the line",
         programme->currentText() + QStringLiteral("  ·  ") + programme->countdownText(),
         {QStringLiteral("—"), QStringLiteral("·"), QStringLiteral("starts"), QStringLiteral("in"),
          QStringLiteral("49")}},
        {"the status",
         programme->status(),
         {QStringLiteral("talks"), QStringLiteral("in"), QStringLiteral("on"),
          QStringLiteral("December")}},
        {"the heading",
         programme->heading(),
         {QStringLiteral("Programme"), QStringLiteral(","), QStringLiteral("December")}},
        {"the panel's speakers, then how the talk ran",
         programme->talks()
                 ->data(programme->talks()->index(0), ProgrammeTalkModel::SpeakersRole)
                 .toString() +
             QStringLiteral("  ·  ran 10:50 to 11:10"),
         {QStringLiteral("·"), QStringLiteral("ran"), QStringLiteral("10:50"),
          QStringLiteral("11:10")}},
        {"the next talk",
         programme->nextText() + QStringLiteral(" · ") + programme->standingText(),
         {QStringLiteral("Next"), QStringLiteral("11:10"), QStringLiteral("·"),
          QStringLiteral("on"), QStringLiteral("time")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(readsLeftToRight(c.text, c.words)) << c.text.toStdString();
    }
    // Without the isolate the override turns our words around, and the check sees it.
    EXPECT_FALSE(readsLeftToRight(QString::fromUtf8("Evil \u202Etitle  ·  starts in 49:55"),
                                  {QStringLiteral("·"), QStringLiteral("starts"),
                                   QStringLiteral("in"), QStringLiteral("49")}));
}

// The programme line as the screens show it: a long title gives way, the countdown
// beside it is always whole; a short one stands as it is, the countdown right after it.
TEST_F(ProgrammeControllerTest, TheLineCutsTheTitleNeverTheCountdown) {
    const struct {
        const char* what;
        const char* title;
        qreal lineWidth;  // logical pixels
        bool titleCut;
    } cases[] = {
        {"short", "Opening", 1280, false},
        {"long with speakers",
         "A very long title about keeping time in rooms full of people who talk at length", 1280,
         true},
        {"long, narrow window", "Keeping time in rooms of every size", 500, true},
    };
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import Tockwell\n"
        "TockwellProgrammeLine { height: 30; gap: 120 }\n",
        QUrl());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        make();
        // Starts in 49:55; far enough ahead to say its time in a long form too.
        open(write("line.csv", QByteArray("start,length,title,speaker,room\n"
                                          "2026-12-15T10:49:55Z,20,") +
                                   c.title + ",Ada Byron; Grace Hopper,R\n"));
        ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
        std::unique_ptr<QObject> line(component.createWithInitialProperties(
            {{QStringLiteral("programme"), QVariant::fromValue(programme.get())},
             {QStringLiteral("width"), c.lineWidth}}));
        ASSERT_TRUE(line) << component.errorString().toStdString();
        auto* title = line->findChild<QQuickItem*>(QStringLiteral("programmeCurrent"));
        auto* countdown = line->findChild<QQuickItem*>(QStringLiteral("programmeCountdown"));
        ASSERT_TRUE(title && countdown);
        EXPECT_EQ(countdown->property("text").toString(), QStringLiteral("  ·  starts in 49:55"));
        EXPECT_FALSE(countdown->property("truncated").toBool());
        EXPECT_EQ(countdown->width(), countdown->implicitWidth());
        EXPECT_EQ(title->property("truncated").toBool(), c.titleCut);
        // Side by side, inside the left half less half the middle gap.
        EXPECT_DOUBLE_EQ(countdown->x(), title->x() + title->width());
        EXPECT_LE(countdown->x() + countdown->width(), c.lineWidth / 2 - 60 + 0.5);
    }
}

// The door's sign on the room's programme: the room's sign follows the run, the kiosk's
// the clock; both change their texts and colours only when they read differently.
TEST_F(ProgrammeControllerTest, DoorSignFollowsTheRoomOrTheClock) {
    make();
    DoorSignController room(*programme, *home, false);
    DoorSignController kiosk(*programme, *home, true);
    EXPECT_FALSE(room.hasTalkNow());
    EXPECT_EQ(room.notice(), QStringLiteral("No programme"));
    int roomChanges = 0;
    QObject::connect(&room, &DoorSignController::changed, [&] { ++roomChanges; });

    open(write("schedule.csv", kThreeTalks));
    ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
    EXPECT_GT(roomChanges, 0);
    const auto titles = [](const DoorSignController& sign) {
        QStringList list;
        for (const QVariant& talk : sign.next()) list += talk.toMap().value("title").toString();
        return list;
    };
    const struct {
        const char* what;
        DoorSignController& sign;
        bool startRun;  // the room starts its talk first
        int after;      // seconds after 10:00
        const char* title;
        const char* status;
        QStringList next;
    } cases[] = {
        {"room, idle at 10:00",
         room,
         false,
         0,
         "Opening the box",
         "starting",
         {"Keeping time", "Closing words"}},
        {"kiosk at 10:00",
         kiosk,
         false,
         0,
         "Opening the box",
         "2 min left",
         {"Keeping time", "Closing words"}},
        {"room, talk 1 late",
         room,
         false,
         150,
         "Opening the box",
         "starting",
         {"Keeping time", "Closing words"}},
        {"kiosk in talk 2's slot",
         kiosk,
         false,
         150,
         "Keeping time",
         "1 min left",
         {"Closing words"}},
        {"room, talk 1 under way: talk and discussion",
         room,
         true,
         151,
         "Opening the box",
         "1 min left",
         {"Keeping time", "Closing words"}},
        {"kiosk, talk 1's run is not its concern",
         kiosk,
         false,
         151,
         "Keeping time",
         "1 min left",
         {"Closing words"}},
    };
    int passed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.startRun) home->onPlayButtonPressed();
        pass(c.after - passed);
        passed = c.after;
        // The test's clock moves without the second timer: the sign is asked to look.
        c.sign.update();
        ASSERT_TRUE(c.sign.hasTalkNow());
        EXPECT_EQ(c.sign.room(), QStringLiteral("Room A"));
        EXPECT_EQ(c.sign.nowTitle(), QLatin1String(c.title));
        EXPECT_EQ(c.sign.nowStatus(), QLatin1String(c.status));
        EXPECT_EQ(titles(c.sign), c.next);
    }
    EXPECT_EQ(room.nowSpeakers(), QStringLiteral("Ada Byron"));
    EXPECT_EQ(kiosk.nowSpeakers(), QStringLiteral("Grace Hopper, Alan Kay"));
    EXPECT_EQ(room.localTime(), QStringLiteral("10:02"));

    // The room's status takes the phase's colour; the kiosk's stays the talk's. Talk 1
    // started after its slot's end: its talk phase goes straight on to Overtime.
    pass(60);
    ASSERT_EQ(state().mode, ModeRegister::OVERTIME);
    EXPECT_EQ(room.nowStatus(), QStringLiteral("ending"));
    EXPECT_EQ(room.statusColor(), QColor::fromRgba(ModeRegister::OVERTIME.color));
    EXPECT_EQ(kiosk.statusColor(), QColor::fromRgba(ModeRegister::TALK.color));
    // The colour-blind safe palette reaches the sign at once, though its texts stay.
    const int before = roomChanges;
    home->onColorBlindSafePressed();
    EXPECT_GT(roomChanges, before);
    EXPECT_EQ(room.statusColor(), QColor::fromRgba(colors::kSafeOvertime));
    EXPECT_EQ(kiosk.statusColor(), QColor::fromRgba(colors::kSafeTalk));
    EXPECT_EQ(room.movedColor(), QColor::fromRgba(colors::kSafeDiscussion));
    EXPECT_EQ(room.cancelledColor(), QColor::fromRgba(colors::kSafeOvertime));
    // Nothing new: no change is told.
    const int settled = roomChanges;
    room.update();
    EXPECT_EQ(roomChanges, settled);

    // The schedule's changes mark the talks they concern; a cancelled talk is listed
    // from its change.
    programme::TalkChange moved;
    moved.kind = programme::ChangeKind::Moved;
    moved.key = "t3";
    moved.start = kTen + Seconds(4 * 60);
    programme::TalkChange cancelled;
    cancelled.kind = programme::ChangeKind::Cancelled;
    cancelled.key = "t9";
    cancelled.title = "Gone";
    cancelled.start = kTen + Seconds(5 * 60);
    room.setChangesSource([&] { return std::vector<programme::TalkChange>{moved, cancelled}; });
    EXPECT_GT(roomChanges, settled);
    const QVariantList next = room.next();
    ASSERT_EQ(next.size(), 2);
    EXPECT_EQ(next[0].toMap().value("title"), QStringLiteral("Keeping time"));
    EXPECT_EQ(next[0].toMap().value("mark"), QString());
    EXPECT_EQ(next[1].toMap().value("title"), QStringLiteral("Closing words"));
    EXPECT_EQ(next[1].toMap().value("mark"), QStringLiteral("moved"));
    EXPECT_EQ(next[1].toMap().value("time"), QStringLiteral("10:04"));
    // Once talk 1 is stopped the room has room for the cancelled talk too.
    home->onPlayButtonPressed();
    ASSERT_EQ(state().mode, ModeRegister::IDLE);
    const QVariantList after = room.next();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[1].toMap().value("title"), QStringLiteral("Gone"));
    EXPECT_EQ(after[1].toMap().value("mark"), QStringLiteral("cancelled"));
    EXPECT_EQ(after[1].toMap().value("markText"), QStringLiteral("cancelled"));
}

}  // namespace
}  // namespace tockwell

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The texts compared are the British English ones: 24-hour times, day before month.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
