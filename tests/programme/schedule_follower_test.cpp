// SPDX-License-Identifier: MIT
// The follower's rhythm for an address and its watch on a file, on the real event loop
// with short periods; every wait is for a condition, with a deadline far beyond it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include <gtest/gtest.h>

#include "programme/qt/schedule_follower.h"

namespace tockwell::programme {
namespace {

using namespace std::chrono_literals;

class ScheduleFollowerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "schedule_follower_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    // Runs the event loop until `done` holds; false when the deadline passed first.
    static bool waitFor(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(60s);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return done();
    }

    static void writeFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir folder;
};

TEST_F(ScheduleFollowerTest, EachWaitIsThePeriodSpreadTenPerCentEitherWay) {
    const struct {
        const char* what;
        double draw;
        std::chrono::milliseconds wait;
    } cases[] = {
        {"the lowest draw", 0.0, 270000ms},
        {"the middle", 0.5, 300000ms},
        {"near the top", 0.999999, 330000ms},
        {"a quarter", 0.25, 285000ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScheduleFollower follower(
            {.period = 5min, .spread = 0.1, .settle = 500ms, .random = [&] { return c.draw; }});
        follower.follow(QStringLiteral("https://example.org/schedule.json"));
        EXPECT_EQ(follower.kind(), ScheduleFollower::Kind::Address);
        EXPECT_EQ(follower.nextWait(), c.wait);
    }
}

TEST_F(ScheduleFollowerTest, WhatIsFollowed) {
    writeFile(folder.filePath("schedule.csv"), "start\n");
    const struct {
        const char* what;
        QString source;
        std::chrono::milliseconds period;
        ScheduleFollower::Kind kind;
    } cases[] = {
        {"an https address", QStringLiteral("https://example.org/s.json"), 5min,
         ScheduleFollower::Kind::Address},
        {"an http address, upper case", QStringLiteral("HTTP://example.org/s.json"), 5min,
         ScheduleFollower::Kind::Address},
        {"a file's path", folder.filePath("schedule.csv"), 5min, ScheduleFollower::Kind::File},
        {"a file: URL", QUrl::fromLocalFile(folder.filePath("schedule.csv")).toString(), 5min,
         ScheduleFollower::Kind::File},
        {"nothing", QString(), 5min, ScheduleFollower::Kind::None},
        {"another scheme", QStringLiteral("ftp://example.org/s.json"), 5min,
         ScheduleFollower::Kind::None},
        {"a period of zero: an address", QStringLiteral("https://example.org/s.json"), 0ms,
         ScheduleFollower::Kind::None},
        {"a period of zero: a file", folder.filePath("schedule.csv"), 0ms,
         ScheduleFollower::Kind::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScheduleFollower follower({.period = c.period});
        follower.follow(c.source);
        EXPECT_EQ(follower.kind(), c.kind);
        if (c.kind != ScheduleFollower::Kind::Address) EXPECT_EQ(follower.nextWait(), 0ms);
    }
}

TEST_F(ScheduleFollowerTest, AnAddressIsAskedAgainEachPeriodUntilStopped) {
    ScheduleFollower follower({.period = 30ms});
    QSignalSpy due(&follower, &ScheduleFollower::due);
    follower.follow(QStringLiteral("https://example.org/schedule.json"));
    ASSERT_TRUE(waitFor([&] { return due.count() >= 3; })) << due.count();
    // The wait after each ask is a new one, inside the spread.
    EXPECT_GE(follower.nextWait(), 27ms);
    EXPECT_LE(follower.nextWait(), 33ms);
    follower.stop();
    EXPECT_EQ(follower.kind(), ScheduleFollower::Kind::None);
    EXPECT_EQ(follower.nextWait(), 0ms);
    // Following a file instead ends the address's rhythm.
    follower.follow(QStringLiteral("https://example.org/schedule.json"));
    follower.follow(folder.filePath("none.csv"));
    EXPECT_EQ(follower.nextWait(), 0ms);
}

// Each way a file's content is changed on disk says so once it has settled: written in
// place, replaced by a rename (as editors save), removed and written again.
TEST_F(ScheduleFollowerTest, AFileIsReadAgainAfterEachChange) {
    const struct {
        const char* what;
        std::function<void(const QString& path)> change;
    } cases[] = {
        {"written in place", [](const QString& path) { writeFile(path, "start\nv2\n"); }},
        {"replaced by a rename",
         [](const QString& path) {
             writeFile(path + ".new", "start\nv2\n");
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(path + ".new", path));
         }},
        {"removed, then written again",
         [](const QString& path) {
             ASSERT_TRUE(QFile::remove(path));
             writeFile(path, "start\nv2\n");
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("schedule%1.csv").arg(++n));
        writeFile(path, "start\nv1\n");
        ScheduleFollower follower({.period = 5min, .settle = 20ms});
        QSignalSpy due(&follower, &ScheduleFollower::due);
        follower.follow(path);
        c.change(path);
        ASSERT_TRUE(waitFor([&] { return due.count() >= 1; }));
        // A second change after the first is seen as well: the watch was set again.
        writeFile(path, "start\nv3\n");
        ASSERT_TRUE(waitFor([&] { return due.count() >= 2; })) << due.count();
    }
}

}  // namespace
}  // namespace tockwell::programme
