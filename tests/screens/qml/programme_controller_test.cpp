// SPDX-License-Identifier: MIT
// The session programme as the app wires it: a ProgrammeController on a home state of
// the fake platform services, schedules written to a temporary folder, and a clock the
// test moves together with the fake scheduler's time, second by second.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "programme/clock.h"
#include "programme/time_text.h"
#include "screens/qml/home_controller.h"
#include "screens/qml/programme_controller.h"
#include "support/fake_services.h"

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
        home = std::make_unique<HomeController>(services);
        home->attach();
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

    // The run's time and the programme's clock move together.
    void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.now_ += Seconds(1);
            platform.scheduler.advance(std::chrono::seconds(1));
        }
    }

    const ApplicationState& state() const { return home->homeState().state; }

    QTemporaryDir folder;
    FakePlatform platform;
    HomeServices services = platform.services();
    std::unique_ptr<HomeController> home;
    ManualClock clock;
    std::unique_ptr<ProgrammeController> programme;
    decltype(testing::MemoryPreferenceStore::values) storedBefore;
};

TEST_F(ProgrammeControllerTest, RunsTheRoomTalkAfterTalkKeepingTheSlotsEnds) {
    make();
    programme->open(write("schedule.csv", kThreeTalks));
    ASSERT_TRUE(programme->loaded()) << programme->status().toStdString();
    EXPECT_FALSE(programme->failed());
    EXPECT_EQ(programme->room(), QStringLiteral("Room A"));
    EXPECT_EQ(programme->currentText(), QStringLiteral("Opening the box — Ada Byron"));
    EXPECT_EQ(programme->nextText(), QStringLiteral("Next: 10:02 Keeping time"));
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
    EXPECT_EQ(programme->currentText(), QStringLiteral("Keeping time — Grace Hopper, Alan Kay"));
    EXPECT_EQ(programme->nextText(), QStringLiteral("Next: 10:04 Closing words"));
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
    EXPECT_FALSE(programme->failed()) << programme->status().toStdString();
    EXPECT_EQ(programme->currentTitle(), QStringLiteral("Keeping time"));
    EXPECT_TRUE(programme->talks()
                    ->data(programme->talks()->index(0), ProgrammeTalkModel::FinishedRole)
                    .toBool());

    // Talk 2 starts at 10:02:33; a phase switches one tick after its clock shows 0:00,
    // so its talk ends at 10:03:34, and 26 s are left of its slot: the discussion shows
    // 0:00 at the slot's end and Overtime comes with the next tick.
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
    EXPECT_EQ(programme->currentText(), QStringLiteral("Closing words — Edsger Dijkstra"));

    // Both rows are in the log, which the export copies.
    const QString copy = folder.filePath(QStringLiteral("copy.csv"));
    ASSERT_TRUE(programme->exportLog(copy)) << programme->status().toStdString();
    QFile exported(copy);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray csv = exported.readAll();
    EXPECT_EQ(csv.count('\n'), 3) << csv.toStdString();
    EXPECT_TRUE(csv.contains("2026-12-15T10:02:33Z")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("2026-12-15T10:03:34Z,2026-12-15T10:04:01Z")) << csv.toStdString();
    EXPECT_EQ(platform.preferences.store->values, storedBefore);
}

TEST_F(ProgrammeControllerTest, TheCurrentTalkMovesOnlyWhileIdle) {
    make();
    programme->open(write("schedule.csv", kThreeTalks));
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
    programme->open(write("other.csv", kThreeTalks));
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
        {"a talk's minutes",
         [](ProgrammeController& p) { return p.setTalkProfile(1, 7, 3); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        programme->open(write("schedule.csv", kThreeTalks));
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
    programme->open(write("schedule.csv", kThreeTalks));
    ASSERT_TRUE(programme->loaded());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        programme->open(write(c.name, c.text));
        EXPECT_TRUE(programme->failed());
        EXPECT_TRUE(programme->status().contains(QString::fromUtf8(c.message)))
            << programme->status().toStdString();
        EXPECT_EQ(programme->currentTitle(), QStringLiteral("Opening the box"));
        EXPECT_EQ(programme->room(), QStringLiteral("Room A"));
        EXPECT_TRUE(programme->source().endsWith(QStringLiteral("schedule.csv")));
    }
    programme->open(folder.filePath(QStringLiteral("missing.csv")));
    EXPECT_TRUE(programme->failed());
    EXPECT_TRUE(programme->loaded());
}

TEST_F(ProgrammeControllerTest, SeveralRoomsAreLeftToTheUser) {
    make();
    programme->open(write("two-rooms.csv",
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

}  // namespace
}  // namespace tockwell

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
