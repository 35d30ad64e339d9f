// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

#include "fleet/fleet_choice.h"
#include "fleet/fleet_form.h"

namespace tockwell {

// The conference fleet's panel (the context menu's "Conference fleet…"): the form a room
// joins a fleet with, checked here before anything joins, the room's place in the fleet,
// and the choice remembered in fleet.json for the next start. The app makes it, gives it
// what it holds at the start (the command line's fleet, else the remembered one) and the
// actions that start and stop the room's link.
class FleetPanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the fleet panel's controller and hands it to the root")

    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY panelChanged)
    // The room is in a fleet (joined from here, the command line or the remembered choice).
    Q_PROPERTY(bool joined READ joined NOTIFY changed)
    // The form as the panel opens with it: the fleet joined, or the one remembered.
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString room READ room NOTIFY changed)
    Q_PROPERTY(QString caFile READ caFile NOTIFY changed)
    Q_PROPERTY(QString credentialsFile READ credentialsFile NOTIFY changed)
    Q_PROPERTY(bool allowControl READ allowControl NOTIFY changed)
    // What the panel says: why the form cannot join, or what became of the last step.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The message is a refusal (shown as an error), not news.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // The field the refusal is about: "address", "room", "caFile", "credentialsFile" or "".
    Q_PROPERTY(QString problemField READ problemField NOTIFY changed)

public:
    // Joins the checked fleet (the room's link started, any earlier one stopped first);
    // the reason when it cannot, else an empty text.
    using JoinAction = std::function<QString(const fleet::FleetJoin&)>;
    // Leaves the fleet: the room's link stopped.
    using LeaveAction = std::function<void()>;

    // `choiceFile`: where the choice is remembered; empty: it is not.
    explicit FleetPanelController(std::filesystem::path choiceFile, QObject* parent = nullptr);

    void setActions(JoinAction join, LeaveAction leave);
    // The form's values at the start, and whether the room is in the fleet then.
    void setStart(const fleet::FleetChoice& form, bool joined);
    // The start's join failed (a remembered fleet that no longer checks): said in the
    // panel, the form kept as remembered.
    void setStartProblem(const QString& message);

    bool panelOpen() const { return panelOpen_; }
    bool joined() const { return joined_; }
    QString address() const { return QString::fromStdString(form_.address); }
    QString room() const { return QString::fromStdString(form_.room); }
    QString caFile() const { return QString::fromStdString(form_.caFile); }
    QString credentialsFile() const { return QString::fromStdString(form_.credentialsFile); }
    bool allowControl() const { return form_.allowControl; }
    QString message() const { return message_; }
    bool failed() const { return failed_; }
    QString problemField() const { return problemField_; }

    Q_INVOKABLE void openPanel();
    Q_INVOKABLE void closePanel();
    // Checks the form and joins its fleet: true when joined (the panel then closes);
    // otherwise the panel says why and nothing joins.
    Q_INVOKABLE bool join(const QString& address, const QString& room, const QString& caFile,
                          const QString& credentialsFile, bool allowControl);
    Q_INVOKABLE void leave();

    // Why the form cannot join, in the screen's words.
    static QString problemText(const fleet::FleetFormCheck& check);

signals:
    void panelChanged();
    void changed();

private:
    void remember();
    void say(const QString& message, bool failed,
             fleet::FleetField field = fleet::FleetField::None);

    std::filesystem::path choiceFile_;
    JoinAction joinAction_;
    LeaveAction leaveAction_;
    fleet::FleetChoice form_;
    bool joined_ = false;
    bool panelOpen_ = false;
    QString message_;
    bool failed_ = false;
    QString problemField_;
};

}  // namespace tockwell
