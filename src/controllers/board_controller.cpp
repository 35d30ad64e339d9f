// SPDX-License-Identifier: MIT
#include "controllers/board_controller.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "controllers/phrase_text.h"
#include "cues/card_text.h"
#include "state/colors.h"
#include "state/mode.h"

namespace tockwell {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "10:42" of the board's local time.
QString timeOfDay(std::int64_t ms, bool seconds = false) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(seconds ? QStringLiteral("HH:mm:ss")
                                                               : QStringLiteral("HH:mm"));
}

// The phase colour the room sent; a room that sent none gets its phase's colour of the
// default palette, so a tile never shows black.
QColor phaseColor(const fleet::RoomState& state) {
    // The top byte of a QRgb is its alpha; zero there counts as no colour sent, whatever the lower
    // three bytes hold.
    if ((state.phaseColor >> 24) != 0) return QColor::fromRgba(state.phaseColor);
    for (const Mode& mode : {ModeRegister::DISCUSSION, ModeRegister::OVERTIME}) {
        if (state.phase == mode.name) return QColor::fromRgba(mode.color);
    }
    // A phase name that matches neither mode above, an unknown one included, gets the talk colour.
    return QColor::fromRgba(ModeRegister::TALK.color);
}

}  // namespace

// Two timers drive the board: a repeating one for alarms and waiting times, and a single-shot one
// that gathers row changes before the views are told. Neither runs yet: the first waits for
// start(), the second for a change in refresh.
BoardController::BoardController(QString conference, Clock clock, QObject* parent)
    : QAbstractListModel(parent), conference_(std::move(conference)), clock_(std::move(clock)) {
    connectionText_ = tr("connecting");
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &BoardController::tick);
    batch_.setSingleShot(true);
    batch_.setInterval(kBatchMs);
    connect(&batch_, &QTimer::timeout, this, &BoardController::tellChanged);
}

// Messages are taken in without this call too, but alarms are not evaluated on the tick and
// clockChanged is not emitted until it is made.
void BoardController::start() {
    timer_.start();
}

void BoardController::receiveState(const QString& roomId, const QByteArray& payload,
                                   bool retained) {
    const std::string id = roomId.toStdString();
    std::string error;
    const auto result = board_.applyStatePayload(
        id, std::string_view(payload.constData(), std::size_t(payload.size())), clock_(), retained,
        &error);
    // Only a refused payload is reported. Any other result short of Accepted ends quietly, with no
    // change to the views.
    if (result == fleet::StateResult::Refused) {
        emit messageRefused(roomId, fromUtf8(error));
        return;
    }
    if (result != fleet::StateResult::Accepted) return;
    // Settle after the board has taken the state, which settleSent reads back from the tile, and
    // before refresh, so the views find the note already gone.
    settleSent(id);
    refresh({id});
}

// The same path for a state that is already parsed; here a refusal is not reported, as there is no
// error text to pass on.
void BoardController::receiveState(const QString& roomId, const fleet::RoomState& state,
                                   bool retained) {
    const std::string id = roomId.toStdString();
    if (board_.applyState(id, state, clock_(), retained) != fleet::StateResult::Accepted) return;
    settleSent(id);
    refresh({id});
}

void BoardController::receiveTalks(const QString& roomId, const QByteArray& payload) {
    const std::string id = roomId.toStdString();
    std::string error;
    const bool changed = board_.applyTalksPayload(
        id, std::string_view(payload.constData(), std::size_t(payload.size())), &error);
    if (!error.empty()) emit messageRefused(roomId, fromUtf8(error));
    if (changed) refresh({id});
}

void BoardController::receivePresence(const QString& roomId, bool online, bool retained) {
    const std::string id = roomId.toStdString();
    // Asked before applyPresence, so a room that was new still gets a refresh, and with it a row,
    // even when that call reports no change.
    const bool known = board_.tile(id) != nullptr;
    if (board_.applyPresence(id, online, clock_(), retained) || !known) refresh({id});
}

void BoardController::receiveAnswer(const QString& roomId, bool ok, const QString& reason) {
    const std::string id = roomId.toStdString();
    const auto found = sent_.find(id);
    // An ok does not end the note: the room's own state does, through settleSent. A refusal is
    // kept on the note, so the tile can show its reason. An answer for a room without a note is
    // dropped.
    if (found == sent_.end() || ok) return;
    found->second.refused = true;
    found->second.reason = reason.toStdString();
    refresh({id});
}

void BoardController::removeRoom(const QString& roomId) {
    const std::string id = roomId.toStdString();
    sent_.erase(id);
    // Taking a room out changes the order, so refresh resets the model without being given a room.
    // selectedRoom_ keeps its id; if that was the room removed, selectedIndex gives -1.
    if (board_.removeRoom(id)) refresh({});
}

// Only the step from connected to not connected reaches linkLost; a mere change of text while
// offline just updates the text. All rows are told at once, since the loss can touch each of them.
void BoardController::setConnection(bool connected, const QString& text) {
    if (connected == connected_ && text == connectionText_) return;
    // What the rooms said before the link went holds no more; the tiles say so until the
    // rooms are heard again.
    if (connected_ && !connected && board_.linkLost(clock_())) refresh({}, true);
    connected_ = connected;
    connectionText_ = text;
    emit connectionChanged();
}

void BoardController::tick() {
    // Evaluate before refresh, which reads the board's order: a new alarm can move a room, and the
    // views should see both together.
    const bool alarmsChanged = board_.evaluate(clock_());
    // The cards' waiting time counts on every tick.
    std::vector<std::string> counting;
    for (const auto& id : rows_) {
        const fleet::BoardTile* tile = board_.tile(id);
        if (tile && tile->state && tile->state->cardStatus == "showing") counting.push_back(id);
    }
    refresh(counting, alarmsChanged);
    emit clockChanged();
}

// What the room shows now is what the board asked, or a newer choice of the room's own:
// either way the board's note of it has done its work.
void BoardController::settleSent(const std::string& roomId) {
    const auto found = sent_.find(roomId);
    if (found == sent_.end()) return;
    const fleet::BoardTile* tile = board_.tile(roomId);
    // A refused note survives later states, so its reason stays readable until another send or
    // clear replaces it or the room is removed.
    if (!tile || !tile->state || found->second.refused) return;
    const fleet::RoomState& state = *tile->state;
    // An empty text stands for a clear and is settled by the status "none". Otherwise the texts
    // must match: after sending "Wrap up", a state that still shows "Louder" leaves the note in
    // place.
    const bool shows = found->second.text.empty() ? state.cardStatus == "none"
                                                  : state.cardText == found->second.text;
    if (shows) sent_.erase(found);
}

// Returns an empty string when the card was sent on, else a translated message saying why not.
QString BoardController::sendCard(const QString& roomId, const QString& text) {
    const auto checked = cues::checkCardText(text.toStdString());
    if (!checked.text) return translatedText(cues::describePhrase(*checked.error));
    const std::string id = roomId.toStdString();
    if (board_.tile(id) == nullptr) return tr("no such room");
    // The checked text is stored, and the same text is emitted, so settleSent can compare it with
    // what the room reports. The note is in place before the signal, so an answer that arrives
    // during the emit finds it. It replaces an earlier note, a refused one too.
    sent_[id] = Sent{.text = *checked.text};
    emit cardRequested(roomId, fromUtf8(*checked.text));
    refresh({id});
    return {};
}

QString BoardController::sendCardToAll(const QString& text) {
    // Checked once before the loop, so a bad text reaches no room at all.
    const auto checked = cues::checkCardText(text.toStdString());
    if (!checked.text) return translatedText(cues::describePhrase(*checked.error));
    if (rows_.empty()) return tr("no rooms yet");
    for (const auto& id : rows_) {
        sent_[id] = Sent{.text = *checked.text};
        emit cardRequested(fromUtf8(id), fromUtf8(*checked.text));
    }
    refresh({}, true);
    return {};
}

void BoardController::clearCard(const QString& roomId) {
    const std::string id = roomId.toStdString();
    if (board_.tile(id) == nullptr) return;
    // A note with empty text is a pending clear. The check above keeps notes from being made for
    // rooms the board does not have.
    sent_[id] = Sent{};
    emit clearRequested(roomId);
    refresh({id});
}

void BoardController::clearAllCards() {
    for (const auto& id : rows_) {
        sent_[id] = Sent{};
        emit clearRequested(fromUtf8(id));
    }
    refresh({}, true);
}

// Tells the views in one of three ways: a changed order resets the whole model at once, `all`
// reports the full range of rows at once, and single rooms wait in changed_ for the batch timer.
// Callers must update board_ and sent_ first, as views may read data() during the signals.
void BoardController::refresh(const std::vector<std::string>& changedRooms, bool all) {
    std::vector<std::string> order;
    for (const fleet::BoardTile* tile : board_.ordered()) order.push_back(tile->roomId);
    if (order != rows_) {
        // The order changes seldom (a room comes, goes, or raises an alarm): the views
        // lay the grid out again and the selection follows its room.
        beginResetModel();
        rows_ = std::move(order);
        // The reset makes the views read each row again, so waiting changes are covered. A batch
        // timer still running then finds the list empty and emits nothing.
        changed_.clear();
        endResetModel();
        emit tilesChanged();
        emit selectionChanged();
        return;
    }
    if (all) {
        if (!rows_.empty()) emit dataChanged(index(0), index(int(rows_.size()) - 1));
        emit tilesChanged();
        return;
    }
    for (const auto& id : changedRooms) {
        // A room heard three times within one batch is told once.
        if (std::find(changed_.begin(), changed_.end(), id) == changed_.end())
            changed_.push_back(id);
    }
    // A running timer is not restarted; otherwise a steady stream of messages would keep putting
    // the update off.
    if (!changed_.empty() && !batch_.isActive()) batch_.start();
}

void BoardController::tellChanged() {
    // The list is emptied before any signal goes out, so a change queued by a slot goes into the
    // next batch and is not lost.
    const std::vector<std::string> rooms = std::exchange(changed_, {});
    for (const auto& id : rooms) {
        const auto row = std::find(rows_.begin(), rows_.end(), id) - rows_.begin();
        // A room without a row gives row == size here and is skipped.
        if (row < qsizetype(rows_.size())) emit dataChanged(index(int(row)), index(int(row)));
    }
    if (!rooms.empty()) emit tilesChanged();
}

int BoardController::alarmCount() const {
    int count = 0;
    for (const auto& id : rows_) {
        const fleet::BoardTile* tile = board_.tile(id);
        // Counts rooms, not alarms: one that is offline and has a card not seen adds 1.
        if (tile && tile->alarms.any()) ++count;
    }
    return count;
}

QString BoardController::clockText() const {
    return timeOfDay(clock_());
}

// Takes any id, listed or not. One without a row gives selectedIndex -1 and, if the board has no
// tile for it, an empty name.
void BoardController::setSelectedRoom(const QString& roomId) {
    if (roomId == selectedRoom_) return;
    selectedRoom_ = roomId;
    emit selectionChanged();
}

// The selection is held as a room id and its row looked up anew, so it stays on the same room when
// the order changes.
int BoardController::selectedIndex() const {
    const std::string id = selectedRoom_.toStdString();
    const auto found = std::find(rows_.begin(), rows_.end(), id);
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

QString BoardController::selectedName() const {
    const fleet::BoardTile* tile = board_.tile(selectedRoom_.toStdString());
    return tile ? fromUtf8(tile->name()) : QString();
}

void BoardController::moveSelection(int steps, int rows, int columns) {
    if (rows_.empty()) return;
    const int count = int(rows_.size());
    const int current = selectedIndex();
    // With nothing selected, any move picks the first room. With 4 columns, one row down from
    // index 5 is 9, which the clamp cuts to 7 when there are 8 rooms. A grid that reports 0
    // columns counts as having one.
    int next = current < 0 ? 0 : current + steps + rows * std::max(1, columns);
    next = std::clamp(next, 0, count - 1);
    setSelectedRoom(fromUtf8(rows_[std::size_t(next)]));
}

QString BoardController::roomIdAt(int row) const {
    if (row < 0 || row >= int(rows_.size())) return {};
    return fromUtf8(rows_[std::size_t(row)]);
}

int BoardController::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant BoardController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const std::string& id = rows_[std::size_t(index.row())];
    const fleet::BoardTile* tile = board_.tile(id);
    if (tile == nullptr) return {};
    const auto sentFound = sent_.find(id);
    const Sent* sent = sentFound == sent_.end() ? nullptr : &sentFound->second;
    const fleet::RoomState* state = tile->state ? &*tile->state : nullptr;
    switch (role) {
        case RoomIdRole:
            return fromUtf8(id);
        case NameRole:
            return fromUtf8(tile->name());
        case PhaseRole:
            return state ? fromUtf8(state->phase) : QString();
        case PhaseColorRole:
            return state ? phaseColor(*state) : QColor::fromRgba(colors::kSwitchedOff);
        case TimeTextRole:
            return timeText(*tile);
        case TalkRole:
            return state && state->talk ? fromUtf8(state->talk->title) : QString();
        case SpeakersRole:
            return state && state->talk ? fromUtf8(state->talk->speakers) : QString();
        case StandingRole:
            return state ? fromUtf8(state->standing) : QString();
        case NextRole:
            if (!state) return QString();
            if (state->nextTalk) return fromUtf8(state->nextTalk->title);
            return QString();
        case CardRole:
            // The board's own note goes before what the room reports. A pending clear has no text,
            // so the room's card stays visible until the room says it is gone.
            if (sent && !sent->text.empty()) return fromUtf8(sent->text);
            return state && state->cardStatus != "none" ? fromUtf8(state->cardText) : QString();
        case CardStateRole:
            // A pending clear reads "sent" here as well; only cardStateText tells the two apart.
            if (sent) return sent->refused ? QStringLiteral("refused") : QStringLiteral("sent");
            if (!state || state->cardStatus == "none") return QString();
            return fromUtf8(state->cardStatus);
        case CardStateTextRole:
            return cardStateText(*tile, sent);
        case PresenceTextRole:
            return presenceText(*tile);
        case OfflineRole:
            return tile->presence == fleet::Presence::Offline;
        case AlarmedRole:
            return tile->alarms.any();
        case AlarmTextRole:
            return alarmText(*tile);
        default:
            return {};
    }
}

QHash<int, QByteArray> BoardController::roleNames() const {
    // QML delegates bind to these names as strings, so renaming one here breaks them without a
    // compile error.
    return {
        {RoomIdRole, "roomId"},
        {NameRole, "name"},
        {PhaseRole, "phase"},
        {PhaseColorRole, "phaseColor"},
        {TimeTextRole, "timeText"},
        {TalkRole, "talk"},
        {SpeakersRole, "speakers"},
        {StandingRole, "standing"},
        {NextRole, "next"},
        {CardRole, "card"},
        {CardStateRole, "cardState"},
        {CardStateTextRole, "cardStateText"},
        {PresenceTextRole, "presenceText"},
        {OfflineRole, "offline"},
        {AlarmedRole, "alarmed"},
        {AlarmTextRole, "alarmText"},
    };
}

// "12:40 left", "+3:05 over", "12:40 left, paused", "not running"; nothing before the
// room's first state.
QString BoardController::timeText(const fleet::BoardTile& tile) const {
    if (!tile.state) return tr("waiting for the room");
    const fleet::RoomState& state = *tile.state;
    // The seconds, or where a room sent none, the clock's text as its screen shows it.
    const QString clock = state.seconds == 0 && !state.primaryText.empty()
                              ? fromUtf8(state.primaryText)
                              : fromUtf8(fleet::formatClockSeconds(state.seconds));
    // Overtime is decided before `running` is looked at, so it reads the same whether or not the
    // clock runs.
    if (state.phase == "Overtime") return tr("+%1 over").arg(clock);
    if (state.phase == "Idle" || state.phase.empty()) return tr("not running");
    return state.running ? tr("%1 left").arg(clock) : tr("%1 left, paused").arg(clock);
}

QString BoardController::cardStateText(const fleet::BoardTile& tile, const Sent* sent) const {
    if (sent) {
        // The room sends its reason in English (refusalText); a known one is translated.
        if (sent->refused) {
            // translate returns its source text when it knows no translation, so an unfamiliar
            // reason is shown as the room sent it.
            return tr("refused: %1")
                .arg(QCoreApplication::translate("Refusal", sent->reason.c_str()));
        }
        return sent->text.empty() ? tr("clearing…") : tr("sent, waiting for the room");
    }
    if (!tile.state) return {};
    const fleet::RoomState& state = *tile.state;
    if (state.cardStatus == "seen") {
        if (state.cardSeenAt > 0) {
            // The room sends seconds by its own clock; subtracting the offset turns them into
            // board time. With the room 5000 ms ahead, 100 becomes 100000 - 5000 = 95000 ms.
            return tr("seen at %1")
                .arg(timeOfDay(state.cardSeenAt * 1000 - tile.clockOffsetMs, true));
        }
        return tr("seen");
    }
    if (state.cardStatus == "showing") {
        // Without a time from the room, the wait counts from when the board received the state,
        // which needs no offset as it is board time already.
        const std::int64_t shownMs = state.cardShownAt > 0
                                         ? state.cardShownAt * 1000 - tile.clockOffsetMs
                                         : tile.receivedAtMs;
        // A shown time slightly ahead of the board's clock would give a negative wait, so it is
        // held at 0. A wait of 14500 ms counts as 14 seconds.
        const std::int64_t waited = std::max<std::int64_t>(0, (clock_() - shownMs) / 1000);
        return tr("on screen, not seen yet (%1)").arg(fromUtf8(fleet::formatClockSeconds(waited)));
    }
    return {};
}

QString BoardController::presenceText(const fleet::BoardTile& tile) const {
    switch (tile.presence) {
        case fleet::Presence::Online:
            // A time is given as "since" only when the moment of the change is known. Otherwise
            // online shows no time, and offline says it was already so at that time.
            return tile.presenceSinceExact
                       ? tr("online since %1").arg(timeOfDay(tile.presenceSinceMs))
                       : tr("online");
        case fleet::Presence::Offline:
            return tile.presenceSinceExact
                       ? tr("offline since %1").arg(timeOfDay(tile.presenceSinceMs, true))
                       : tr("offline (already at %1)").arg(timeOfDay(tile.presenceSinceMs));
        case fleet::Presence::Unknown:
            break;
    }
    return {};
}

// Alarms that hold together are joined in this fixed order; with none the text is empty.
QString BoardController::alarmText(const fleet::BoardTile& tile) const {
    QStringList words;
    if (tile.alarms.offline) words += tr("OFFLINE");
    if (tile.alarms.notStarted) words += tr("NOT STARTED");
    if (tile.alarms.overSlot) words += tr("OVER ITS SLOT");
    if (tile.alarms.cardNotSeen) words += tr("CARD NOT SEEN");
    if (tile.alarms.clockOff) {
        // The sign is dropped and the division cuts off the rest: -90500 ms reads as 90 s.
        words += tr("CLOCK OFF BY %1 s").arg(std::llabs(tile.clockOffsetMs) / 1000);
    }
    return words.join(QStringLiteral(" · "));
}

}  // namespace tockwell
