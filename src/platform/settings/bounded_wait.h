// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace tockwell {

// Runs `blockingCall` (a system call with no timeout of its own, such as taking a file lock)
// in a thread of its own and waits up to `patience` for its result. Polling instead loses
// to a process that takes the lock again and again, while a blocked call is served the
// moment the lock is free. Gives the result, or nothing when the wait ran out: the thread
// then hands the result, once it comes, to `whenAbandoned`, which releases what came too
// late (it owns whatever the call worked on from then on). Without a thread to be had, the
// call runs here, without a bound, rather than not at all.
template <typename Result>
std::optional<Result> callWithin(std::chrono::milliseconds patience,
                                 std::function<Result()> blockingCall,
                                 std::function<void(Result)> whenAbandoned) {
    struct Wait {
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<Result> result;
        bool abandoned = false;
    };
    auto wait = std::make_shared<Wait>();
    try {
        std::thread([wait, blockingCall, whenAbandoned] {
            Result result = blockingCall();
            std::unique_lock lock(wait->mutex);
            if (wait->abandoned) {
                lock.unlock();
                whenAbandoned(std::move(result));
                return;
            }
            wait->result = std::move(result);
            wait->finished.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        return blockingCall();
    }
    std::unique_lock lock(wait->mutex);
    if (!wait->finished.wait_for(lock, patience, [&] { return wait->result.has_value(); })) {
        wait->abandoned = true;
        return std::nullopt;
    }
    return std::move(wait->result);
}

}  // namespace tockwell
