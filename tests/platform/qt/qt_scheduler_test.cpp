// SPDX-License-Identifier: MIT
#include "platform/qt/qt_scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include <QElapsedTimer>

#include "event_loop.h"

namespace tockwell {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using testing::runEventsFor;
using testing::runEventsUntil;

TEST(QtSchedulerTest, PeriodicTimerCallsBackOncePerPeriodFromOnePeriodOn) {
    QtScheduler scheduler;
    QElapsedTimer clock;
    std::vector<qint64> firedAt;  // milliseconds since the start
    clock.start();
    auto timer = scheduler.startPeriodic(20ms, [&] { firedAt.push_back(clock.elapsed()); });
    EXPECT_TRUE(firedAt.empty()) << "no call inside startPeriodic";
    EXPECT_TRUE(timer->isActive());

    ASSERT_TRUE(runEventsUntil([&] { return firedAt.size() >= 5; }));
    // Load can only delay a firing; none may come early. (A period taken as the wrong
    // unit fails here or never fires.)
    for (size_t i = 0; i < firedAt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(firedAt[i], qint64(20 * (i + 1)) - 1);
    }
}

// The thread is held up (a blocking call, a stopped process) for many periods: once
// it runs again, the periods it missed are delivered at once, one call each, so the
// count catches up with the clock instead of falling behind for good.
TEST(QtSchedulerTest, PeriodsMissedWhileTheThreadIsBlockedAreDeliveredOneCallEach) {
    QtScheduler scheduler;
    QElapsedTimer clock;
    clock.start();
    int calls = 0;
    auto timer = scheduler.startPeriodic(50ms, [&] { ++calls; });
    std::this_thread::sleep_for(520ms);  // ten periods and a bit

    ASSERT_TRUE(runEventsUntil([&] { return calls > 0; }));
    // Right after the first delivery the count is the clock's, not one.
    EXPECT_GE(calls, 10);
    EXPECT_LE(calls, clock.elapsed() / 50);
}

// A callback that itself blocks (as a hung audio call would) delays the next ones but
// takes none of them away; none comes before its time.
TEST(QtSchedulerTest, ACallbackThatBlocksDelaysButLosesNoPeriods) {
    QtScheduler scheduler;
    QElapsedTimer clock;
    std::vector<qint64> firedAt;  // milliseconds since the start
    std::optional<size_t> callsWhenTheLoopRanAgain;
    clock.start();
    auto timer = scheduler.startPeriodic(40ms, [&] {
        firedAt.push_back(clock.elapsed());
        if (firedAt.size() != 2) return;
        std::this_thread::sleep_for(400ms);  // ten periods
        // Runs once the event loop gets control back.
        scheduler.post([&] { callsWhenTheLoopRanAgain = firedAt.size(); });
    });
    ASSERT_TRUE(runEventsUntil([&] { return firedAt.size() >= 14; }));
    ASSERT_TRUE(callsWhenTheLoopRanAgain.has_value());
    EXPECT_GE(*callsWhenTheLoopRanAgain, 11u) << "the periods due during the block";
    for (size_t i = 0; i < firedAt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(firedAt[i], qint64(40 * (i + 1)) - 1);
    }
}

// Among the delivered backlog, a cancel or a destroyed handle stops the rest.
TEST(QtSchedulerTest, CancelOrDestroyInsideADeliveredBacklogStopsIt) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "cancel");
        QtScheduler scheduler;
        int calls = 0;
        std::unique_ptr<PeriodicTimer> timer;
        timer = scheduler.startPeriodic(10ms, [&] {
            if (++calls != 3) return;
            if (destroy) {
                timer.reset();
            } else {
                timer->cancel();
            }
        });
        std::this_thread::sleep_for(200ms);  // a backlog of about twenty periods
        ASSERT_TRUE(runEventsUntil([&] { return calls > 0; }));
        runEventsFor(50ms);
        EXPECT_EQ(calls, 3);
    }
}

TEST(QtSchedulerTest, CancelInsideTheCallbackEndsTheTimer) {
    QtScheduler scheduler;
    int calls = 0;
    std::unique_ptr<PeriodicTimer> timer;
    timer = scheduler.startPeriodic(1ms, [&] {
        ++calls;
        timer->cancel();
        timer->cancel();  // a second cancel does nothing
    });
    ASSERT_TRUE(runEventsUntil([&] { return calls > 0; }));
    runEventsFor(50ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->isActive());
}

TEST(QtSchedulerTest, CancelStopsAFiringThatIsAlreadyDue) {
    QtScheduler scheduler;
    int calls = 0;
    auto timer = scheduler.startPeriodic(1ms, [&] { ++calls; });
    // Several periods pass without the event loop: the next firing is overdue.
    std::this_thread::sleep_for(20ms);
    timer->cancel();
    runEventsFor(50ms);
    EXPECT_EQ(calls, 0);
}

TEST(QtSchedulerTest, DestroyingTheTimerInsideItsCallbackIsSafe) {
    QtScheduler scheduler;
    int calls = 0;
    std::unique_ptr<PeriodicTimer> timer;
    timer = scheduler.startPeriodic(1ms, [&] {
        ++calls;
        timer.reset();
    });
    ASSERT_TRUE(runEventsUntil([&] { return calls > 0; }));
    runEventsFor(50ms);
    EXPECT_EQ(calls, 1);
}

TEST(QtSchedulerTest, DestroyingTheHandleCancelsTheTimer) {
    QtScheduler scheduler;
    int calls = 0;
    scheduler.startPeriodic(1ms, [&] { ++calls; }).reset();
    runEventsFor(50ms);
    EXPECT_EQ(calls, 0);
}

TEST(QtSchedulerTest, PostedTasksRunLaterInTheOrderPosted) {
    QtScheduler scheduler;
    std::vector<int> ran;
    scheduler.post([&] {
        ran.push_back(1);
        // Posted while running: after everything already queued.
        scheduler.post([&] { ran.push_back(4); });
    });
    scheduler.post([&] { ran.push_back(2); });
    scheduler.post([&] { ran.push_back(3); });
    EXPECT_TRUE(ran.empty()) << "no task runs inside post";
    ASSERT_TRUE(runEventsUntil([&] { return ran.size() == 4; }));
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

TEST(QtSchedulerTest, TasksStillQueuedWhenTheSchedulerGoesAreDropped) {
    bool ran = false;
    {
        QtScheduler scheduler;
        scheduler.post([&] { ran = true; });
    }
    runEventsFor(20ms);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace tockwell
