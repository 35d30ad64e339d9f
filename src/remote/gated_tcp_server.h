// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

#include <QTcpServer>

#include "remote/request_head.h"
#include "remote/request_policy.h"

class QTcpSocket;

namespace tockwell::remote {

// The listening socket of the remote view, and the gate every connection passes
// before the HTTP or WebSocket server sees it. It holds at most kMaxClients
// connections at once: while that many are open it accepts none (more clients wait in
// the kernel's listen queue) and takes the next when one closes. It reads each request
// head up to
// kMaxRequestHeadBytes within kRequestHeadTimeout, and then either answers itself
// (404 for anything but a link, 400 for a malformed head, 431 for an oversized one),
// hands a page or endpoint request to the HTTP server bound to it (one request per connection,
// closed after the answer), or hands a WebSocket upgrade from the page's own origin
// to `openLivePage`. Only the bytes of one head are ever held per connection.
class GatedTcpServer : public QTcpServer {
public:
    using Clock = std::chrono::steady_clock;

    explicit GatedTcpServer(QObject* parent = nullptr);
    ~GatedTcpServer() override;

    void setSecrets(LinkSecrets secrets) { secrets_ = std::move(secrets); }
    // Takes a socket whose head asked for a live page; it still holds the head.
    void setLivePageHandler(std::function<void(QTcpSocket*)> handler) {
        openLivePage_ = std::move(handler);
    }
    // Called whenever the number of open connections changed.
    void setConnectionCountListener(std::function<void(int)> listener) {
        countListener_ = std::move(listener);
    }

    // Connections accepted and not yet closed, whoever handles them now.
    int openConnections() const { return static_cast<int>(open_.size()); }
    // Closes connections that missed their deadline (a head not complete in time, an
    // answer the client does not take); called about once a second while any is open.
    void closeOverdue(Clock::time_point now);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Gate;
    void track(QTcpSocket* socket);
    void forget(QObject* socket);
    void readHead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const char* response);
    void servePage(QTcpSocket* socket);
    void acceptWhilePlacesFree();

    LinkSecrets secrets_;
    std::function<void(QTcpSocket*)> openLivePage_;
    std::function<void(int)> countListener_;
    // Every accepted socket, until it disconnects or is destroyed.
    std::unordered_map<QObject*, bool> open_;
    // Sockets the gate still handles (reading the head, or sending its answer).
    std::unordered_map<QTcpSocket*, std::unique_ptr<Gate>> gates_;
    bool accepting_ = true;
    const int usualPendingLimit_;
};

}  // namespace tockwell::remote
