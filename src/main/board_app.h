// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "fleet/fleet_topics.h"
#include "main/command_line.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace tockwell {

class BoardController;
class BoardFrameLog;
class BoardRemote;
namespace fleet {
class MqttClient;
}

// The organisers' board in the engine's view (`tockwell --board URL`), instead of a
// room's timer: the board's controller, its link to the broker (every room's state,
// presence and answers in; the cards out, on each room's command topic) and the QML
// root `TockwellBoard`. A QObject child of the view's window, as the timer app is.
class BoardApp : public QObject {
public:
    BoardApp(QQuickWindow* window, QString assetsFolder, CommandLineOptions options);
    ~BoardApp() override;

    void start();

private:
    void onMessage(const QString& topic, const QByteArray& payload, bool retained);
    void sendCommand(const QString& roomId, const std::string& json);

    QQuickWindow* window_;
    QString assetsFolder_;
    CommandLineOptions options_;
    fleet::FleetAddress address_;
    std::unique_ptr<BoardController> board_;
    std::unique_ptr<fleet::MqttClient> client_;
    std::unique_ptr<BoardRemote> remote_;  // with --remote only
    std::unique_ptr<BoardFrameLog> frameLog_;
    std::unique_ptr<QQmlEngine> qmlEngine_;
    std::unique_ptr<QQuickItem> root_;
};

}  // namespace tockwell
