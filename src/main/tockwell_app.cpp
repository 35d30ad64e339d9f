// SPDX-License-Identifier: MIT
#include "main/tockwell_app.h"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "home/home_services.h"
#include "main/app_identity.h"
#include "main/desktop_window_manager.h"
#include "main/window_preparation.h"
#include "platform/operating_system.h"
#include "platform/qt/app_audio.h"
#include "platform/qt/platform_preferences.h"
#include "platform/qt/qt_wake_lock.h"
#include "screens/qml/controls_style.h"
#include "main/shortcut_actions.h"
#include "remote/remote_control.h"
#include "screens/qml/home_controller.h"
#include "screens/qml/home_environment.h"
#include "startup_trace.h"

// The screens are a static QML module linked into this library: its plugin has to be
// named here so that `import Tockwell` finds its types.
Q_IMPORT_QML_PLUGIN(TockwellPlugin)

namespace tockwell {

TockwellApp::TockwellApp(QQuickWindow* window, QString assetsFolder, CommandLineOptions options)
    : QObject(window),
      window_(window),
      assetsFolder_(std::move(assetsFolder)),
      options_(std::move(options)),
      preferences_(scheduler_),
      // The audio module sits beside the app library, in the folder of the assets.
      audio_(makeAppAudioService(assetsFolder_, QFileInfo(assetsFolder_).absolutePath())),
      wakeLock_(makePlatformWakeLock()),
      windowManager_(makeDesktopWindowManager(window, scheduler_)) {}

// The root item goes first (the home screen is disposed while its services still
// exist), then the QML engine, then the services.
TockwellApp::~TockwellApp() {
    remote_.reset();  // the remote view uses the home state
    root_.reset();
    qmlEngine_.reset();
}

void TockwellApp::start() {
    applyAppIdentity(*window_);
    placeOnChosenScreen();
    lumaret::startupMark("app: identity and screen");
    loadFonts();
    lumaret::startupMark("app: fonts loaded");
    // The controls' style is fixed before the QML engine loads the first control.
    selectControlsStyle();
    lumaret::startupMark("app: controls style selected");
    startApp(
        currentOperatingSystem(), windowManager_.get(), errorLog_,
        [window = window_] { return window->devicePixelRatio(); }, [this] { runApp(); });
}

// The window opens on the screen the command line names (checked by the entry),
// centred on it; full screen and the compact timer then use that screen.
void TockwellApp::placeOnChosenScreen() {
    QStringList names;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) names += screen->name();
    const auto index = screenIndex(options_, names);
    if (!index) return;
    QScreen* screen = screens[*index];
    window_->setScreen(screen);
    QRect place = window_->geometry();
    place.moveCenter(screen->availableGeometry().center());
    window_->setGeometry(place);
}

void TockwellApp::loadFonts() {
    // Roboto comes with the app, so the text looks the same on every system.
    const QDir fonts(assetsFolder_ + QStringLiteral("/fonts"));
    bool loaded = false;
    for (const QString& file : fonts.entryList({QStringLiteral("Roboto-*.ttf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0) {
            errorLog_.report("cannot load the font " + fonts.filePath(file).toStdString());
        } else {
            loaded = true;
        }
    }
    if (!loaded) errorLog_.report("no Roboto font in " + fonts.path().toStdString());
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
}

void TockwellApp::runApp() {
    lumaret::startupMark("app: window prepared");
    qmlEngine_ = std::make_unique<QQmlEngine>();
    lumaret::startupMark("app: QML engine made");
    QQmlComponent component(qmlEngine_.get());
    homeEnvironment_ = std::make_unique<HomeEnvironment>(HomeServices{
        .scheduler = scheduler_,
        .preferences = platformPreferenceStoreProvider(preferences_),
        .audio = *audio_,
        .wakeLock = *wakeLock_,
        .pip = pip_,
        .systemChrome = systemChrome_,
        .errorLog = errorLog_,
    });
    // The module "Tockwell" keeps its files under /qt/qml (its RESOURCE_PREFIX).
    component.loadUrl(QUrl(QStringLiteral("qrc:/qt/qml/Tockwell/Tockwell.qml")));
    // The root item gets its parent before its bindings are completed, so it fills
    // the view from its first frame.
    lumaret::startupMark("app: root component loaded");
    QObject* object = component.beginCreate(qmlEngine_->rootContext());
    lumaret::startupMark("app: root created (bindings pending)");
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        errorLog_.report("the app root cannot be created: " +
                         component.errorString().toStdString());
        delete object;
        return;
    }
    root_.reset(item);
    item->setParentItem(window_->contentItem());
    // The home screen's services and what the command line asks (window mode, preset,
    // start) go in before the root's bindings are completed.
    const char* windowMode = "normal";
    if (options_.windowMode == StartWindowMode::FullScreen) windowMode = "full-screen";
    if (options_.windowMode == StartWindowMode::Compact) windowMode = "compact";
    component.setInitialProperties(
        item, {{QStringLiteral("environment"), QVariant::fromValue(homeEnvironment_.get())},
               {QStringLiteral("startWindowMode"), QString::fromLatin1(windowMode)},
               {QStringLiteral("startPreset"), options_.preset.value_or(QString())},
               {QStringLiteral("startRun"), options_.start}});
    component.completeCreate();
    lumaret::startupMark("app: root completed");
    startRemoteView();
    lumaret::startupMark("app: remote view object made");
}

// ---- The remote view: the object that holds it, on the home screen's state. -------
void TockwellApp::startRemoteView() {
    auto* controller = root_->findChild<HomeController*>();
    if (controller == nullptr || controller->homeState() == nullptr) return;
    auto remote = std::make_unique<remote::RemoteControl>(
        *controller->homeState(), QFileInfo(assetsFolder_).absolutePath(), window_);
    remote->applyCommandLine(options_.remote);
    // The context menu's "Remote view..." switches it on and shows its links.
    if (auto* shortcuts = root_->findChild<ShortcutActions*>()) {
        QObject::connect(shortcuts, &ShortcutActions::remoteViewRequested, remote.get(),
                         &remote::RemoteControl::openPanel);
    }
    remote_ = std::move(remote);
}

}  // namespace tockwell
