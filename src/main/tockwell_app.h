// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "commands/command_dispatcher.h"
#include "main/command_line.h"
#include "platform/audio.h"
#include "platform/language_choice.h"
#include "platform/qt/app_translations.h"
#include "platform/qt/qt_error_log.h"
#include "platform/qt/qt_pip.h"
#include "platform/qt/qt_scheduler.h"
#include "platform/settings/settings_store_provider.h"
#include "platform/wake_lock.h"
#include "platform/window_manager.h"
#include "remote/home_state_link.h"
#include "timer/home_services.h"
#include "timer/tockwell_home_state.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace tockwell {

class CardFrameLog;
class DoorSignController;
class FleetPanelController;
class FleetStatus;
class HomeController;
class LanguageController;
class ProgrammeController;
class ShortcutActions;
class WindowModeController;
namespace remote {
class RemoteControl;
}
namespace cues {
class CueBoard;
class CueBannerModel;
}  // namespace cues

// The running app in the engine's view: the platform services of the home screen,
// the desktop window manager, the timer core (started, its settings read, before the
// QML engine loads anything), the objects the screens bind to (home controller,
// window modes, key actions) and the remote view, all made and wired here, then the
// QML engine and the root `Tockwell` item, which gets those objects as its required
// properties. It is a QObject child of the view's window, so it lives exactly as long
// as the view. The destructor takes them down in an order of its own: the remote view
// and the root item first, then the QML engine, the objects the screens bound to, the
// timer core (disposed), and the services (members) last.
class TockwellApp : public QObject {
public:
    // `options`: what the command line asks (screen, window mode, preset, start).
    TockwellApp(QQuickWindow* window, QString assetsFolder, CommandLineOptions options = {});
    ~TockwellApp() override;

    // `main`: fonts and style, then (on the desktop) the window manager and the
    // window preparation, then the root item.
    void start();

private:
    void loadFonts();
    void runApp();
    void placeOnChosenScreen();
    void openSchedule();
    void makeLanguageChoice(const std::optional<std::filesystem::path>& dataFolder);
    // The conference fleet: the panel's controller, and the room's link started at the
    // start from the command line, else from the remembered choice (fleet.json).
    void makeFleet();
    // Starts the room's link to `options`' fleet (an earlier one stopped first); the
    // reason when this build has none, else an empty text.
    QString joinFleet(const fleet::FleetOptions& options);
    void leaveFleet();

    QQuickWindow* window_;
    QString assetsFolder_;
    CommandLineOptions options_;

    QtErrorLog errorLog_;
    QtScheduler scheduler_;
    SettingsStoreProvider preferences_;
    // The language the app speaks; installed before anything shows a text.
    AppTranslations translations_;
    LanguageDecision language_{};
    std::unique_ptr<AudioService> audio_;
    std::unique_ptr<WakeLock> wakeLock_;
    UnavailablePipService pip_;
    NoSystemChrome systemChrome_;
    std::unique_ptr<WindowManager> windowManager_;
    void makeAppObjects();
    std::unique_ptr<HomeServices> homeServices_;
    // The timer core, and the screens' view onto it.
    std::unique_ptr<TockwellHomeState> homeState_;
    std::unique_ptr<HomeController> home_;
    // The one way in for every command: the keys, the screen's buttons and menu, the
    // remote view. Its handlers act on the objects below (command_handlers.cpp).
    commands::CommandDispatcher commands_;
    std::unique_ptr<WindowModeController> windowModes_;
    std::unique_ptr<ShortcutActions> shortcuts_;
    // The chair's cue card: the board the remote view writes to and the model the
    // screens' banner shows. Nothing runs until a card comes. The remote view rings the
    // bell for a new card (when the bell is on), through the home state.
    std::unique_ptr<cues::CueBoard> cueBoard_;
    std::unique_ptr<cues::CueBannerModel> cueBanner_;
    std::unique_ptr<CardFrameLog> cardFrameLog_;  // the card latency benchmark's only
    // Bare until a schedule is opened (see ProgrammeController).
    std::unique_ptr<ProgrammeController> programme_;
    // The sign for the room's door: the window's screen with --sign, and the remote
    // view's "?sign" page.
    std::unique_ptr<DoorSignController> doorSign_;
    // The remote view acts on the home state; it goes first.
    std::unique_ptr<remote::RemoteControl> remote_;
    // This room in a conference fleet, where the build has one: null until it joins
    // one (--fleet, the remembered choice or the fleet panel) and after it leaves.
    std::unique_ptr<QObject> fleet_;
    std::unique_ptr<FleetStatus> fleetStatus_;  // what the screen says of it
    // The drawer's language choice; it switches translations_ and retranslates the engine.
    std::unique_ptr<LanguageController> languageChoice_;
    std::unique_ptr<FleetPanelController> fleetPanel_;
    // What the room tells the fleet of its programme.
    remote::HomeStateLink::DescribeProgramme describeProgramme_;

    std::unique_ptr<QQmlEngine> qmlEngine_;
    std::unique_ptr<QQuickItem> root_;
};

}  // namespace tockwell
