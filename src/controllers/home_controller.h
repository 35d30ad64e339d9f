// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/completion.h"
#include "platform/pip.h"
#include "timer/home_services.h"
#include "timer/tockwell_home_state.h"

namespace tockwell {

// Shows the timer core (TockwellHomeState) to the screens. Whoever makes the app root
// (the app, the screen tests) makes the core, starts it, then makes this view onto it
// and hands the view to the root; the core outlives the view. It turns every state
// update into one changed() signal and forwards the screen's handlers. It keeps no data of its own
// beyond the picture-in-picture status that the switcher follows without state updates.
class HomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the home controller and hands it to the root")

    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString modeName READ modeName NOTIFY changed)
    Q_PROPERTY(QColor modeColor READ modeColor NOTIFY changed)
    // Whether the mode is "Idle": the start button starts a run, the drawer may open.
    Q_PROPERTY(bool idle READ idle NOTIFY changed)
    Q_PROPERTY(QString primaryText READ primaryText NOTIFY changed)
    Q_PROPERTY(QString secondaryText READ secondaryText NOTIFY changed)
    // The large clock as a screen reader says it: the phase, the time and what it means
    // ("Talk, 12:34 left").
    Q_PROPERTY(QString primarySpoken READ primarySpoken NOTIFY changed)
    Q_PROPERTY(bool showSecondaryClock READ showSecondaryClock NOTIFY changed)
    Q_PROPERTY(bool remindMe READ remindMe NOTIFY changed)
    // "5 min": the active profile's reminder point.
    Q_PROPERTY(QString reminderText READ reminderText NOTIFY changed)
    // "20+5 min": the active profile's talk and discussion lengths.
    Q_PROPERTY(QString profileText READ profileText NOTIFY changed)
    Q_PROPERTY(QList<QString> dropdownValues READ dropdownValues NOTIFY changed)
    Q_PROPERTY(QString activeDropdownValue READ activeDropdownValue NOTIFY changed)
    // The drawer's minute fields: their names (also their labels) and texts, in order.
    Q_PROPERTY(QList<QString> fieldNames READ fieldNames CONSTANT)
    Q_PROPERTY(QList<QString> fieldTexts READ fieldTexts NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(bool autoPipAvailable READ autoPipAvailable NOTIFY changed)
    // The platform reports the app in a picture-in-picture window.
    Q_PROPERTY(bool inPictureInPicture READ inPictureInPicture NOTIFY changed)
    // The two switches: the overtime flash, and the colour-blind safe palette (which
    // modeColor already follows).
    Q_PROPERTY(bool overtimeFlash READ overtimeFlash NOTIFY changed)
    Q_PROPERTY(bool colorBlindSafe READ colorBlindSafe NOTIFY changed)
    // With the overtime flash on, in the first seconds of Overtime: the window flashes
    // once in each of them (a new second is a new primaryText).
    Q_PROPERTY(bool flashesWindow READ flashesWindow NOTIFY changed)
    // With the overtime flash on, after those seconds: the header is dimmed every other
    // second, a slow pulse for as long as Overtime lasts.
    Q_PROPERTY(bool headerDimmed READ headerDimmed NOTIFY changed)

public:
    // `home` and `pip` (the platform's picture-in-picture, for the switcher) must
    // outlive the controller.
    HomeController(TockwellHomeState& home, PipService& pip, QObject* parent = nullptr);
    ~HomeController() override;

    // The home state behind the screen, for the features that act through its handlers
    // (the remote view, the window modes' settings).
    TockwellHomeState& homeState() const { return home_; }

    bool ready() const;
    QString modeName() const;
    QColor modeColor() const;
    bool idle() const;
    QString primaryText() const;
    QString secondaryText() const;
    QString primarySpoken() const;
    bool showSecondaryClock() const;
    bool remindMe() const;
    QString reminderText() const;
    QString profileText() const;
    QStringList dropdownValues() const;
    QString activeDropdownValue() const;
    QStringList fieldNames() const;
    QStringList fieldTexts() const;
    QString version() const;
    bool autoPipAvailable() const;
    bool inPictureInPicture() const;
    bool overtimeFlash() const;
    bool colorBlindSafe() const;
    bool flashesWindow() const;
    bool headerDimmed() const;
    Q_INVOKABLE void onPlayButtonPressed();
    Q_INVOKABLE void onBellButtonPressed();
    Q_INVOKABLE void onArrowButtonPressed();
    Q_INVOKABLE void onSecondaryClockPressed();
    Q_INVOKABLE void onDropdownValueChanged(const QString& value);
    // The user changed a minute field to `text` (already filtered to digits).
    Q_INVOKABLE void onAnyTextFieldChanged(const QString& fieldName, const QString& text);
    Q_INVOKABLE void onSaveButtonPressed();
    Q_INVOKABLE void onDeleteButtonPressed();
    Q_INVOKABLE void onFieldFocusChanged(bool hasFocus);
    Q_INVOKABLE void onOvertimeFlashPressed();
    Q_INVOKABLE void onColorBlindSafePressed();
    // Time added (positive) or taken (negative) during a run; false while idle or when
    // nothing can be taken.
    Q_INVOKABLE bool onMinutesAdded(int minutes);

signals:
    // The home state changed: every property may have a new value.
    void changed();

private:
    // After every state update of the home state: what the screen's build does
    // before it lays anything out, then changed().
    void onStateUpdated();
    void followPipStatusOnceAvailable();

    TockwellHomeState& home_;
    PipService& pip_;
    // The picture-in-picture switcher's own controller and status (off until the
    // first report), made once automatic picture-in-picture is known to be available.
    std::unique_ptr<PipController> pipSwitcher_;
    Subscription pipStatusSubscription_;
    PipStatus pipStatus_ = PipStatus::Off;
};

}  // namespace tockwell
