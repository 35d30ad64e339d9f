// SPDX-License-Identifier: MIT
#include "main/card_frame_log.h"

#include <chrono>

#include <QQuickWindow>

namespace tockwell {

// Records when a newly shown card first reaches a swapped frame. A change on the board runs
// onCardChanged, which arms a connection to the window's frameSwapped; that connection writes one
// line and ends itself. lastSerial_ tells a new card from further changes to the same one, and
// pending_ holds the armed connection.
std::unique_ptr<CardFrameLog> CardFrameLog::fromEnvironment(cues::CueBoard& board,
                                                            QQuickWindow* window) {
    const QByteArray path = qgetenv("TOCKWELL_CARD_FRAME_LOG");
    if (path.isEmpty()) return nullptr;
    auto file = std::make_unique<QFile>(QString::fromLocal8Bit(path));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return nullptr;
    return std::unique_ptr<CardFrameLog>(new CardFrameLog(board, window, std::move(file)));
}

CardFrameLog::CardFrameLog(cues::CueBoard& board, QQuickWindow* window, std::unique_ptr<QFile> file)
    : board_(board), window_(window), file_(std::move(file)), lastSerial_(board.card().serial) {
    listenerId_ = board_.addChangeListener([this] { onCardChanged(); });
}

CardFrameLog::~CardFrameLog() {
    // The board's listener captures this object, so it is taken off before the members go.
    board_.removeChangeListener(listenerId_);
    QObject::disconnect(pending_);
}

void CardFrameLog::onCardChanged() {
    const cues::CueCard& card = board_.card();
    // lastSerial_ starts as the serial found at construction, so a card already up then is not
    // logged.
    if (card.serial == lastSerial_ || card.status != cues::CardStatus::Showing || !window_) return;
    lastSerial_ = card.serial;
    // A card that comes before the swap replaces the one still waiting: serials 7 and 8 before one
    // frame leave a line for 8 alone.
    QObject::disconnect(pending_);
    // The basic render loop of the software scene graph renders and swaps on this
    // thread, so the next swap is of a frame synchronised after the card arrived.
    pending_ = connect(window_, &QQuickWindow::frameSwapped, this, [this, serial = card.serial] {
        QObject::disconnect(pending_);
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        file_->write(QByteArray::number(static_cast<qulonglong>(serial)) + ' ' +
                     QByteArray::number(static_cast<qlonglong>(micros)) + '\n');
        file_->flush();
    });
}

}  // namespace tockwell
