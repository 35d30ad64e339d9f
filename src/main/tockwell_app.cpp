// SPDX-License-Identifier: MIT
#include "main/tockwell_app.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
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
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include "controllers/controls_style.h"
#include "controllers/door_sign_controller.h"
#include "controllers/home_controller.h"
#include "controllers/language_controller.h"
#include "controllers/programme_controller.h"
#include "controllers/shortcut_actions.h"
#include "controllers/window_mode_controller.h"
#include "cues/cue_board.h"
#include "cues/qt/cue_banner_model.h"
#include "identity/tockwell_identity.h"
#include "main/app_audio.h"
#include "main/app_identity.h"
#include "main/app_language.h"
#include "main/card_frame_log.h"
#include "main/command_handlers.h"
#include "main/desktop_window_manager.h"
#include "main/roboto_fonts.h"
#include "main/window_preparation.h"
#include "platform/operating_system.h"
#include "platform/qt/app_translations.h"
#include "platform/qt/platform_preferences.h"
#include "platform/settings/language_file.h"
#include "platform/settings_directory.h"
#include "programme/talk.h"
#include "remote/page_language.h"
#include "remote/remote_control.h"
#if TOCKWELL_FLEET_AVAILABLE
#include "fleet/qt/room_fleet.h"
#endif
#include "controllers/fleet_panel_controller.h"
#include "controllers/fleet_status.h"
#include "fleet/fleet_choice.h"
#include "startup_trace.h"
#include "state/typeface.h"
#include "timer/home_services.h"

// The screens are a static QML module linked into this library: its plugin has to be
// named here so that `import Tockwell` finds its types.
Q_IMPORT_QML_PLUGIN(TockwellPlugin)

namespace tockwell {

namespace {

remote::RemoteSignTalk remoteSignTalk(const programme::DoorSignTalk& talk) {
    return {
        .time = talk.time,
        .title = talk.title,
        .speakers = talk.speakers,
        .status = talk.status,
        .mark = signMarkName(talk.mark).toStdString(),
        .markText = talk.markText,
        .start = talk.start.time_since_epoch().count(),
        .utcOffset = talk.utcOffset.count(),
        .showsDay = talk.showsDay,
        .withYear = talk.withYear,
        .statusKind = signStatusName(talk.statusKind.kind).toStdString(),
        .left = talk.statusKind.left.count(),
    };
}

// The door sign in the remote pages' words.
remote::RemoteSign remoteSign(const programme::DoorSign& sign) {
    remote::RemoteSign shown;
    shown.room = sign.room;
    shown.localTime = sign.localTime;
    shown.minute = sign.localMinute.time_since_epoch().count();
    shown.utcOffset = sign.localUtcOffset.count();
    shown.notice = sign.notice;
    shown.nowHeading = sign.nowHeading;
    shown.nextHeading = sign.nextHeading;
    if (sign.now) shown.now = remoteSignTalk(*sign.now);
    for (const programme::DoorSignTalk& talk : sign.next)
        shown.next.push_back(remoteSignTalk(talk));
    return shown;
}

}  // namespace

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

// The root item goes first, then the QML engine, then the objects it bound to, then
// the timer core (disposed: no tick, bell or wake lock outlives the app), the services
// last.
TockwellApp::~TockwellApp() {
    fleet_.reset();   // it uses the home state and the commands, and says goodbye
    remote_.reset();  // the remote view uses the home state
    root_.reset();
    qmlEngine_.reset();
    doorSign_.reset();   // it follows the programme
    fleetPanel_.reset();
    fleetStatus_.reset();
    languageChoice_.reset();
    programme_.reset();  // it listens to the home state
    shortcuts_.reset();
    cardFrameLog_.reset();
    cueBanner_.reset();
    cueBoard_.reset();
    windowModes_.reset();
    home_.reset();
    if (homeState_) homeState_->dispose();
    homeState_.reset();
}

void TockwellApp::start() {
    // The language goes first: every text, the formats and the layout's direction follow it.
    const SettingsDirectory dataFolder = locatePlatformSettingsDirectory();
    language_ = startAppLanguage(translations_, options_.language,
                                 dataFolder.status == SettingsDirectory::Status::Found
                                     ? std::optional<std::filesystem::path>(dataFolder.path)
                                     : std::nullopt);
    lumaret::startupMark("app: language installed");
    applyAppIdentity(*window_);
    placeOnChosenScreen();
    // The sign has nothing to point at: the pointer stays hidden over it for good.
    if (options_.sign) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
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
    // Roboto, the system's or the app's own copy, so the text looks the same everywhere.
    const QStringList files =
        robotoFontFiles(assetsFolder_ + QStringLiteral("/fonts"),
                        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    bool loaded = false;
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            errorLog_.report("cannot load the font " + file.toStdString());
        } else {
            loaded = true;
        }
    }
    if (!loaded) {
        errorLog_.report("no Roboto font, neither the system's nor in " +
                         assetsFolder_.toStdString() + "/fonts");
    }
    QGuiApplication::setFont(QFont(QString::fromLatin1(typeface::kFontFamily)));
}

void TockwellApp::runApp() {
    lumaret::startupMark("app: window prepared");
    qmlEngine_ = std::make_unique<QQmlEngine>();
    lumaret::startupMark("app: QML engine made");
    QQmlComponent component(qmlEngine_.get());
    makeAppObjects();
    // The module "Tockwell" keeps its files under /qt/qml (its RESOURCE_PREFIX). The
    // sign for the door is a root of its own: it has none of the timer's screens.
    component.loadUrl(QUrl(options_.sign
                               ? QStringLiteral("qrc:/qt/qml/Tockwell/TockwellDoorSign.qml")
                               : QStringLiteral("qrc:/qt/qml/Tockwell/Tockwell.qml")));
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
    // The objects the screens bind to go in before the root's bindings are completed;
    // the home state is started already, so the first frame shows its settings.
    if (options_.sign) {
        component.setInitialProperties(
            item, {{QStringLiteral("sign"), QVariant::fromValue(doorSign_.get())},
                   {QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts_.get())}});
    } else {
        component.setInitialProperties(
            item, {{QStringLiteral("home"), QVariant::fromValue(home_.get())},
                   {QStringLiteral("windowModes"), QVariant::fromValue(windowModes_.get())},
                   {QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts_.get())},
                   {QStringLiteral("programme"), QVariant::fromValue(programme_.get())},
                   {QStringLiteral("fleet"), QVariant::fromValue(fleetStatus_.get())},
                   {QStringLiteral("language"), QVariant::fromValue(languageChoice_.get())},
                   {QStringLiteral("fleetPanel"), QVariant::fromValue(fleetPanel_.get())}});
    }
    component.completeCreate();
    lumaret::startupMark("app: root completed");
    openSchedule();
    // The remote view switched on from the command line serves a started home state.
    remote_->applyCommandLine(options_.remote);
}

// The schedule of the command line opens after the stored settings and the start
// options are applied: its first talk's profile must win over the stored selection,
// not be replaced by it.
void TockwellApp::openSchedule() {
    if (options_.schedule) programme_->open(*options_.schedule);
}

// The home state on the platform services, started (its settings read) before anything
// else is made; the home controller onto it, the window modes on the window and the
// home state's settings, the key actions on both, and the remote view on the home
// state; what the command line asks goes to the window modes and the key actions.
void TockwellApp::makeAppObjects() {
    homeServices_ = std::make_unique<HomeServices>(HomeServices{
        .scheduler = scheduler_,
        .preferences = platformPreferenceStoreProvider(preferences_),
        .audio = *audio_,
        .wakeLock = *wakeLock_,
        .pip = pip_,
        .systemChrome = systemChrome_,
        .errorLog = errorLog_,
    });
    homeState_ = std::make_unique<TockwellHomeState>(*homeServices_);
    homeState_->initState();
    home_ = std::make_unique<HomeController>(*homeState_, pip_);
    windowModes_ = std::make_unique<WindowModeController>(*home_);
    windowModes_->setWindow(window_);
    windowModes_->setStartMode(options_.windowMode);
    shortcuts_ = std::make_unique<ShortcutActions>(*home_, *windowModes_);
    shortcuts_->setStart(options_.preset.value_or(QString()), options_.start, options_.flash);
    cueBoard_ = std::make_unique<cues::CueBoard>(cues::localTimeOfDay);
    cueBanner_ = std::make_unique<cues::CueBannerModel>(*cueBoard_);
    shortcuts_->setCues(cueBanner_.get());
    cardFrameLog_ = CardFrameLog::fromEnvironment(*cueBoard_, window_);
    // The session logs and the schedules' cache go beside the settings.
    const SettingsDirectory dataFolder = locatePlatformSettingsDirectory();
    programme_ = std::make_unique<ProgrammeController>(
        *homeState_, ProgrammeController::Options{
                         .dataFolder = QString::fromStdU16String(dataFolder.path.u16string()),
                         .room = options_.room,
                         .day = options_.day,
                         .scheduleRefresh = std::chrono::minutes(options_.scheduleRefreshMinutes),
                     });
    // A kiosk's sign runs no talk: it follows the schedule by the clock. The room's own
    // sign (the remote page) follows the room's run.
    doorSign_ = std::make_unique<DoorSignController>(*programme_, *home_, options_.sign);
    // The sign marks the talks the schedule's new versions moved or cancelled.
    doorSign_->setChangesSource(
        [programme = programme_.get()] { return programme->appliedChanges(); });
    // The fleet's panel and status line exist from the start (nothing of the fleet runs
    // until the room joins one); the kiosk's sign is no room and has neither.
    if (!options_.sign) {
        std::filesystem::path choiceFile;
        if (dataFolder.status == SettingsDirectory::Status::Found) {
            choiceFile = dataFolder.path / fleet::kFleetChoiceFileName;
        }
        fleetPanel_ = std::make_unique<FleetPanelController>(choiceFile);
        fleetStatus_ = std::make_unique<FleetStatus>();
    }
    wireCommandHandlers(commands_, CommandTargets{
                                       .home = *home_,
                                       .windowModes = *windowModes_,
                                       .shortcuts = *shortcuts_,
                                       .cueBoard = cueBoard_.get(),
                                       .programme = programme_.get(),
                                       .fleetPanel = fleetPanel_.get(),
                                   });
    makeLanguageChoice(dataFolder.status == SettingsDirectory::Status::Found
                           ? std::optional<std::filesystem::path>(dataFolder.path)
                           : std::nullopt);
    // The app owns these; QML only binds to them.
    for (QObject* object :
         {static_cast<QObject*>(home_.get()), static_cast<QObject*>(languageChoice_.get()),
          static_cast<QObject*>(windowModes_.get()), static_cast<QObject*>(shortcuts_.get()),
          static_cast<QObject*>(cueBanner_.get()), static_cast<QObject*>(programme_.get()),
          static_cast<QObject*>(doorSign_.get()), static_cast<QObject*>(fleetPanel_.get()),
          static_cast<QObject*>(fleetStatus_.get())}) {
        if (object != nullptr) QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }

    remote_ = std::make_unique<remote::RemoteControl>(
        *homeState_, commands_, QFileInfo(assetsFolder_).absolutePath(), window_, cueBoard_.get());
    // The pages' own words in each browser's language: a catalogue per language, made
    // when a page in it is first asked for.
    remote_->setPageTexts(
        [catalogues =
             std::make_shared<std::map<std::string, std::unique_ptr<TranslationCatalogue>>>()](
            const std::string& language, const char* text) {
            auto& catalogue = (*catalogues)[language];
            if (!catalogue)
                catalogue =
                    std::make_unique<TranslationCatalogue>(QString::fromStdString(language));
            return catalogue->translate(remote::kPageTextContext, text).toStdString();
        });
    // The pages show the programme's current and next talk.
    ProgrammeController* const programme = programme_.get();
    const auto describeProgramme = [programme](remote::RemoteSnapshot& snapshot) {
        if (!programme->loaded()) return;
        snapshot.room = programme->room().toStdString();
        snapshot.talk = programme->currentTitle().toStdString();
        snapshot.nextTalk = programme->remoteNextText().toStdString();
        if (const auto standing = programme->standing()) {
            snapshot.standing = standing->text;
            snapshot.standingSeconds = standing->seconds;
        }
        snapshot.scheduleNotice = programme->remoteChangeNotice().toStdString();
        // The talks with their guid and slot, for a conference's board.
        const auto details = [](const tockwell::programme::Talk* talk) {
            std::optional<fleet::RoomTalk> details;
            if (talk == nullptr) return details;
            std::string speakers;
            for (const std::string& speaker : talk->speakers) {
                speakers += (speakers.empty() ? "" : ", ") + speaker;
            }
            details = fleet::RoomTalk{talk->guid, talk->title, speakers,
                                      talk->start.time_since_epoch().count(),
                                      talk->end().time_since_epoch().count()};
            return details;
        };
        snapshot.currentTalk = details(programme->currentTalk());
        snapshot.comingTalk = details(programme->nextTalk());
    };
    // The remote view's pages also show the sign for the door; the fleet's board does not.
    remote_->setProgramme(
        [describeProgramme, doorSign = doorSign_.get()](remote::RemoteSnapshot& snapshot) {
            doorSign->update();
            snapshot.sign = remoteSign(doorSign->sign());
            describeProgramme(snapshot);
        });
    QObject::connect(programme_.get(), &ProgrammeController::appliedChangesChanged, remote_.get(),
                     &remote::RemoteControl::programmeChanged);
    describeProgramme_ = describeProgramme;
    makeFleet();
    // The context menu's "Remote view..." switches it on and shows its links.
    commands_.setHandler(commands::Command::RemoteView,
                         [remote = remote_.get()](const commands::CommandRequest&) {
                             remote->openPanel();
                             return commands::Refusal::None;
                         });
    lumaret::startupMark("app: objects made and wired");
}

// The drawer's language choice: kept in the data folder's language file, spoken at once.
// After a switch every qsTr binding is evaluated again (the engine's retranslate), and the
// objects whose texts are made in C++ say that their texts changed.
void TockwellApp::makeLanguageChoice(const std::optional<std::filesystem::path>& dataFolder) {
    std::optional<std::string> chosen;
    if (dataFolder) chosen = readChosenLanguage(*dataFolder);
    LanguageController::Actions actions{
        .save =
            [dataFolder](const std::optional<std::string>& language) -> std::optional<std::string> {
            if (!dataFolder) {
                return QCoreApplication::translate("LanguageController",
                                                   "this system gives the app no data folder")
                    .toStdString();
            }
            return writeChosenLanguage(*dataFolder, language);
        },
        .apply =
            [this](const LanguageDecision& decision) {
                translations_.use(QString::fromStdString(decision.language),
                                  formatsLocale(decision));
                language_ = decision;
                if (qmlEngine_) qmlEngine_->retranslate();
            },
        .environment = languageEnvironmentValue,
    };
    languageChoice_ =
        std::make_unique<LanguageController>(language_, std::move(chosen), std::move(actions));
    LanguageController* const language = languageChoice_.get();
    using Changed = void (LanguageController::*)();
    const Changed changed = &LanguageController::changed;
    QObject::connect(language, changed, home_.get(), &HomeController::changed);
    QObject::connect(language, changed, programme_.get(), &ProgrammeController::changed);
    QObject::connect(language, changed, programme_.get(), &ProgrammeController::statusChanged);
    QObject::connect(language, changed, programme_.get(), &ProgrammeController::problemChanged);
    QObject::connect(language, changed, doorSign_.get(), &DoorSignController::changed);
}

// The command line's fleet wins over the remembered one; with neither, nothing of the
// fleet runs.
void TockwellApp::makeFleet() {
    if (!fleetPanel_) {
        if (options_.fleet.address) joinFleet(options_.fleet);
        return;
    }
    fleetPanel_->setActions(
        [this](const fleet::FleetJoin& join) { return joinFleet(fleet::fleetOptionsOf(join)); },
        [this] { leaveFleet(); });
    if (options_.fleet.address) {
        const QString refusal = joinFleet(options_.fleet);
        fleetPanel_->setStart(fleet::fleetChoiceOf(options_.fleet), refusal.isEmpty());
        if (!refusal.isEmpty()) fleetPanel_->setStartProblem(refusal);
        return;
    }
    const SettingsDirectory folder = locatePlatformSettingsDirectory();
    if (folder.status != SettingsDirectory::Status::Found) return;
    const fleet::FleetChoiceRead read =
        fleet::readFleetChoice(folder.path / fleet::kFleetChoiceFileName);
    if (!read.problem.empty()) std::fprintf(stderr, "fleet: %s\n", read.problem.c_str());
    if (!read.choice) return;
    fleetPanel_->setStart(*read.choice, false);
    if (!read.choice->joined) return;
    // The remembered fleet is checked again: its files may have changed since.
    const fleet::FleetFormCheck check = fleet::checkFleetForm(*read.choice);
    QString refusal = check.join ? joinFleet(fleet::fleetOptionsOf(*check.join))
                                 : FleetPanelController::problemText(check);
    if (refusal.isEmpty()) {
        fleetPanel_->setStart(*read.choice, true);
        return;
    }
    std::fprintf(stderr, "fleet: the remembered fleet is not joined: %s\n", qPrintable(refusal));
    fleetPanel_->setStartProblem(refusal);
}

QString TockwellApp::joinFleet(const fleet::FleetOptions& options) {
#if TOCKWELL_FLEET_AVAILABLE
    leaveFleet();
    // The room's name: the one given, else the programme's room, else the machine's.
    QString room = options.room;
    if (room.isEmpty()) room = options_.room.value_or(programme_->room());
    if (room.isEmpty()) room = QSysInfo::machineHostName();
    auto fleet = std::make_unique<fleet::RoomFleet>(*homeState_, commands_, cueBoard_.get(),
                                                    options, room, describeProgramme_);
    if (fleetStatus_) {
        const auto showStatus = [status = fleetStatus_.get(), fleet = fleet.get()] {
            const QString text = fleet->statusText();
            status->setText(text == QLatin1String("fleet: connected") ? QString() : text);
        };
        showStatus();
        QObject::connect(fleet.get(), &fleet::RoomFleet::statusChanged, fleetStatus_.get(),
                         showStatus);
    }
    fleet_ = std::move(fleet);
    return {};
#else
    (void)options;
    std::fprintf(stderr, "fleet: not available in this build\n");
    return FleetPanelController::tr("This build has no conference fleet (no MQTT library).");
#endif
}

void TockwellApp::leaveFleet() {
    fleet_.reset();  // says goodbye to the broker
    if (fleetStatus_) fleetStatus_->setText(QString());
}

}  // namespace tockwell
