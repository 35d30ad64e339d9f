// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "home/home_services.h"
#include "platform/pip.h"
#include "support/fake_services.h"

namespace tockwell::testing {

// Picture-in-picture as the screen tests script it: whether automatic
// picture-in-picture is available, and the status the platform reports to every
// status stream.
class ScriptedPipService final : public PipService {
public:
    explicit ScriptedPipService(FakeScheduler& scheduler) : scheduler_(scheduler) {}

    std::unique_ptr<PipController> createController(std::chrono::milliseconds) override {
        return std::make_unique<Controller>(*this);
    }

    void setAvailable(bool available) { available_ = available; }
    void reportStatus(PipStatus status) {
        status_ = status;
        auto listeners = listeners_;
        for (const auto& listener : listeners) (*listener)(status);
    }

private:
    using Listener = std::function<void(PipStatus)>;

    struct Controller final : PipController {
        explicit Controller(ScriptedPipService& service) : service(service) {}
        void isAutoPipAvailable(std::function<void(std::optional<bool>)> answer) override {
            const bool available = service.available_;
            service.scheduler_.post([answer = std::move(answer), available] { answer(available); });
        }
        void toggleAutoPip(bool, int, int, Completion done) override { done(std::nullopt); }
        Subscription watchStatus(Listener listener) override {
            auto shared = std::make_shared<Listener>(std::move(listener));
            service.listeners_.push_back(shared);
            // Like the real stream: the first status at once, changes later.
            if (service.status_) (*shared)(*service.status_);
            ScriptedPipService* owner = &service;
            return Subscription([owner, shared] { std::erase(owner->listeners_, shared); });
        }
        void dispose() override {}
        ScriptedPipService& service;
    };

    FakeScheduler& scheduler_;
    bool available_ = false;
    std::optional<PipStatus> status_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

// The services of one test: virtual time, an in-memory preference store, recording
// audio, wake lock and system bars, and scripted picture-in-picture.
struct ScreenTestServices {
    explicit ScreenTestServices(OperatingSystem os) : os(os) {}
    HomeServices services() {
        return HomeServices{scheduler, preferences, audio, wakeLock, pip, chrome, errors, os};
    }

    OperatingSystem os;
    FakeScheduler scheduler;
    FakePreferenceProvider preferences{scheduler};
    FakeAudioService audio{scheduler};
    FakeWakeLock wakeLock;
    ScriptedPipService pip{scheduler};
    FakeSystemChrome chrome;
    RecordingErrorLog errors;
};

// The platform as QML tests see it (`TestPlatform`): each test starts from fresh
// services, then moves virtual time and scripts the platform's answers.
class TestPlatform : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Fresh services for the next home screen, on Linux or on Android (where the
    // home state asks for picture-in-picture). Services of earlier tests stay alive,
    // since their screens may still be going away.
    Q_INVOKABLE void reset(bool android = false);
    // Moves virtual time forward, running every timer and posted task on the way.
    Q_INVOKABLE void advance(int milliseconds);
    Q_INVOKABLE void setPipAvailable(bool available);
    Q_INVOKABLE void reportPipStatus(const QString& status);
    // A stored preference, as the next start-up will read it.
    Q_INVOKABLE void storeBool(const QString& key, bool value);
    // Where the screenshot cases save their pictures: $TOCKWELL_SCREENSHOTS, or
    // empty when they are not wanted.
    Q_INVOKABLE QString screenshotFolder() const;
    // The preference keys written so far, in order.
    Q_INVOKABLE QStringList writtenKeys() const;

private:
    ScreenTestServices& current();

    std::vector<std::unique_ptr<ScreenTestServices>> services_;
};

}  // namespace tockwell::testing
