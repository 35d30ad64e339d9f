// SPDX-License-Identifier: MIT
#include "test_platform.h"

#include "identity/tockwell_identity.h"
#include "main/command_handlers.h"
#include "platform/settings/language_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QtGlobal>
#include <chrono>

namespace tockwell::testing {

// Builds the objects an app root binds to on top of fake services, lets QML tests drive them, and
// switches the spoken language. TestPlatform makes one ScreenTestServices per makeServices call
// and hands it two callbacks, so a language chosen in the LanguageController travels out to
// useLanguage and the one now spoken can be read back. The first rootProperties call makes the
// object graph; later calls reuse it and only wire the handlers and the window again. Tests push
// input in through the fakes and read back what those, the cue board and the temporary folder then
// hold.
ScreenTestServices::ScreenTestServices(OperatingSystem os,
                                       std::function<void(const QString&)> applyLanguage,
                                       std::function<QString()> spokenLanguage, QObject* parent)
    : QObject(parent),
      os_(os),
      applyLanguage_(std::move(applyLanguage)),
      spokenLanguage_(std::move(spokenLanguage)) {}

// The objects go before the services they were made on, the key actions first.
ScreenTestServices::~ScreenTestServices() {
    language_.reset();
    shortcuts_.reset();
    fleetPanel_.reset();
    // Made on homeState_ with the temporary folder as its data folder, so it goes while both still
    // exist; folder_ is a member and outlives this body.
    programme_.reset();
    windowModes_.reset();
    home_.reset();
    homeState_.reset();
}

// Safe to call again with another frame: the objects and their state carry over. A programme once
// made stays in the map even when a later call passes false.
QVariantMap ScreenTestServices::rootProperties(QQuickItem* frame, bool programme) {
    // home_ stands for the whole group made in this block. The dereferences further down rely on
    // that: if it is set, so are windowModes_, shortcuts_, language_ and fleetPanel_.
    if (!home_) {
        // As the app does: the core started (its settings read) before the screens.
        homeState_ = std::make_unique<TockwellHomeState>(homeServices_);
        homeState_->initState();
        home_ = std::make_unique<HomeController>(*homeState_, pip_);
        windowModes_ = std::make_unique<WindowModeController>(*home_);
        shortcuts_ = std::make_unique<ShortcutActions>(*home_, *windowModes_);
        shortcuts_->setCues(&cueBanner_);
        // The banner is a member held by value, so a delete by the QML engine would hit memory
        // that was never allocated on its own.
        QQmlEngine::setObjectOwnership(&cueBanner_, QQmlEngine::CppOwnership);
        // As the app does: the choice kept in the data folder (a temporary one here),
        // the texts made in C++ told of a switch. The system's language is English.
        const std::filesystem::path folder = folder_.path().toStdU16String();
        // The environment action answers nothing for every variable, so the language settings of
        // the machine running the tests cannot leak in.
        LanguageController::Actions actions{
            .save =
                [folder](const std::optional<std::string>& language) {
                    return writeChosenLanguage(folder, language);
                },
            .apply =
                [this](const LanguageDecision& decision) {
                    // Calling an empty std::function throws, hence the check.
                    if (applyLanguage_) applyLanguage_(QString::fromStdString(decision.language));
                },
            .environment = [](const char*) { return std::optional<std::string>(); },
        };
        // Read once, when the root is first made: after useLanguage("de") the controller starts
        // from "de", while without a callback it starts from "en".
        const std::string spoken = spokenLanguage_ ? spokenLanguage_().toStdString() : "en";
        language_ = std::make_unique<LanguageController>(
            LanguageDecision{spoken, LanguageSource::Default}, std::nullopt, std::move(actions));
        // One signal connected to another: a language switch makes home_ emit its own changed, so
        // bindings that read its texts evaluate again.
        QObject::connect(language_.get(), &LanguageController::changed, home_.get(),
                         &HomeController::changed);
        // The fleet's panel as the app makes it, its joins recorded instead of made.
        fleetPanel_ = std::make_unique<FleetPanelController>(
            std::filesystem::path(fleetChoiceFile().toStdString()));
        fleetPanel_->setActions(
            [this](const fleet::FleetJoin& join) {
                fleetJoins_.append(QString::fromStdString(fleet::fleetAddressText(join.address)));
                return QString();
            },
            [this] { ++fleetLeaves_; });
        // The casts give the braced list a single element type. Each object belongs to a
        // unique_ptr, so a delete by the QML engine would be followed by a second one here.
        for (QObject* object :
             {static_cast<QObject*>(home_.get()), static_cast<QObject*>(windowModes_.get()),
              static_cast<QObject*>(shortcuts_.get()), static_cast<QObject*>(language_.get()),
              static_cast<QObject*>(fleetPanel_.get())}) {
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        }
    }
    // Kept apart from the block above so that a later call can still add the programme to a home
    // screen made without one.
    if (programme && !programme_) {
        ProgrammeController::Options options;
        options.dataFolder = folder_.path();
        programme_ = std::make_unique<ProgrammeController>(*homeState_, options);
        QQmlEngine::setObjectOwnership(programme_.get(), QQmlEngine::CppOwnership);
    }
    // Repeated on each call because programme_ may have been made since the last one; until then
    // its pointer is null.
    wireCommandHandlers(commands_, CommandTargets{
                                       .home = *home_,
                                       .windowModes = *windowModes_,
                                       .shortcuts = *shortcuts_,
                                       .cueBoard = &cueBoard_,
                                       .programme = programme_.get(),
                                       .fleetPanel = fleetPanel_.get(),
                                   });
    // An item that is not in a window yet also gives null here, just as a missing frame does.
    windowModes_->setWindow(frame != nullptr ? frame->window() : nullptr);
    QVariantMap properties{{QStringLiteral("home"), QVariant::fromValue(home_.get())},
                           {QStringLiteral("windowModes"), QVariant::fromValue(windowModes_.get())},
                           {QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts_.get())},
                           {QStringLiteral("language"), QVariant::fromValue(language_.get())},
                           {QStringLiteral("fleetPanel"), QVariant::fromValue(fleetPanel_.get())}};
    // Without a programme the key is left out, not set to a null pointer.
    if (programme_)
        properties.insert(QStringLiteral("programme"), QVariant::fromValue(programme_.get()));
    return properties;
}

// Gives only the path, whether or not the file exists; the fleet panel is made with the same one.
QString ScreenTestServices::fleetChoiceFile() const {
    return folder_.filePath(QStringLiteral("fleet.json"));
}

// Replaces an earlier file of the same name and returns an empty path if it cannot be opened. The
// QFile closes as the function returns, so the text is flushed before the caller uses the path.
QString ScreenTestServices::writeSchedule(const QString& name, const QString& text) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(text.toUtf8());
    return path;
}

// The handlers are wired in rootProperties, so that has to be called first.
void ScreenTestServices::sendCard(const QString& text) {
    commands::CommandRequest request;
    request.command = commands::Command::ShowCard;
    request.text = text.toStdString();
    commands_.dispatch(request, commands::Sender::ControlLink);
}

QString ScreenTestServices::cardStatus() const {
    switch (cueBoard_.card().status) {
        case cues::CardStatus::Showing:
            return QStringLiteral("showing");
        case cues::CardStatus::Seen:
            return QStringLiteral("seen");
        case cues::CardStatus::None:
            break;
    }
    return QStringLiteral("none");
}

void ScreenTestServices::advance(int milliseconds) {
    scheduler_.advance(std::chrono::milliseconds(milliseconds));
}

// The value is read when the app asks, not when the posted answer arrives, so a change in between
// does not alter an answer already under way.
void ScreenTestServices::setPipAvailable(bool available) {
    pip_.setAvailable(available);
}

// Any word other than "on" and "off" counts as not available, a misspelt one included.
void ScreenTestServices::reportPipStatus(const QString& status) {
    PipStatus value = PipStatus::NotAvailable;
    if (status == QLatin1String("on")) value = PipStatus::On;
    if (status == QLatin1String("off")) value = PipStatus::Off;
    pip_.reportStatus(value);
}

// Goes straight into the stored values and does not touch the list of writes. Call it before
// rootProperties, which reads the settings as it starts the core.
void ScreenTestServices::storeBool(const QString& key, bool value) {
    preferences_.store->values[key.toStdString()] = value;
}

QString ScreenTestServices::keptLanguage() const {
    return QString::fromStdString(
        readChosenLanguage(folder_.path().toStdU16String()).value_or(std::string()));
}

QStringList ScreenTestServices::writtenKeys() const {
    QStringList keys;
    for (const auto& [key, value] : preferences_.store->writes) {
        keys.append(QString::fromStdString(key));
    }
    return keys;
}

ScreenTestServices* TestPlatform::makeServices(bool android) {
    services_.push_back(new ScreenTestServices(
        android ? OperatingSystem::Android : OperatingSystem::Linux,
        [this](const QString& language) { useLanguage(language); }, [this] { return language(); },
        this));
    QQmlEngine::setObjectOwnership(services_.back(), QQmlEngine::CppOwnership);
    return services_.back();
}

// A test that never called makeServices gets Linux services here.
ScreenTestServices* TestPlatform::latest() {
    if (services_.empty()) makeServices();
    return services_.back();
}

QString TestPlatform::version() {
    return QString::fromUtf8(identity::kVersion);
}

void TestPlatform::useLanguage(const QString& language) {
    // Under the catalogue: installed first, asked last.
    if (fixture_) QCoreApplication::removeTranslator(fixture_.get());
    // The old fixture is destroyed by this assignment, after it was taken out of the application.
    fixture_ = std::make_unique<FixtureTranslator>(language);
    QCoreApplication::installTranslator(fixture_.get());
    translations_.use(language, QLocale(language));
    // Comes last, since the bindings evaluated here must already find both the fixture and the
    // catalogue. There is no engine until setEngine is called.
    if (engine_ != nullptr) engine_->retranslate();
}

QString TestPlatform::screenshotFolder() const {
    return qEnvironmentVariable("TOCKWELL_SCREENSHOTS");
}

}  // namespace tockwell::testing
