// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <functional>
#include <vector>

#include "controllers/home_controller.h"
#include "controllers/programme_controller.h"
#include "programme/door_sign.h"

namespace tockwell {

// The sign beside the room's door (programme/door_sign.h) as the screens and the remote
// page see it: made from the same programme as the room's and kept up to date with it
// and with the run. The kiosk's sign (the window) also looks again once a second, for
// the time of day; the room's is asked by the remote view each time it makes its state.
// Texts only, and the colours to show them in; the sign has no control. The app makes
// it and hands it to the root.
class DoorSignController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the door sign and hands it to the root")

    // The room's name; empty for a schedule without rooms.
    Q_PROPERTY(QString room READ room NOTIFY changed)
    // The talk now: title, speakers ("Ada, Grace"), "12 min left" / "starting" /
    // "starts 10:30", and its mark ("moved", "cancelled" or empty) in words.
    Q_PROPERTY(bool hasTalkNow READ hasTalkNow NOTIFY changed)
    Q_PROPERTY(QString nowTitle READ nowTitle NOTIFY changed)
    Q_PROPERTY(QString nowSpeakers READ nowSpeakers NOTIFY changed)
    Q_PROPERTY(QString nowStatus READ nowStatus NOTIFY changed)
    Q_PROPERTY(QString nowMark READ nowMark NOTIFY changed)
    Q_PROPERTY(QString nowMarkText READ nowMarkText NOTIFY changed)
    // The next talks: maps of time, title, speakers, mark ("moved", "cancelled", "")
    // and markText.
    Q_PROPERTY(QVariantList next READ next NOTIFY changed)
    // The conference's time of day, "10:42".
    Q_PROPERTY(QString localTime READ localTime NOTIFY changed)
    // In place of the talk now when there is none: "No more talks today".
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    // The headings: "Now" / "Up next" over the talk now, "Next" / "Later" over the list.
    Q_PROPERTY(QString nowHeading READ nowHeading NOTIFY changed)
    Q_PROPERTY(QString nextHeading READ nextHeading NOTIFY changed)
    // The run's phase colour for the status, and the marks' colours: the discussion's
    // and the overtime's, from the colour-blind safe palette when it is on.
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(QColor movedColor READ movedColor NOTIFY changed)
    Q_PROPERTY(QColor cancelledColor READ cancelledColor NOTIFY changed)

public:
    // `programme` and `home` must outlive this object. `byTheClock`: no talk is run
    // where the sign is shown (the kiosk window), see programme::SignRun.
    DoorSignController(ProgrammeController& programme, HomeController& home, bool byTheClock,
                       QObject* parent = nullptr);

    // Where the schedule's changes applied today come from (the programme's refresh of
    // its schedule); none until one is set.
    using ChangesSource = std::function<std::vector<programme::TalkChange>()>;
    void setChangesSource(ChangesSource source);

    // The sign as it stands now (the remote page's copy).
    const programme::DoorSign& sign() const { return sign_; }
    // Makes the sign again; changed() when it reads differently.
    void update();

    QString room() const;
    bool hasTalkNow() const { return sign_.now.has_value(); }
    QString nowTitle() const;
    QString nowSpeakers() const;
    QString nowStatus() const;
    QString nowMark() const;
    QString nowMarkText() const;
    QVariantList next() const;
    QString localTime() const;
    QString notice() const;
    QString nowHeading() const;
    QString nextHeading() const;
    QColor statusColor() const;
    QColor movedColor() const;
    QColor cancelledColor() const;

signals:
    void changed();

private:
    programme::DoorSign makeSign() const;

    ProgrammeController& programme_;
    HomeController& home_;
    bool byTheClock_;
    ChangesSource changes_;
    programme::DoorSign sign_;
    // The status colour and the moved mark's colour the screens last heard of.
    QRgb shownColours_[2] = {0, 0};
    // The kiosk's time of day moves with the clock while nothing else updates.
    QTimer secondTimer_;
};

// "moved", "cancelled" or "": a mark's name as the screens and the remote page use it.
QString signMarkName(programme::SignMark mark);

// "left", "ending", "starting", "starts" or "": a status's kind as the remote page
// names it.
QString signStatusName(programme::SignStatus::Kind kind);

// The run as the sign tells it, from the home state (the talk phase's rest and the
// discussion after it, or the discussion's rest).
programme::SignRun signRunOf(const ApplicationState& state);

}  // namespace tockwell
