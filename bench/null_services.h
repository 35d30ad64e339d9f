// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>

#include "timer/home_services.h"

namespace tockwell::bench {

// Platform services that do nothing, for benchmarks that measure the logic alone.
struct NullAudioPlayer final : AudioPlayer {
    explicit NullAudioPlayer(std::string id) : id(std::move(id)) {}
    // The reference points at the player's own member, so it is valid only while the player lives.
    const std::string& playerId() const override { return id; }
    // The completion runs inside this call, before play returns, so a caller must have its own
    // state ready first.
    void play(std::string_view, Completion started) override { started(std::nullopt); }
    void dispose() override {}
    std::string id;
};

struct NullAudioService final : AudioService {
    std::unique_ptr<AudioPlayer> createPlayer(std::string id) override {
        return std::make_unique<NullAudioPlayer>(std::move(id));
    }
    // The callback is dropped, so no player is ever reported as completed, even after play has
    // reported its start.
    Subscription onPlayerCompleted(std::function<void(const std::string&)>) override { return {}; }
};

struct NullWakeLock final : WakeLock {
    // Taking and releasing the lock both complete at once, within the call.
    void setHeld(bool, Completion done) override { done(std::nullopt); }
};

struct NullPipController final : PipController {
    // Answers false, a definite no, rather than the empty optional, and does so before returning.
    void isAutoPipAvailable(std::function<void(std::optional<bool>)> answer) override {
        answer(false);
    }
    void toggleAutoPip(bool, int, int, Completion done) override { done(std::nullopt); }
    Subscription watchStatus(std::function<void(PipStatus)>) override { return {}; }
    void dispose() override {}
};

struct NullPipService final : PipService {
    std::unique_ptr<PipController> createController(std::chrono::milliseconds) override {
        return std::make_unique<NullPipController>();
    }
};

struct NullSystemChrome final : SystemChrome {
    void setNavigationBarColor(std::uint32_t) override {}
};

struct NullErrorLog final : ErrorLog {
    void report(std::string_view) override {}
};

// An empty store handed out at once (through the scheduler, as the real one is).
struct MemoryStoreProvider final : PreferenceStoreProvider {
    // Setters discard their values and getters return nullopt, so a value just written still reads
    // as absent and no run leaves settings for the next.
    struct Store final : PreferenceStore {
        std::optional<bool> getBool(std::string_view) const override { return std::nullopt; }
        std::optional<std::string> getString(std::string_view) const override {
            return std::nullopt;
        }
        std::optional<std::vector<std::string>> getStringList(std::string_view) const override {
            return std::nullopt;
        }
        void setBool(std::string_view, bool) override {}
        void setString(std::string_view, std::string_view) override {}
        void setStringList(std::string_view, const std::vector<std::string>&) override {}
    };
    // Keeps a reference, so the scheduler must outlive this provider.
    explicit MemoryStoreProvider(Scheduler& scheduler) : scheduler(scheduler) {}
    void obtain(
        std::function<void(std::shared_ptr<PreferenceStore>, const std::string&)> done) override {
        // The callback is moved into the posted task, which therefore needs nothing from this
        // call's stack when it runs.
        scheduler.post([done = std::move(done)] { done(std::make_shared<Store>(), ""); });
    }
    // Skips the scheduler and leaves the string argument untouched; each call makes a separate
    // store.
    std::shared_ptr<PreferenceStore> obtainNow(std::string&) override {
        return std::make_shared<Store>();
    }
    Scheduler& scheduler;
};

}  // namespace tockwell::bench
