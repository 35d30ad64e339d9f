// SPDX-License-Identifier: MIT
#include "controllers/home_controller.h"

#include <QtDebug>
#include <string>

#include "cues/overtime_cue.h"
#include "state/clock_readout.h"
#include "state/phase_colors.h"

namespace tockwell {
namespace {

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

HomeController::HomeController(TockwellHomeState& home, PipService& pip, QObject* parent)
    : QObject(parent), home_(home), pip_(pip) {
    home_.setBuildListener([this] { onStateUpdated(); });
    for (const MinuteField& field : kMinuteFields) {
        home_.textField(field.name).setChangeListener([this] { emit changed(); });
    }
    // The view's first build: the core was started before it was made, so its menu is
    // built now, and picture-in-picture may be known available already.
    if (home_.ready()) home_.buildDropdownMenuIfNeeded();
    followPipStatusOnceAvailable();
}

// No signal may reach QML from a view that is going away; the core lives on until
// the app disposes it.
HomeController::~HomeController() {
    pipStatusSubscription_.reset();
    if (pipSwitcher_) pipSwitcher_->dispose();
    home_.setBuildListener(nullptr);
    for (const MinuteField& field : kMinuteFields) {
        home_.textField(field.name).setChangeListener(nullptr);
    }
}

void HomeController::onStateUpdated() {
    if (home_.ready()) home_.buildDropdownMenuIfNeeded();
    followPipStatusOnceAvailable();
    emit changed();
}

void HomeController::followPipStatusOnceAvailable() {
    // autoPipAvailable comes in a state update of its own; from then on the switcher
    // follows the platform's status by itself.
    if (pipSwitcher_ || !home_.autoPipAvailable()) return;
    pipSwitcher_ = pip_.createController(RunServices::kPipStatusProbe);
    pipStatusSubscription_ = pipSwitcher_->watchStatus([this](PipStatus status) {
        if (status == pipStatus_) return;
        pipStatus_ = status;
        emit changed();
    });
}

bool HomeController::ready() const {
    return home_.ready();
}

QString HomeController::modeName() const {
    const std::string_view name = home_.state().mode.name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QColor HomeController::modeColor() const {
    return QColor::fromRgba(phaseColor(home_.state().mode, home_.state().colorBlindSafe));
}

bool HomeController::overtimeFlash() const {
    return home_.state().overtimeFlash;
}

bool HomeController::colorBlindSafe() const {
    return home_.state().colorBlindSafe;
}

bool HomeController::flashesWindow() const {
    return cues::overtimeCue(home_.state().overtimeFlash, home_.state()).cue ==
           cues::OvertimeCue::FlashWindow;
}

bool HomeController::headerDimmed() const {
    return cues::overtimeCue(home_.state().overtimeFlash, home_.state()).headerDimmed;
}

bool HomeController::idle() const {
    return home_.state().mode == ModeRegister::IDLE;
}

QString HomeController::primaryText() const {
    return toQString(primaryClockText(home_.state()));
}

QString HomeController::secondaryText() const {
    return toQString(secondaryClockText(home_.state()));
}

QString HomeController::primarySpoken() const {
    const QString time = primaryText();
    switch (primaryClockReading(home_.state())) {
        case ClockReading::TalkLength:
            //: The large clock read aloud while idle: %1 the phase, %2 the talk's length (mm:ss).
            return tr("%1, a talk of %2").arg(modeName(), time);
        case ClockReading::TimeLeft:
            //: The large clock read aloud: %1 the phase, %2 the time left in it (mm:ss).
            return tr("%1, %2 left").arg(modeName(), time);
        case ClockReading::TimeGone:
            //: The large clock read aloud: %1 the phase, %2 the time gone in it (mm:ss).
            return tr("%1, %2 elapsed").arg(modeName(), time);
        case ClockReading::TimeOver:
            //: The large clock read aloud in overtime: %1 the phase, %2 the time over (mm:ss).
            return tr("%1, %2 over").arg(modeName(), time);
    }
    return time;
}

bool HomeController::showSecondaryClock() const {
    return home_.state().showSecondaryClock;
}

bool HomeController::remindMe() const {
    return home_.state().remindMe;
}

QString HomeController::reminderText() const {
    //: The reminder's minutes on the bar's button, e.g. "5 min"
    return tr("%n min", "", static_cast<int>(home_.state().profile.reminder));
}

QString HomeController::profileText() const {
    //: Talk and discussion minutes on the bar's button: %1 is e.g. "20+5"
    return tr("%1 min").arg(toQString(home_.state().profile.lengthsText()));
}

QStringList HomeController::dropdownValues() const {
    QStringList values;
    for (const DropdownItem& item : home_.dropdownItems()) values.append(toQString(item.value));
    return values;
}

QString HomeController::activeDropdownValue() const {
    return toQString(home_.activeDropdownValue());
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
        texts.append(toQString(home_.textField(name.toStdString()).text()));
    }
    return texts;
}

QString HomeController::version() const {
    const std::string_view version = home_.version();
    return QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size()));
}

bool HomeController::autoPipAvailable() const {
    return home_.autoPipAvailable();
}

bool HomeController::inPictureInPicture() const {
    return pipSwitcher_ && pipStatus_ == PipStatus::On;
}

void HomeController::onPlayButtonPressed() {
    home_.onPlayButtonPressed();
}

void HomeController::onBellButtonPressed() {
    home_.onBellButtonPressed();
}

void HomeController::onOvertimeFlashPressed() {
    home_.onOvertimeFlashPressed();
}

void HomeController::onColorBlindSafePressed() {
    home_.onColorBlindSafePressed();
}

bool HomeController::onMinutesAdded(int minutes) {
    return home_.onMinutesAdded(minutes);
}

void HomeController::onArrowButtonPressed() {
    home_.onArrowButtonPressed();
}

void HomeController::onSecondaryClockPressed() {
    home_.onSecondaryClockPressed();
}

void HomeController::onDropdownValueChanged(const QString& value) {
    home_.onDropdownValueChanged(value.toStdString());
}

void HomeController::onAnyTextFieldChanged(const QString& fieldName, const QString& text) {
    const std::string name = fieldName.toStdString();
    if (!fieldNames().contains(fieldName)) return;
    // The field's controller holds what the user typed, as an edit of the field would
    // leave it; the handler then decides what the edit does to the profile.
    home_.textField(name).setText(text.toStdString());
    home_.onAnyTextFieldChanged(name, text.toStdString());
}

void HomeController::onSaveButtonPressed() {
    home_.onSaveButtonPressed();
}

void HomeController::onDeleteButtonPressed() {
    home_.onDeleteButtonPressed();
}

void HomeController::onFieldFocusChanged(bool hasFocus) {
    home_.onFieldFocusChanged(hasFocus);
}

}  // namespace tockwell
