// SPDX-License-Identifier: MIT
#include "controllers/fleet_panel_controller.h"

#include <utility>

namespace tockwell {

namespace {

// Holds the panel's form, its joined state and one message, and carries out joining and leaving.
// join() takes the typed values through fleet::checkFleetForm() and then the join action, and
// replaces the form only when neither refuses. leave() runs its action and clears the joined flag.
// Both end by handing form_ to remember(), which writes it to the choice file.
QString fieldName(fleet::FleetField field) {
    switch (field) {
        case fleet::FleetField::Address:
            return QStringLiteral("address");
        case fleet::FleetField::Room:
            return QStringLiteral("room");
        case fleet::FleetField::CaFile:
            return QStringLiteral("caFile");
        case fleet::FleetField::CredentialsFile:
            return QStringLiteral("credentialsFile");
        case fleet::FleetField::None:
            break;
    }
    return {};
}

}  // namespace

FleetPanelController::FleetPanelController(std::filesystem::path choiceFile, QObject* parent)
    : QObject(parent), choiceFile_(std::move(choiceFile)) {}

// Either action may be empty: join() and leave() then skip the call and still change the state
// kept here.
void FleetPanelController::setActions(JoinAction join, LeaveAction leave) {
    joinAction_ = std::move(join);
    leaveAction_ = std::move(leave);
}

void FleetPanelController::setStart(const fleet::FleetChoice& form, bool joined) {
    form_ = form;
    // The parameter overrides the flag inside the given form, so form_.joined, which is what gets
    // written, agrees with joined_.
    form_.joined = joined;
    joined_ = joined;
    emit changed();
}

void FleetPanelController::setStartProblem(const QString& message) {
    say(message, true);
}

void FleetPanelController::openPanel() {
    if (panelOpen_) return;
    panelOpen_ = true;
    emit panelChanged();
}

void FleetPanelController::closePanel() {
    if (!panelOpen_) return;
    panelOpen_ = false;
    // A refusal belongs to the form it was about; the next opening starts afresh.
    if (failed_) say(QString(), false);
    emit panelChanged();
}

bool FleetPanelController::join(const QString& address, const QString& room, const QString& caFile,
                                const QString& credentialsFile, bool allowControl) {
    const fleet::FleetChoice form{
        .address = address.toStdString(),
        .room = room.toStdString(),
        .caFile = caFile.toStdString(),
        .credentialsFile = credentialsFile.toStdString(),
        .allowControl = allowControl,
        .joined = false,
    };
    const fleet::FleetFormCheck check = fleet::checkFleetForm(form);
    // The presence of check.join decides; the problem and field only explain a refusal.
    if (!check.join) {
        say(problemText(check), true, check.field);
        return false;
    }
    if (joinAction_) {
        const QString refusal = joinAction_(*check.join);
        if (!refusal.isEmpty()) {
            // The action gives a reason but no field, so say() clears any field marked earlier.
            say(refusal, true);
            return false;
        }
    }
    // Rebuilt from the checked join, not the typed values, so the panel and the choice file hold
    // what was joined.
    form_ = fleet::fleetChoiceOf(*check.join, true);
    joined_ = true;
    message_.clear();
    failed_ = false;
    problemField_.clear();
    emit changed();
    remember();
    closePanel();
    return true;
}

void FleetPanelController::leave() {
    // Keeps the leave action from running for a room that is in no fleet.
    if (!joined_) return;
    if (leaveAction_) leaveAction_();
    joined_ = false;
    // Only the flag is cleared; the address and files stay in the form for joining again.
    form_.joined = false;
    message_ = tr("This room has left the fleet.");
    failed_ = false;
    problemField_.clear();
    emit changed();
    remember();
}

void FleetPanelController::remember() {
    if (choiceFile_.empty()) return;
    // A returned text means the write failed. It replaces the current message, but the join or
    // leave already done stands.
    if (const auto error = fleet::writeFleetChoice(choiceFile_, form_)) {
        say(tr("The choice cannot be kept for the next start: %1")
                .arg(QString::fromStdString(*error)),
            true);
    }
}

void FleetPanelController::say(const QString& message, bool failed, fleet::FleetField field) {
    const QString where = fieldName(field);
    // Compares all three parts, since the same words about another field must still reach the
    // panel.
    if (message == message_ && failed == failed_ && where == problemField_) return;
    message_ = message;
    failed_ = failed;
    problemField_ = where;
    emit changed();
}

QString FleetPanelController::problemText(const fleet::FleetFormCheck& check) {
    // Used only by the cases with a %1; the others need no detail.
    const QString detail = QString::fromStdString(check.detail);
    switch (check.problem) {
        case fleet::FleetFormProblem::NoAddress:
            return tr(
                "Type the broker's address: mqtt://HOST/CONFERENCE or "
                "mqtts://HOST/CONFERENCE.");
        case fleet::FleetFormProblem::BadAddress:
            return tr("The broker's address is not valid: %1.").arg(detail);
        case fleet::FleetFormProblem::CaWithoutTls:
            return tr("A CA file needs an mqtts:// address.");
        case fleet::FleetFormProblem::CaUnreadable:
            return tr("The CA file cannot be read: %1").arg(detail);
        case fleet::FleetFormProblem::CredentialsRefused:
            return tr("The credentials file is refused: %1.").arg(detail);
        case fleet::FleetFormProblem::None:
            break;
    }
    return {};
}

}  // namespace tockwell
