// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QHttpServer>
#include <QObject>
#include <QTimer>
#include <QWebSocketServer>

#include "remote/api_endpoints.h"
#include "remote/command_rate_limit.h"
#include "remote/gated_tcp_server.h"
#include "remote/remote_plugin.h"
#include "remote/request_policy.h"

class QWebSocket;
class QHttpServerRequest;
class QHttpServerResponse;

namespace tockwell::remote {

// The remote view's server: the page over HTTP and the live state over WebSocket, on
// one port, on the app's UI thread (no thread of its own). Every connection passes
// the GatedTcpServer first. Live pages get the state after every state update of
// the home screen, and again once a second when nothing changed; control pages send
// commands (remote_command.h), which go to the app's dispatcher like the API's.
class RemoteHttpServer : public QObject, public RemoteServer {
public:
    using Clock = std::chrono::steady_clock;

    explicit RemoteHttpServer(RemoteHome& home);
    ~RemoteHttpServer() override;

    QString start(const ServerOptions& options) override;
    RemoteLinks links() const override { return links_; }
    QImage qrCode(const QString& text) const override;

private:
    struct LivePage;
    void openLivePage(QTcpSocket* socket);
    void takeLivePages();
    void onMessage(LivePage& page, const QString& message);
    void closePage(LivePage& page, QString reason);
    void broadcastState();
    void send(LivePage& page, Clock::time_point now);
    void sweep();
    void followConnectionCount(int open);
    LivePage* pageOf(const QWebSocket* socket);
    QHttpServerResponse answerPage(const QHttpServerRequest& request);
    QHttpServerResponse answerApi(const QHttpServerRequest& request);

    RemoteHome& home_;
    LinkSecrets secrets_;
    RemoteLinks links_;
    QByteArray page_;
    QByteArray overlayPage_;
    QByteArray signPage_;
    QByteArray boardPage_;
    ApiEndpoints api_;
    QHttpServer http_;
    QWebSocketServer webSockets_;
    GatedTcpServer* listener_ = nullptr;  // owned by http_
    std::vector<std::unique_ptr<LivePage>> livePages_;
    // The state as last sent, numbered by state update.
    std::uint64_t seq_ = 0;
    QString message_;
    // About once a second while any connection is open: deadlines, heartbeats, pings.
    QTimer sweepTimer_;
    // The latency benchmark's log of state updates (TOCKWELL_REMOTE_UPDATE_LOG), or none.
    std::unique_ptr<QFile> updateLog_;
};

}  // namespace tockwell::remote
