// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tockwell::programme {

// Work that must not hold up the window (reading and parsing a schedule of megabytes)
// runs on a worker thread, one piece after the other in the order given; each result
// comes back as a queued call on the owner's thread, in the same order. Once this
// object is gone (its owner holds it), results still to come are dropped and pieces
// not started are skipped: the worker ends on its own and touches nothing of the
// owner. The worker is detached, never waited for, so that quitting (a closed window,
// SIGTERM) never waits for a parse; it ends when it has nothing left to do.
class BackgroundWork {
public:
    explicit BackgroundWork(QObject* owner) : shared_(std::make_shared<Shared>()) {
        shared_->owner = owner;
    }
    ~BackgroundWork() {
        const std::lock_guard lock(shared_->mutex);
        shared_->owner = nullptr;
        shared_->queue.clear();
    }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `work` (which must use only what it captured by value) on the worker, then
    // `done` with its result on the owner's thread.
    template <typename Result>
    void run(std::function<Result()> work, std::function<void(Result)> done) {
        auto piece = [work = std::move(work), done = std::move(done)](Shared& shared) {
            auto result = std::make_shared<Result>(work());
            const std::lock_guard lock(shared.mutex);
            // Under the lock: the owner cannot be destroyed before the call is queued,
            // and a queued call to an object that is then destroyed is dropped with it.
            if (shared.owner == nullptr) return;
            QMetaObject::invokeMethod(
                shared.owner, [done, result] { done(std::move(*result)); }, Qt::QueuedConnection);
        };
        const std::lock_guard lock(shared_->mutex);
        shared_->queue.push_back(std::move(piece));
        if (shared_->working) return;
        shared_->working = true;
        std::thread([shared = shared_] {
            std::unique_lock lock(shared->mutex);
            while (!shared->queue.empty()) {
                auto next = std::move(shared->queue.front());
                shared->queue.pop_front();
                lock.unlock();
                next(*shared);
                lock.lock();
            }
            shared->working = false;
        }).detach();
    }

private:
    struct Shared {
        std::mutex mutex;
        QObject* owner = nullptr;
        std::deque<std::function<void(Shared&)>> queue;
        bool working = false;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace tockwell::programme
