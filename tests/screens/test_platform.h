// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

#include "commands/command_dispatcher.h"
#include "controllers/fleet_panel_controller.h"
#include "controllers/home_controller.h"
#include "controllers/language_controller.h"
#include "controllers/programme_controller.h"
#include "controllers/shortcut_actions.h"
#include "controllers/window_mode_controller.h"
#include "fixture_translator.h"
#include "platform/qt/app_translations.h"
#include "cues/cue_board.h"
#include "cues/qt/cue_banner_model.h"
#include "platform/pip.h"
#include "support/fake_services.h"
#include "timer/home_services.h"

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

// The services of one home screen: virtual time, an in-memory preference store,
// recording audio, wake lock and system bars, and scripted picture-in-picture, and
// the objects the app root binds to, made and wired on them as the app does. QML tests
// hand `rootProperties` to the app root and drive the rest through the methods.
class ScreenTestServices : public QObject {
    Q_OBJECT

public:
    // `applyLanguage`: speaks a language chosen in the drawer; `spokenLanguage`: the one
    // spoken when the root is made (both the platform's).
    ScreenTestServices(OperatingSystem os, std::function<void(const QString&)> applyLanguage,
                       std::function<QString()> spokenLanguage, QObject* parent);
    ~ScreenTestServices() override;

    // The app root's required properties (home, windowModes, shortcuts) for a root
    // shown in `frame`'s window; made on the first call. With `programme`, the session
    // programme too, its logs in a temporary folder, on the system's clock.
    Q_INVOKABLE QVariantMap rootProperties(QQuickItem* frame, bool programme = false);
    // Writes a schedule file of `text` (UTF-8) named `name` in the temporary folder;
    // returns its path.
    Q_INVOKABLE QString writeSchedule(const QString& name, const QString& text);

    // Moves virtual time forward, running every timer and posted task on the way.
    Q_INVOKABLE void advance(int milliseconds);
    Q_INVOKABLE void setPipAvailable(bool available);
    Q_INVOKABLE void reportPipStatus(const QString& status);
    // A stored preference, as the next start-up will read it.
    Q_INVOKABLE void storeBool(const QString& key, bool value);
    // The preference keys written so far, in order.
    Q_INVOKABLE QStringList writtenKeys() const;
    // The chair sends a cue card (as the remote view does: to the app's dispatcher,
    // from the control link), and what the chair's page says of it: "showing", "seen"
    // or "none".
    Q_INVOKABLE void sendCard(const QString& text);
    Q_INVOKABLE QString cardStatus() const;
    // The language the drawer's choice kept in the data folder ("" for none).
    Q_INVOKABLE QString keptLanguage() const;
    // The bells played so far.
    Q_INVOKABLE int bellsPlayed() const { return static_cast<int>(audio_.plays.size()); }
    // The fleets the fleet panel joined (their addresses) and how often it left one; the
    // file it remembers its choice in.
    Q_INVOKABLE QStringList fleetJoins() const { return fleetJoins_; }
    Q_INVOKABLE int fleetLeaves() const { return fleetLeaves_; }
    Q_INVOKABLE QString fleetChoiceFile() const;

private:
    HomeServices services() {
        return HomeServices{scheduler_, preferences_, audio_,  wakeLock_,
                            pip_,       chrome_,      errors_, os_};
    }

    OperatingSystem os_;
    FakeScheduler scheduler_;
    FakePreferenceProvider preferences_{scheduler_};
    FakeAudioService audio_{scheduler_};
    FakeWakeLock wakeLock_;
    ScriptedPipService pip_{scheduler_};
    FakeSystemChrome chrome_;
    RecordingErrorLog errors_;
    HomeServices homeServices_{services()};
    cues::CueBoard cueBoard_{[] { return cues::TimeOfDay{10, 42, 13}; }};
    cues::CueBannerModel cueBanner_{cueBoard_};
    std::unique_ptr<TockwellHomeState> homeState_;
    std::unique_ptr<HomeController> home_;
    // Wired as the app wires its own (wireCommandHandlers).
    commands::CommandDispatcher commands_;
    std::unique_ptr<WindowModeController> windowModes_;
    std::unique_ptr<ShortcutActions> shortcuts_;
    QTemporaryDir folder_;
    std::unique_ptr<ProgrammeController> programme_;
    std::function<void(const QString&)> applyLanguage_;
    std::function<QString()> spokenLanguage_;
    std::unique_ptr<LanguageController> language_;
    std::unique_ptr<FleetPanelController> fleetPanel_;
    QStringList fleetJoins_;
    int fleetLeaves_ = 0;
};

// The platform as QML tests see it (`TestPlatform`): each test starts from fresh
// services, then moves virtual time and scripts the platform's answers, on the
// services made last unless it holds on to the ones `makeServices` returned.
class TestPlatform : public QObject {
    Q_OBJECT
    // The app's version, as the drawer shows it.
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    using QObject::QObject;

    static QString version();

    // Fresh services for the next home screen, on Linux or on Android (where the
    // home state asks for picture-in-picture). Services of earlier tests stay alive,
    // since their screens may still be going away.
    Q_INVOKABLE tockwell::testing::ScreenTestServices* makeServices(bool android = false);
    // The services made last.
    Q_INVOKABLE tockwell::testing::ScreenTestServices* latest();
    // On the services made last: see ScreenTestServices.
    Q_INVOKABLE void advance(int milliseconds) { latest()->advance(milliseconds); }
    Q_INVOKABLE void setPipAvailable(bool available) { latest()->setPipAvailable(available); }
    Q_INVOKABLE void reportPipStatus(const QString& status) { latest()->reportPipStatus(status); }
    Q_INVOKABLE void storeBool(const QString& key, bool value) { latest()->storeBool(key, value); }
    Q_INVOKABLE QStringList writtenKeys() { return latest()->writtenKeys(); }
    // Where the screenshot cases save their pictures: $TOCKWELL_SCREENSHOTS, or
    // empty when they are not wanted.
    Q_INVOKABLE QString screenshotFolder() const;
    // Speaks `language` ("en", "de", "ar") as the app would: its catalogue with the
    // fixture's German and Arabic texts under it, the locale and the layout's direction,
    // then every qsTr binding again. Tests that change it set "en" back.
    Q_INVOKABLE void useLanguage(const QString& language);
    Q_INVOKABLE QString language() const { return translations_.language(); }
    // The engine whose bindings a language switch evaluates again.
    void setEngine(QQmlEngine* engine) { engine_ = engine; }

private:
    // Children of this object, so QML never takes them over.
    std::vector<ScreenTestServices*> services_;
    AppTranslations translations_;
    std::unique_ptr<FixtureTranslator> fixture_;
    QQmlEngine* engine_ = nullptr;
};

}  // namespace tockwell::testing
