// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fake_scheduler.h"
#include "platform/audio.h"
#include "platform/error_log.h"
#include "platform/operating_system.h"
#include "platform/pip.h"
#include "platform/preference_store.h"
#include "platform/wake_lock.h"
#include "timer/home_services.h"

namespace tockwell::testing {

// Fakes of the platform services that record what the app asked of them. Answers
// arrive through the scheduler's posted tasks, as real platform answers would.

class FakeAudioService final : public AudioService {
public:
    // Players keep no record of plays themselves; they write to the service they refer to, which
    // must therefore outlive them.
    struct Player final : AudioPlayer {
        Player(FakeAudioService& service, std::string id) : service(service), id(std::move(id)) {}
        const std::string& playerId() const override { return id; }
        // The name is recorded even when the play fails. Success or failure is settled here, not
        // when the answer is delivered: with failNextPlays at 2, the next two calls fail and the
        // third succeeds.
        void play(std::string_view assetName, Completion started) override {
            service.plays.push_back(std::string(assetName));
            std::optional<std::string> error;
            if (service.failNextPlays > 0) {
                --service.failNextPlays;
                error = "no audio device";
            }
            // The task owns the callback and the error and does not touch the player, so the
            // answer still arrives if the player is gone by then.
            service.scheduler.post([started = std::move(started), error] { started(error); });
        }
        void dispose() override { disposed = true; }

        FakeAudioService& service;
        std::string id;
        bool disposed = false;
    };

    explicit FakeAudioService(FakeScheduler& scheduler) : scheduler(scheduler) {}

    // The caller owns the player. lastPlayer is only a view of the newest one and may be used only
    // as long as the caller keeps that player.
    std::unique_ptr<AudioPlayer> createPlayer(std::string playerId) override {
        auto player = std::make_unique<Player>(*this, std::move(playerId));
        lastPlayer = player.get();
        return player;
    }
    Subscription onPlayerCompleted(std::function<void(const std::string&)> listener) override {
        listeners.push_back(
            std::make_shared<std::function<void(const std::string&)>>(std::move(listener)));
        // The weak pointer identifies the entry to erase without keeping the listener alive. Once
        // the entry is gone, lock() gives null, which matches nothing in the list. The
        // subscription also holds this service, which must outlive it.
        auto weak = std::weak_ptr(listeners.back());
        return Subscription([this, weak] {
            std::erase_if(listeners, [&](const auto& l) { return l == weak.lock(); });
        });
    }
    // The audio service reports that the player with `id` played to the end.
    void complete(const std::string& id) {
        // A listener may subscribe or unsubscribe while it is being called, which would upset a
        // loop over the list itself. The copy also keeps each listener alive for the round, so one
        // removed midway is still called this time.
        auto copy = listeners;
        for (const auto& listener : copy) (*listener)(id);
    }

    FakeScheduler& scheduler;
    std::vector<std::string> plays;
    int failNextPlays = 0;
    Player* lastPlayer = nullptr;
    std::vector<std::shared_ptr<std::function<void(const std::string&)>>> listeners;
};

class FakeWakeLock final : public WakeLock {
public:
    // Unlike a play, this answers before it returns, without the scheduler. Refused requests are
    // recorded as well, so calls counts requests and not successes.
    void setHeld(bool on, Completion done) override {
        calls.push_back(on);
        done(fail ? std::optional<std::string>("denied") : std::nullopt);
    }
    std::vector<bool> calls;
    bool fail = false;
};

class FakePipService final : public PipService {
public:
    struct Controller final : PipController {
        explicit Controller(FakePipService& service) : service(service) {}
        // The request is counted at once, but the answer is read from the service when the posted
        // task runs, so a test can still set it in between. The controller must live until then.
        void isAutoPipAvailable(std::function<void(std::optional<bool>)> answer) override {
            ++service.availabilityRequests;
            service.scheduler.post(
                [this, answer = std::move(answer)] { answer(service.available); });
        }
        void toggleAutoPip(bool on, int w, int h, Completion done) override {
            service.toggles.push_back({on, w, h});
            done(std::nullopt);
        }
        // Reports NotAvailable once, before returning, and does not keep the listener, so no later
        // status reaches it.
        Subscription watchStatus(std::function<void(PipStatus)> listener) override {
            listener(PipStatus::NotAvailable);
            return {};
        }
        // Counted in the service so that a test can check it after the controller is gone.
        void dispose() override { ++service.disposals; }
        FakePipService& service;
    };
    struct Toggle {
        bool on;
        int aspectWidth, aspectHeight;
        friend bool operator==(const Toggle&, const Toggle&) = default;
    };

    explicit FakePipService(FakeScheduler& scheduler) : scheduler(scheduler) {}
    std::unique_ptr<PipController> createController(std::chrono::milliseconds interval) override {
        probeIntervals.push_back(interval);
        return std::make_unique<Controller>(*this);
    }

    FakeScheduler& scheduler;
    std::optional<bool> available;
    int availabilityRequests = 0;
    int disposals = 0;
    std::vector<Toggle> toggles;
    std::vector<std::chrono::milliseconds> probeIntervals;
};

class FakeSystemChrome final : public SystemChrome {
public:
    void setNavigationBarColor(std::uint32_t argb) override { colors.push_back(argb); }
    std::vector<std::uint32_t> colors;
};

class RecordingErrorLog final : public ErrorLog {
public:
    void report(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// An in-memory preference store that records every write in order.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    using Value = std::variant<bool, std::string, std::vector<std::string>>;

    std::optional<bool> getBool(std::string_view key) const override { return get<bool>(key); }
    std::optional<std::string> getString(std::string_view key) const override {
        return get<std::string>(key);
    }
    std::optional<std::vector<std::string>> getStringList(std::string_view key) const override {
        return get<std::vector<std::string>>(key);
    }
    void setBool(std::string_view key, bool value) override { set(key, value); }
    // A string_view does not convert to the variant implicitly, so the string has to be made
    // explicitly.
    void setString(std::string_view key, std::string_view value) override {
        set(key, std::string(value));
    }
    void setStringList(std::string_view key, const std::vector<std::string>& value) override {
        set(key, value);
    }

    // Tests may fill this directly to set up stored preferences; such entries do not show up in
    // writes. The transparent std::less<> lets get() search by string_view without building a
    // string.
    std::map<std::string, Value, std::less<>> values;
    std::vector<std::pair<std::string, Value>> writes;

private:
    // A missing key and a value of another type look the same to the caller: getBool() on a stored
    // string gives nullopt.
    template <typename T>
    std::optional<T> get(std::string_view key) const {
        const auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return std::nullopt;
    }
    void set(std::string_view key, Value value) {
        // The map takes a copy first and the record then takes the value itself; the other way
        // round, the map would store a moved-from value. Setting a key twice leaves one entry in
        // values but two in writes.
        values[std::string(key)] = value;
        writes.emplace_back(std::string(key), std::move(value));
    }
};

class FakePreferenceProvider final : public PreferenceStoreProvider {
public:
    explicit FakePreferenceProvider(FakeScheduler& scheduler) : scheduler(scheduler) {}
    void obtain(
        std::function<void(std::shared_ptr<PreferenceStore>, const std::string&)> done) override {
        // fail is read when the task runs, so a test can change it after the request but before
        // the scheduler delivers the answer.
        scheduler.post([this, done = std::move(done)] {
            if (fail) {
                done(nullptr, "cannot open");
            } else {
                done(store, "");
            }
        });
    }
    // Answers at once from the same store that obtain() hands out. The error text is written only
    // on failure and otherwise left as it was.
    std::shared_ptr<PreferenceStore> obtainNow(std::string& error) override {
        if (fail) {
            error = "cannot open";
            return nullptr;
        }
        return store;
    }
    FakeScheduler& scheduler;
    // Exists from the start, so a test can fill it before the app asks for it and inspect it
    // afterwards.
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    bool fail = false;
};

// All fakes together, and the HomeServices that point at them.
struct FakePlatform {
    explicit FakePlatform(OperatingSystem os = OperatingSystem::Linux) : os(os) {}
    HomeServices services() {
        return HomeServices{scheduler, preferences, audio, wakeLock, pip, chrome, errors, os};
    }

    OperatingSystem os;
    // Must stay above the fakes that hold a reference to it: members are built in this order and
    // destroyed in reverse, so the scheduler outlives them.
    FakeScheduler scheduler;
    FakePreferenceProvider preferences{scheduler};
    FakeAudioService audio{scheduler};
    FakeWakeLock wakeLock;
    FakePipService pip{scheduler};
    FakeSystemChrome chrome;
    RecordingErrorLog errors;
};

}  // namespace tockwell::testing
