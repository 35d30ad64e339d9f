// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scheduler.h"

namespace tockwell::testing {

// A scheduler on virtual time: nothing happens until the test advances the clock, and
// then timers fire in the order of their due times (ties in the order they were
// started), each firing one callback, exactly as a real event loop would deliver them.
class FakeScheduler final : public Scheduler {
public:
    using Ms = std::chrono::milliseconds;

    std::unique_ptr<PeriodicTimer> startPeriodic(Ms period, std::function<void()> callback) override {
        auto entry = std::make_shared<Entry>(Entry{period, now_ + period, nextSerial_++,
                                                   std::move(callback), true});
        entries_.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    void post(std::function<void()> task) override { posted_.push_back(std::move(task)); }

    // Runs the posted tasks, including those they post.
    void runPosted() {
        while (!posted_.empty()) {
            auto task = std::move(posted_.front());
            posted_.pop_front();
            task();
        }
    }

    // Moves virtual time forward by `duration`, running posted tasks and every timer
    // firing that falls due on the way.
    void advance(Ms duration) {
        const Ms end = now_ + duration;
        runPosted();
        while (true) {
            std::shared_ptr<Entry> next;
            for (const auto& entry : entries_) {
                if (!entry->active || entry->due > end) continue;
                if (!next || entry->due < next->due ||
                    (entry->due == next->due && entry->serial < next->serial)) {
                    next = entry;
                }
            }
            if (!next) break;
            now_ = next->due;
            next->due += next->period;
            next->callback();
            runPosted();
        }
        now_ = end;
        std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
    }

    void advanceSeconds(std::int64_t seconds) { advance(Ms(seconds * 1000)); }

    Ms now() const { return now_; }
    std::size_t activeTimers() const {
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(), [](const auto& e) { return e->active; }));
    }

private:
    struct Entry {
        Ms period;
        Ms due;
        std::uint64_t serial;
        std::function<void()> callback;
        bool active;
    };

    class Handle final : public PeriodicTimer {
    public:
        explicit Handle(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
        ~Handle() override { cancel(); }
        void cancel() override { entry_->active = false; }
        bool isActive() const override { return entry_->active; }

    private:
        std::shared_ptr<Entry> entry_;
    };

    Ms now_{0};
    std::uint64_t nextSerial_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace tockwell::testing
