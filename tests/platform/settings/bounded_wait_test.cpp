// SPDX-License-Identifier: MIT
#include "platform/settings/bounded_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace tockwell {
namespace {

using namespace std::chrono_literals;

// A gate the blocking call waits at until the test opens it.
struct Gate {
    // Guards `open` and `abandonedWith`, which the test and the call's side both touch.
    std::mutex mutex;
    // Signals a change of either value, so each waiter checks its own condition again when woken.
    std::condition_variable changed;
    bool open = false;
    std::optional<int> abandonedWith;

    void openNow() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void waitOpen() {
        std::unique_lock lock(mutex);
        // The condition is tested before sleeping, so a gate opened earlier does not block the
        // call.
        changed.wait(lock, [&] { return open; });
    }
};

TEST(BoundedWaitTest, ResultInTimeOrHandedOnWhenItComesTooLate) {
    const struct {
        const char* what;
        bool callBlocksUntilAfterTheWait;
        std::chrono::milliseconds patience;
        std::optional<int> expected;
        std::optional<int> abandonedWith;
    } cases[] = {
        // A generous patience: the call returns at once, however busy the machine.
        {"the call returns in time", false, 60s, 7, std::nullopt},
        // The gate opens only after callWithin has given up.
        {"the wait runs out first", true, 1ms, std::nullopt, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Shared, because the blocked call may still run after callWithin has returned; both
        // callbacks hold their own reference.
        auto gate = std::make_shared<Gate>();
        const std::optional<int> result = callWithin<int>(
            c.patience,
            [gate, blocks = c.callBlocksUntilAfterTheWait] {
                if (blocks) gate->waitOpen();
                return 7;
            },
            [gate](int late) {
                std::lock_guard lock(gate->mutex);
                gate->abandonedWith = late;
                gate->changed.notify_all();
            });
        EXPECT_EQ(result, c.expected);
        // In the second case this is what lets the call finish: 1 ms has run out, the result was
        // empty, and the 7 returned now goes to the second callback.
        gate->openNow();
        if (c.abandonedWith) {
            std::unique_lock lock(gate->mutex);
            // The limit turns a lost result into a failure instead of a test that hangs.
            ASSERT_TRUE(gate->changed.wait_for(lock, 60s, [&] {
                return gate->abandonedWith.has_value();
            })) << "the late result never reached whenAbandoned";
            EXPECT_EQ(gate->abandonedWith, c.abandonedWith);
        } else {
            std::lock_guard lock(gate->mutex);
            EXPECT_FALSE(gate->abandonedWith.has_value());
        }
    }
}

}  // namespace
}  // namespace tockwell
