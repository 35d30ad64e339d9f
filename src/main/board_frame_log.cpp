// SPDX-License-Identifier: MIT
#include "main/board_frame_log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

#include <chrono>

#include "controllers/board_controller.h"

namespace tockwell {

// Logs which rooms changed on screen and when, as one JSON object per line. The controller's model
// signals reach mark(), which collects room ids in pending_; the window's next frame swap calls
// write(), which logs those rooms' current values and empties the collection. The log exists only
// if the environment names a file that can be opened, and it appends, so earlier lines stay.
std::unique_ptr<BoardFrameLog> BoardFrameLog::fromEnvironment(BoardController& board,
                                                              QQuickWindow* window) {
    const QByteArray path = qgetenv("TOCKWELL_BOARD_FRAME_LOG");
    if (path.isEmpty()) return nullptr;
    auto file = std::make_unique<QFile>(QString::fromLocal8Bit(path));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return nullptr;
    return std::unique_ptr<BoardFrameLog>(new BoardFrameLog(board, window, std::move(file)));
}

BoardFrameLog::BoardFrameLog(BoardController& board, QQuickWindow* window,
                             std::unique_ptr<QFile> file)
    : board_(board), window_(window), file_(std::move(file)) {
    connect(&board_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { mark(from.row(), to.row()); });
    // A reset names no rows, so all are marked; with an empty model the range is 0 to -1 and the
    // loop in mark() does not run.
    connect(&board_, &QAbstractItemModel::modelReset, this,
            [this] { mark(0, board_.rowCount() - 1); });
    // The software scene graph's basic render loop renders and swaps on this thread, so
    // the next swap is of a frame synchronised after the change.
    swap_ = connect(window_, &QQuickWindow::frameSwapped, this, [this] { write(); });
}

BoardFrameLog::~BoardFrameLog() {
    // QObject would drop the connection only in its own destructor, after file_ and pending_ are
    // gone; a swap must not reach write() by then.
    QObject::disconnect(swap_);
}

void BoardFrameLog::mark(int first, int last) {
    // Ids are kept rather than rows, since rows may shift before the swap.
    for (int row = first; row <= last; ++row) pending_.insert(board_.roomIdAt(row));
}

void BoardFrameLog::write() {
    if (pending_.empty()) return;
    // One time serves the whole batch, as these changes share a frame.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    for (const QString& id : pending_) {
        const fleet::BoardTile* tile = board_.board().tile(id.toStdString());
        // The room may have been removed since it was marked.
        if (tile == nullptr) continue;
        const auto presence = tile->presence == fleet::Presence::Online    ? "online"
                              : tile->presence == fleet::Presence::Offline ? "offline"
                                                                           : "";
        // A double holds whole numbers exactly up to 2^53, about 9.0e15; today's microseconds,
        // near 1.8e15, fit. A seq of -1 means no state has arrived.
        QJsonObject line{
            {QStringLiteral("t"), double(micros)},
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), QString::fromStdString(tile->name())},
            {QStringLiteral("seq"), tile->state ? double(tile->state->seq) : -1.0},
            {QStringLiteral("presence"), QString::fromLatin1(presence)},
        };
        const int row = [&] {
            for (int r = 0; r < board_.rowCount(); ++r)
                if (board_.roomIdAt(r) == id) return r;
            return -1;
        }();
        // A room without a row is still logged, just without the card and alarm fields.
        if (row >= 0) {
            const QModelIndex index = board_.index(row);
            line.insert(QStringLiteral("card"),
                        board_.data(index, BoardController::CardRole).toString());
            line.insert(QStringLiteral("cardState"),
                        board_.data(index, BoardController::CardStateRole).toString());
            line.insert(QStringLiteral("alarms"),
                        board_.data(index, BoardController::AlarmTextRole).toString());
        }
        file_->write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    }
    // Flushed per batch, so the file can be followed while the board runs.
    file_->flush();
    pending_.clear();
}

}  // namespace tockwell
