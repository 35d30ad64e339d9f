// SPDX-License-Identifier: MIT
#include "main/tockwell_app.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>

#include "home/home_services.h"
#include "main/app_identity.h"
#include "main/desktop_window_manager.h"
#include "main/window_preparation.h"
#include "platform/operating_system.h"
#include "platform/qt/platform_preferences.h"
#include "platform/qt/qt_wake_lock.h"

#if defined(TOCKWELL_HAS_SCREENS)
#include <QtQml/qqmlextensionplugin.h>

#include "screens/qml/home_environment.h"
#include <QFileInfo>

#include "main/shortcut_actions.h"
#include "remote/remote_control.h"
#include "screens/qml/home_controller.h"
// The screens are a static QML module linked into this library: its plugin has to be
// named here so that `import Tockwell` finds its types.
Q_IMPORT_QML_PLUGIN(TockwellPlugin)
#endif

namespace tockwell {
namespace {

#if defined(TOCKWELL_HAS_SCREENS)
// Where the module "Tockwell" keeps its root file: under /qt/qml (Qt 6.5's default,
// or a module that asks for it), else at the resource root (Qt 6.4's default).
QUrl rootUrl() {
    const QString modern = QStringLiteral(":/qt/qml/Tockwell/Tockwell.qml");
    return QUrl(QStringLiteral("qrc") +
                (QFile::exists(modern) ? modern : QStringLiteral(":/Tockwell/Tockwell.qml")));
}
#else
// Builds without the screens (they need the home state library) show what the home
// screen shows before the settings are applied: the dark background.
constexpr char kPlaceholderQml[] = R"(
import QtQuick
Rectangle {
    objectName: "tockwell"
    anchors.fill: parent
    color: "#1f1f1f"
}
)";
#endif

}  // namespace

TockwellApp::TockwellApp(QQuickWindow* window, QString assetsFolder, CommandLineOptions options)
    : QObject(window),
      window_(window),
      assetsFolder_(std::move(assetsFolder)),
      options_(std::move(options)),
      preferences_(scheduler_),
      audio_(assetsFolder_),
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
    loadFonts();
#if defined(TOCKWELL_HAS_SCREENS)
    // The controls' style is fixed before the QML engine loads the first control.
    selectControlsStyle();
#endif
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
    qmlEngine_ = std::make_unique<QQmlEngine>();
    QQmlComponent component(qmlEngine_.get());
#if defined(TOCKWELL_HAS_SCREENS)
    setHomeServices(HomeServices{
        .scheduler = scheduler_,
        .preferences = platformPreferenceStoreProvider(preferences_),
        .audio = audio_,
        .wakeLock = *wakeLock_,
        .pip = pip_,
        .systemChrome = systemChrome_,
        .errorLog = errorLog_,
    });
    component.loadUrl(rootUrl());
#else
    component.setData(kPlaceholderQml, QUrl(QStringLiteral("placeholder:/Tockwell.qml")));
#endif
    // The root item gets its parent before its bindings are completed, so it fills
    // the view from its first frame.
    QObject* object = component.beginCreate(qmlEngine_->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        errorLog_.report("the app root cannot be created: " +
                         component.errorString().toStdString());
        delete object;
        return;
    }
    root_.reset(item);
    item->setParentItem(window_->contentItem());
    // What the command line asks, for the home screen's window modes and start.
    const char* windowMode = "normal";
    if (options_.windowMode == StartWindowMode::FullScreen) windowMode = "full-screen";
    if (options_.windowMode == StartWindowMode::Compact) windowMode = "compact";
    item->setProperty("startWindowMode", QString::fromLatin1(windowMode));
    item->setProperty("startPreset", options_.preset.value_or(QString()));
    item->setProperty("startRun", options_.start);
    component.completeCreate();
    startRemoteView();
}

// ---- The remote view: the object that holds it, on the home screen's state. -------
void TockwellApp::startRemoteView() {
#if defined(TOCKWELL_HAS_SCREENS)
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
#endif
}

}  // namespace tockwell
