// SPDX-License-Identifier: MIT
#include "remote/gated_tcp_server.h"

#include <QTcpSocket>

#include "remote/remote_limits.h"

namespace tockwell::remote {
namespace {

// The gate's own answers: a status and nothing else.
constexpr char kNotFound[] =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr char kBadRequest[] =
    "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr char kHeadTooLarge[] =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n"
    "Connection: close\r\n\r\n";

}  // namespace

struct GatedTcpServer::Gate {
    RequestHeadReader reader{kMaxRequestHeadBytes};
    qint64 fed = 0;  // bytes of the socket's buffer already given to the reader
    Clock::time_point deadline;
};

GatedTcpServer::GatedTcpServer(QObject* parent)
    : QTcpServer(parent), usualPendingLimit_(maxPendingConnections()) {}

GatedTcpServer::~GatedTcpServer() {
    // Sockets still open may go with this server (those at the gate are its children);
    // they must not call back into a half-destroyed gate.
    for (auto& [socket, open] : open_) socket->disconnect(this);
}

void GatedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (openConnections() >= kMaxClients) {
        // Not reached while QTcpServer keeps its word (acceptWhilePlacesFree); should it
        // hand one over all the same, it is closed before anything is read.
        socket->abort();
        delete socket;
        return;
    }
    // The socket buffers no more than one head (and one byte to tell it is too long).
    socket->setReadBufferSize(static_cast<qint64>(kMaxRequestHeadBytes) + 1);
    auto gate = std::make_unique<Gate>();
    gate->deadline = Clock::now() + kRequestHeadTimeout;
    gates_.emplace(socket, std::move(gate));
    track(socket);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readHead(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0) readHead(socket);
}

void GatedTcpServer::track(QTcpSocket* socket) {
    open_.emplace(socket, true);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
    connect(socket, &QObject::destroyed, this, [this](QObject* object) { forget(object); });
    acceptWhilePlacesFree();
    if (countListener_) countListener_(openConnections());
}

void GatedTcpServer::forget(QObject* socket) {
    gates_.erase(static_cast<QTcpSocket*>(socket));
    if (open_.erase(socket) == 0) return;
    // A socket reports its end (disconnected, destroyed) after it closed its descriptor,
    // so the place is free by now.
    acceptWhilePlacesFree();
    if (countListener_) countListener_(openConnections());
}

void GatedTcpServer::acceptWhilePlacesFree() {
    const bool placeFree = openConnections() < kMaxClients;
    if (placeFree == accepting_) return;
    accepting_ = placeFree;
    // QTcpServer accepts in a loop and, before each accept, stops when its queue of
    // pending connections has maxPendingConnections() in it. A limit of 0 therefore
    // stops the loop that handed over the last free place, before its next accept, and
    // keeps it stopped even where QTcpServer turns its notifier back on (as
    // nextPendingConnection does); pauseAccepting alone would not. The gate's own
    // pending queue is emptied at once by the HTTP server, so the usual limit is never
    // reached otherwise.
    if (placeFree) {
        setMaxPendingConnections(usualPendingLimit_);
        resumeAccepting();
    } else {
        setMaxPendingConnections(0);
        pauseAccepting();
    }
}

void GatedTcpServer::readHead(QTcpSocket* socket) {
    auto found = gates_.find(socket);
    if (found == gates_.end()) return;
    Gate& gate = *found->second;
    if (gate.reader.status() != RequestHeadReader::Status::Incomplete) {
        // The answer is on its way; later bytes are dropped unread.
        socket->read(socket->bytesAvailable());
        return;
    }
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    const auto status = gate.reader.feed(std::string_view(
        bytes.constData() + gate.fed, static_cast<std::size_t>(bytes.size() - gate.fed)));
    gate.fed = bytes.size();
    switch (status) {
        case RequestHeadReader::Status::Incomplete:
            return;
        case RequestHeadReader::Status::TooLarge:
            answer(socket, kHeadTooLarge);
            return;
        case RequestHeadReader::Status::Malformed:
            answer(socket, kBadRequest);
            return;
        case RequestHeadReader::Status::Complete:
            break;
    }
    const Decision decision = decide(gate.reader.head(), secrets_);
    if (decision.verdict == Verdict::NotFound) {
        answer(socket, kNotFound);
        return;
    }
    // A body or a second request behind a link's head: not what the page sends.
    if (static_cast<std::size_t>(bytes.size()) != gate.reader.headBytes()) {
        answer(socket, kBadRequest);
        return;
    }
    switch (decision.verdict) {
        case Verdict::NotFound:
            return;
        case Verdict::ServePage:
        case Verdict::CallApi:
            // The HTTP server answers both, one request per connection.
            servePage(socket);
            return;
        case Verdict::OpenLivePage:
            gates_.erase(socket);
            socket->disconnect(this);
            socket->disconnect(socket);
            socket->setReadBufferSize(0);
            track(socket);
            if (openLivePage_) {
                openLivePage_(socket);
            } else {
                socket->abort();
            }
            return;
    }
}

void GatedTcpServer::answer(QTcpSocket* socket, const char* response) {
    socket->read(socket->bytesAvailable());
    socket->write(response);
    socket->disconnectFromHost();
    // A client that does not take the answer is cut off at the deadline.
    auto found = gates_.find(socket);
    if (found != gates_.end()) found->second->deadline = Clock::now() + kRequestHeadTimeout;
}

void GatedTcpServer::servePage(QTcpSocket* socket) {
    // The HTTP server bound to this one reads the head from the socket's buffer and
    // answers at once (the page is in memory); the gate then closes the connection,
    // so the next request comes on a new connection and through the gate again.
    // Before QHttpServer takes the socket, the gate's own handlers step aside.
    gates_.erase(socket);
    socket->disconnect(this);
    socket->disconnect(socket);
    socket->setReadBufferSize(0);
    track(socket);
    addPendingConnection(socket);
    emit newConnection();
    if (socket->bytesAvailable() > 0) emit socket->readyRead();
    if (open_.count(socket) == 0) return;  // the HTTP server closed it already
    socket->disconnectFromHost();
    // The answer leaves before the close; a client that does not read it is cut off.
    auto gate = std::make_unique<Gate>();
    gate->deadline = Clock::now() + kRequestHeadTimeout;
    gates_.emplace(socket, std::move(gate));
}

void GatedTcpServer::closeOverdue(Clock::time_point now) {
    std::vector<QTcpSocket*> overdue;
    for (const auto& [socket, gate] : gates_) {
        if (now >= gate->deadline) overdue.push_back(socket);
    }
    for (QTcpSocket* socket : overdue) {
        gates_.erase(socket);
        socket->abort();
    }
}

}  // namespace tockwell::remote
