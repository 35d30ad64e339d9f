// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <set>

class QQuickWindow;

namespace tockwell {

class BoardController;

// For the fleet benchmark and its end-to-end test (bench/fleet.py, tests/e2e/fleet_test.py):
// when TOCKWELL_BOARD_FRAME_LOG names a file, every tile that changed is written, at the
// first frame the board's window swaps after the change, as one JSON line: the frame's
// wall-clock time ("t", microseconds since the epoch), the room's id, name, state count,
// presence, card and card state and alarms. Made only when the variable is set.
class BoardFrameLog : public QObject {
public:
    static std::unique_ptr<BoardFrameLog> fromEnvironment(BoardController& board,
                                                          QQuickWindow* window);
    ~BoardFrameLog() override;

private:
    BoardFrameLog(BoardController& board, QQuickWindow* window, std::unique_ptr<QFile> file);
    void mark(int first, int last);
    void write();

    BoardController& board_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QFile> file_;
    std::set<QString> pending_;
    QMetaObject::Connection swap_;
};

}  // namespace tockwell
