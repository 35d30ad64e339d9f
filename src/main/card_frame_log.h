// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QFile>
#include <QObject>
#include <QPointer>

#include "cues/cue_board.h"

class QQuickWindow;

namespace tockwell {

// For the card latency benchmark (bench/cue_cards.py): when TOCKWELL_CARD_FRAME_LOG
// names a file, each new card's serial and the wall-clock time (microseconds since
// the epoch) of the first frame the window swaps after it, one "serial micros" a line.
// Made only when the variable is set; otherwise the app has none of it.
class CardFrameLog : public QObject {
public:
    // Nothing when the variable is unset or the file cannot be opened.
    static std::unique_ptr<CardFrameLog> fromEnvironment(cues::CueBoard& board,
                                                         QQuickWindow* window);
    ~CardFrameLog() override;

private:
    CardFrameLog(cues::CueBoard& board, QQuickWindow* window, std::unique_ptr<QFile> file);
    void onCardChanged();

    cues::CueBoard& board_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QFile> file_;
    cues::CueBoard::ListenerId listenerId_ = 0;
    std::uint64_t lastSerial_ = 0;
    QMetaObject::Connection pending_;
};

}  // namespace tockwell
