// SPDX-License-Identifier: MIT
#include "controllers/home_controller.h"

#include <QtDebug>
#include <chrono>
#include <string>

#include "cues/overtime_cue.h"
#include "state/clock_readout.h"
#include "state/phase_colors.h"

namespace tockwell {
namespace {

// The switcher probes the picture-in-picture status this often (milliseconds).
constexpr std::chrono::milliseconds kPipStatusProbe{10};

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

HomeController::HomeController(const HomeServices& services, QObject* parent)
    : QObject(parent), services_(services), home_(std::make_unique<TockwellHomeState>(services_)) {
    home_->setBuildListener([this] { onStateUpdated(); });
    for (auto& [name, field] : home_->textFields) {
        field.setChangeListener([this] { emit changed(); });
    }
}

HomeController::~HomeController() {
    detach();
}

void HomeController::attach() {
    if (attached_) return;
    attached_ = true;
    home_->initState();
    home_->setMounted(true);
}

void HomeController::detach() {
    if (!attached_ || detached_) return;
    detached_ = true;
    pipStatusSubscription_.reset();
    if (pipSwitcher_) pipSwitcher_->dispose();
    // No signal may reach QML from a screen that is going away.
    home_->setBuildListener(nullptr);
    for (auto& [name, field] : home_->textFields) field.setChangeListener(nullptr);
    home_->setMounted(false);
    home_->dispose();
}

void HomeController::onStateUpdated() {
    if (home_->ready) home_->buildDropdownMenuIfNeeded();
    followPipStatusOnceAvailable();
    emit changed();
}

void HomeController::followPipStatusOnceAvailable() {
    // autoPipAvailable is set outside a state update, so it is noticed at the next
    // rebuild; from then on the switcher follows the platform's status by itself.
    if (pipSwitcher_ || !home_->autoPipAvailable) return;
    pipSwitcher_ = services_.pip.createController(kPipStatusProbe);
    pipStatusSubscription_ = pipSwitcher_->watchStatus([this](PipStatus status) {
        if (status == pipStatus_) return;
        pipStatus_ = status;
        emit changed();
    });
}

bool HomeController::ready() const {
    return home_ && home_->ready;
}

QString HomeController::modeName() const {
    if (!home_) return {};
    const std::string_view name = home_->state.mode.name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QColor HomeController::modeColor() const {
    return QColor::fromRgba(home_ ? phaseColor(home_->state.mode, home_->state.colorBlindSafe)
                                  : ModeRegister::IDLE.color);
}

bool HomeController::overtimeFlash() const {
    return home_ && home_->state.overtimeFlash;
}

bool HomeController::colorBlindSafe() const {
    return home_ && home_->state.colorBlindSafe;
}

bool HomeController::flashesWindow() const {
    return home_ && cues::overtimeCue(home_->state.overtimeFlash, home_->state).cue ==
                        cues::OvertimeCue::FlashWindow;
}

bool HomeController::headerDimmed() const {
    return home_ && cues::overtimeCue(home_->state.overtimeFlash, home_->state).headerDimmed;
}

bool HomeController::idle() const {
    return home_ && home_->state.mode == ModeRegister::IDLE;
}

QString HomeController::primaryText() const {
    return home_ ? toQString(primaryClockText(home_->state)) : QString();
}

QString HomeController::secondaryText() const {
    return home_ ? toQString(secondaryClockText(home_->state)) : QString();
}

bool HomeController::showSecondaryClock() const {
    return home_ && home_->state.showSecondaryClock;
}

bool HomeController::remindMe() const {
    return home_ && home_->state.remindMe;
}

QString HomeController::reminderText() const {
    if (!home_) return {};
    return toQString(std::to_string(home_->state.profile.reminder) + " min");
}

QString HomeController::profileText() const {
    if (!home_) return {};
    return toQString(home_->state.profile.lengthsText() + " min");
}

QStringList HomeController::dropdownValues() const {
    QStringList values;
    if (!home_) return values;
    for (const DropdownItem& item : home_->dropdownItems) values.append(toQString(item.value));
    return values;
}

QString HomeController::activeDropdownValue() const {
    return home_ ? toQString(home_->activeDropdownValue) : QString();
}

QStringList HomeController::fieldNames() const {
    QStringList names;
    for (const MinuteField& field : kMinuteFields) {
        names.append(
            QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())));
    }
    return names;
}

QStringList HomeController::fieldTexts() const {
    QStringList texts;
    for (const QString& name : fieldNames()) {
        texts.append(home_ ? toQString(home_->textField(name.toStdString()).text()) : QString());
    }
    return texts;
}

QString HomeController::version() const {
    return home_ ? toQString(home_->version) : QString();
}

bool HomeController::autoPipAvailable() const {
    return home_ && home_->autoPipAvailable;
}

bool HomeController::inPictureInPicture() const {
    return pipSwitcher_ && pipStatus_ == PipStatus::On;
}

void HomeController::onPlayButtonPressed() {
    if (home_) home_->onPlayButtonPressed();
}

void HomeController::onBellButtonPressed() {
    if (home_) home_->onBellButtonPressed();
}

void HomeController::onOvertimeFlashPressed() {
    if (home_) home_->onOvertimeFlashPressed();
}

void HomeController::onColorBlindSafePressed() {
    if (home_) home_->onColorBlindSafePressed();
}

bool HomeController::onMinutesAdded(int minutes) {
    return home_ && home_->onMinutesAdded(minutes);
}

void HomeController::onArrowButtonPressed() {
    if (home_) home_->onArrowButtonPressed();
}

void HomeController::onSecondaryClockPressed() {
    if (home_) home_->onSecondaryClockPressed();
}

void HomeController::onDropdownValueChanged(const QString& value) {
    if (home_) home_->onDropdownValueChanged(value.toStdString());
}

void HomeController::onAnyTextFieldChanged(const QString& fieldName, const QString& text) {
    if (!home_) return;
    const std::string name = fieldName.toStdString();
    if (!fieldNames().contains(fieldName)) return;
    // The field's controller holds what the user typed, as an edit of the field would
    // leave it; the handler then decides what the edit does to the profile.
    home_->textField(name).setText(text.toStdString());
    home_->onAnyTextFieldChanged(name, text.toStdString());
}

void HomeController::onSaveButtonPressed() {
    if (home_) home_->onSaveButtonPressed();
}

void HomeController::onDeleteButtonPressed() {
    if (home_) home_->onDeleteButtonPressed();
}

void HomeController::onFieldFocusChanged(bool hasFocus) {
    if (home_) home_->onFieldFocusChanged(hasFocus);
}

}  // namespace tockwell
