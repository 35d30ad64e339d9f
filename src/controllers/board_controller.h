// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fleet/board.h"

namespace tockwell {

// The organisers' board for QML: one row per room in the board's order (alarmed rooms
// first), the texts a tile shows, and the cards the organisers send. The app feeds it
// the rooms' messages (receiveState, receiveTalks, receivePresence, receiveAnswer) and
// carries the cards it asks for (cardRequested, clearRequested) to the rooms. It reads the time
// from the clock it is given and looks at the alarms again once a second.
class BoardController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the board")

    Q_PROPERTY(QString conference READ conference CONSTANT)
    Q_PROPERTY(QString connectionText READ connectionText NOTIFY connectionChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectionChanged)
    Q_PROPERTY(int alarmCount READ alarmCount NOTIFY tilesChanged)
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockChanged)
    Q_PROPERTY(QString selectedRoom READ selectedRoom WRITE setSelectedRoom NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)

public:
    enum Role {
        RoomIdRole = Qt::UserRole + 1,
        NameRole,
        PhaseRole,
        PhaseColorRole,
        TimeTextRole,
        TalkRole,
        SpeakersRole,
        StandingRole,
        NextRole,
        CardRole,       // the card's text (outside text)
        CardStateRole,  // "", "sent", "showing", "seen", "refused"
        CardStateTextRole,
        PresenceTextRole,
        OfflineRole,
        AlarmedRole,
        AlarmTextRole,
    };
    Q_ENUM(Role)

    // Unix milliseconds of the board's clock.
    using Clock = std::function<std::int64_t()>;

    BoardController(QString conference, Clock clock, QObject* parent = nullptr);

    // Starts the once-a-second look at the alarms.
    void start();
    // The longest a changed tile waits before the views hear of it (milliseconds): the
    // changes of many rooms go to the screen together, in one frame.
    static constexpr int kBatchMs = 50;

    // A room's state message, its talks message (empty: cleared), its presence
    // ("online"/"offline"), its answer to a command.
    void receiveState(const QString& roomId, const QByteArray& payload, bool retained);
    void receiveState(const QString& roomId, const fleet::RoomState& state, bool retained);
    void receiveTalks(const QString& roomId, const QByteArray& payload);
    void receivePresence(const QString& roomId, bool online, bool retained);
    void receiveAnswer(const QString& roomId, bool ok, const QString& reason);
    void removeRoom(const QString& roomId);
    // The board's own link to the broker, in words ("connecting", "connected", the error).
    void setConnection(bool connected, const QString& text);
    // Looks at the time-dependent alarms and texts again (the timer's tick).
    void tick();

    // Sends a card to one room; an empty text if sent, else why not (the text is checked
    // as a room would).
    Q_INVOKABLE QString sendCard(const QString& roomId, const QString& text);
    // The same card to every room the board knows.
    Q_INVOKABLE QString sendCardToAll(const QString& text);
    Q_INVOKABLE void clearCard(const QString& roomId);
    Q_INVOKABLE void clearAllCards();
    // The selection, moved in the grid of `columns` by `rows` and `steps` (arrow keys).
    Q_INVOKABLE void moveSelection(int steps, int rows, int columns);
    Q_INVOKABLE QString roomIdAt(int row) const;

    QString conference() const { return conference_; }
    QString connectionText() const { return connectionText_; }
    bool connected() const { return connected_; }
    int alarmCount() const;
    QString clockText() const;
    QString selectedRoom() const { return selectedRoom_; }
    void setSelectedRoom(const QString& roomId);
    int selectedIndex() const;
    QString selectedName() const;

    const fleet::Board& board() const { return board_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void cardRequested(const QString& roomId, const QString& text);
    void clearRequested(const QString& roomId);
    void connectionChanged();
    void tilesChanged();
    void clockChanged();
    void selectionChanged();
    // A state message the board refused (too large, not JSON, newer schema, ...).
    void messageRefused(const QString& roomId, const QString& reason);

private:
    // What the board itself asked of a room and has not yet seen in its state.
    struct Sent {
        std::string text;  // empty: a clear
        bool refused = false;
        std::string reason;
    };

    // Puts the rows in the board's order: moves when the order changed, else tells the
    // views of the rows in `changedRooms` (all of them when empty and `all`).
    void refresh(const std::vector<std::string>& changedRooms, bool all = false);
    void settleSent(const std::string& roomId);
    QString timeText(const fleet::BoardTile& tile) const;
    QString cardStateText(const fleet::BoardTile& tile, const Sent* sent) const;
    QString presenceText(const fleet::BoardTile& tile) const;
    QString alarmText(const fleet::BoardTile& tile) const;

    QString conference_;
    Clock clock_;
    fleet::Board board_;
    std::vector<std::string> rows_;  // room ids in the order the views know
    std::map<std::string, Sent> sent_;
    QString connectionText_;
    bool connected_ = false;
    QString selectedRoom_;
    QTimer timer_;
    // The rooms changed since the views last heard, told together when batch_ fires.
    std::vector<std::string> changed_;
    QTimer batch_;
    void tellChanged();
};

}  // namespace tockwell
