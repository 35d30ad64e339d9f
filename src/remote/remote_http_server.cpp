// SPDX-License-Identifier: MIT
#include "remote/remote_http_server.h"

#include <chrono>
#include <mutex>
#include <string_view>

#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QWebSocket>

#include "identity/tockwell_identity.h"
#include "remote/access_token.h"
#include "remote/lan_address.h"
#include "remote/live_message.h"
#include "remote/page_language.h"
#include "remote/qr_code.h"
#include "remote/remote_limits.h"
#include "remote/state_message.h"

namespace tockwell::remote {
namespace {

// A live page that heard nothing for this long gets the state again (milliseconds
// below the heartbeat period, so a one-second sweep never skips a beat).
constexpr std::chrono::milliseconds kResendAfter{900};

// An IPv6 address has colons of its own, so brackets set the port apart. The links and the gate's
// host list are both written with this function and therefore agree in form.
QString hostText(const QHostAddress& address, quint16 port) {
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    return host + QLatin1Char(':') + QString::number(port);
}

// The request paths carry the secrets: the HTTP and WebSocket modules' own messages,
// which name requests when logging rules switch them on, stay off whatever the rules
// say. Installed once; other categories keep the filter that was there.
QLoggingCategory::CategoryFilter previousFilter = nullptr;

void filterServerCategories(QLoggingCategory* category) {
    // The earlier filter runs first so that the switching off below has the last word.
    // installFilter runs this function over the categories already registered before it returns
    // the old filter; previousFilter is still null then, and those categories keep the levels they
    // had.
    if (previousFilter != nullptr) previousFilter(category);
    const std::string_view name = category->categoryName();
    if (name.starts_with("qt.httpserver") || name.starts_with("qt.websockets")) {
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg}) {
            category->setEnabled(type, false);
        }
    }
}

void silenceServerLogging() {
    // A second installation would return this same filter as the previous one, and it would then
    // call itself without end. The guard covers the whole process, however many servers are made.
    static std::once_flag once;
    std::call_once(
        once, [] { previousFilter = QLoggingCategory::installFilter(filterServerCategories); });
}

QHttpServerResponse pageResponse(const QByteArray& page) {
    QHttpServerResponse response(QByteArrayLiteral("text/html; charset=utf-8"), page);
    // The page holds its link's token: never kept by caches, never sent on as a
    // referrer, never framed by another site, and it may talk only to this server.
    response.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    response.setHeader(QByteArrayLiteral("Referrer-Policy"), QByteArrayLiteral("no-referrer"));
    response.setHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    response.setHeader(QByteArrayLiteral("X-Frame-Options"), QByteArrayLiteral("DENY"));
    response.setHeader(QByteArrayLiteral("Content-Security-Policy"),
                       QByteArrayLiteral("default-src 'none'; style-src 'unsafe-inline'; "
                                         "script-src 'unsafe-inline'; connect-src 'self'; "
                                         "img-src data:; frame-ancestors 'none'"));
    // One answer a connection: the browser opens a new one for its next request.
    response.setHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
    // The page's words follow the browser's languages.
    response.setHeader(QByteArrayLiteral("Vary"), QByteArrayLiteral("Accept-Language"));
    return response;
}

QHttpServerResponse jsonResponse(int status, const std::string& body) {
    QHttpServerResponse response(QByteArrayLiteral("application/json"),
                                 QByteArray::fromStdString(body),
                                 static_cast<QHttpServerResponder::StatusCode>(status));
    response.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    response.setHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    response.setHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
    return response;
}

// The request's target as sent, path and query still percent-encoded.
std::string targetOf(const QHttpServerRequest& request) {
    // Decoding here could turn an escaped slash into a real one and shift the path's segments.
    // hasQuery keeps a bare "?" apart from no query at all, a difference answerPage relies on when
    // it picks the page.
    const QUrl& url = request.url();
    std::string target = url.path(QUrl::FullyEncoded).toStdString();
    if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toStdString();
    return target;
}

}  // namespace

// One open WebSocket and what the server remembers of it. The access comes from the link it was
// opened with, and the rate limit is its own, so one busy page does not use up another's commands.
// lastHeard decides the idle close, lastSent the repeated state and lastPing the next ping. Once
// closing is set, the page gets no more states and its messages are ignored, but the entry stays
// until the socket has disconnected.
struct RemoteHttpServer::LivePage {
    std::unique_ptr<QWebSocket> socket;
    Access access = Access::View;
    CommandRateLimit commands{kCommandsPerSecond, std::chrono::seconds(1)};
    Clock::time_point lastHeard;
    Clock::time_point lastSent;
    Clock::time_point lastPing;
    bool closing = false;
};

RemoteHttpServer::RemoteHttpServer(RemoteHome& home)
    : home_(home),
      api_(home,
           [this] {
               // A command's state update has been broadcast already; the answer
               // carries the same state and number.
               return stateMessage(home_.snapshot(), seq_);
           }),
      webSockets_(QString::fromUtf8(identity::kAppName), QWebSocketServer::NonSecureMode) {
    // Only prepared here: followConnectionCount starts the timer with the first connection, so a
    // server without clients does no periodic work.
    sweepTimer_.setInterval(kHeartbeatPeriod);
    connect(&sweepTimer_, &QTimer::timeout, this, [this] { sweep(); });
    webSockets_.setMaxPendingConnections(kMaxClients);
    webSockets_.setHandshakeTimeout(
        std::chrono::duration_cast<std::chrono::milliseconds>(kRequestHeadTimeout).count());
    connect(&webSockets_, &QWebSocketServer::newConnection, this, [this] { takeLivePages(); });
    const QByteArray logPath = qgetenv("TOCKWELL_REMOTE_UPDATE_LOG");
    if (!logPath.isEmpty()) {
        updateLog_ = std::make_unique<QFile>(QString::fromLocal8Bit(logPath));
        // The log is optional: if the file cannot be opened, updateLog_ is empty again and the
        // server runs without it.
        if (!updateLog_->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            updateLog_.reset();
        }
    }
}

RemoteHttpServer::~RemoteHttpServer() {
    // The home may live longer than this server, and its next state update would otherwise call
    // into a destroyed object.
    home_.setUpdateListener(nullptr);
    sweepTimer_.stop();
    for (auto& page : livePages_) {
        // Disconnected first, because abort can emit disconnected at once, and that handler erases
        // from livePages_ while this loop is walking it.
        page->socket->disconnect(this);
        page->socket->abort();
    }
    livePages_.clear();
    if (listener_ != nullptr) listener_->close();
}

// Returns an empty string on success, otherwise the translated reason. It runs once for each
// object: RemoteControl makes a new server for every switch-on. Everything that can be checked
// without the network comes before the port is opened, and the update listener is set last, when a
// state can be sent.
QString RemoteHttpServer::start(const ServerOptions& options) {
    silenceServerLogging();
    QHostAddress bind(QHostAddress::AnyIPv4);
    // setAddress takes only a literal IP address; a host name is not looked up and ends here with
    // the message. With no address given, the server listens on all IPv4 interfaces.
    if (!options.bindAddress.isEmpty() && !bind.setAddress(options.bindAddress)) {
        return QCoreApplication::translate(
                   "RemoteView", "Remote view: \"%1\" is not an IP address (--remote-bind).")
            .arg(options.bindAddress);
    }
    // Both tokens are new at each start, so links from an earlier switch-on no longer match.
    const std::optional<std::string> viewToken = newAccessToken();
    const std::optional<std::string> controlToken = newAccessToken();
    if (!viewToken || !controlToken) {
        return QCoreApplication::translate(
            "RemoteView", "Remote view: the system gave no random numbers for the links.");
    }
    QFile page(QStringLiteral(":/tockwell/remote/remote_page.html"));
    if (!page.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("RemoteView", "Remote view: the page is missing.");
    // Read into memory once; answerPage puts the words in for each request's language.
    page_ = page.readAll();

    auto* listener = new GatedTcpServer();
    if (!listener->listen(bind, options.port)) {
        // The error code and text are read before the listener is deleted, as they belong to it. A
        // port in use gets its own message because the user can do something about it.
        const bool inUse = listener->serverError() == QAbstractSocket::AddressInUseError;
        const QString where = hostText(bind, options.port);
        const QString error = listener->errorString();
        delete listener;
        if (inUse) {
            return QCoreApplication::translate(
                       "RemoteView",
                       "Remote view: port %1 is already in use on %2. Close the program that "
                       "uses it, or choose another port with --remote-port.")
                .arg(options.port)
                .arg(bind.toString());
        }
        return QCoreApplication::translate("RemoteView", "Remote view: cannot listen on %1: %2")
            .arg(where, error);
    }
    listener_ = listener;

    // Also true when the wildcard address was given by hand. It cannot stand in a link, so a real
    // address of this machine is chosen for that, while the host list gets each local IPv4
    // address.
    const bool everyInterface = bind == QHostAddress(QHostAddress::AnyIPv4);
    const QHostAddress linkAddress = everyInterface ? linkAddressForAnyInterface() : bind;
    secrets_.viewToken = *viewToken;
    secrets_.controlToken = *controlToken;
    secrets_.hosts.clear();
    const QList<QHostAddress> reachable =
        everyInterface ? localIpv4Addresses() : QList<QHostAddress>{bind};
    for (const QHostAddress& address : reachable) {
        secrets_.hosts.push_back(hostText(address, options.port).toStdString());
    }
    const QString base = QStringLiteral("http://") + hostText(linkAddress, options.port);
    links_.view = base + QString::fromStdString(linkPath(Access::View, secrets_.viewToken));
    links_.control =
        base + QString::fromStdString(linkPath(Access::Control, secrets_.controlToken));

    // The port is open already, but Qt accepts connections only from the event loop, which does
    // not run before start returns. The gate therefore has its secrets and handlers before the
    // first client.
    listener_->setSecrets(secrets_);
    listener_->setLivePageHandler([this](QTcpSocket* socket) { openLivePage(socket); });
    listener_->setConnectionCountListener([this](int open) { followConnectionCount(open); });
    QFile overlay(QStringLiteral(":/tockwell/remote/overlay_page.html"));
    if (!overlay.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate("RemoteView", "Remote view: the page is missing.");
    }
    overlayPage_ = overlay.readAll();
    QFile sign(QStringLiteral(":/tockwell/remote/sign_page.html"));
    if (!sign.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("RemoteView", "Remote view: the page is missing.");
    signPage_ = sign.readAll();
    QFile board(QStringLiteral(":/tockwell/remote/board_page.html"));
    if (!board.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("RemoteView", "Remote view: the page is missing.");
    boardPage_ = board.readAll();
    // The gate let only our links through; each answer checks the target once more
    // with the same rules.
    for (const char* prefix : {"/view/<arg>", "/control/<arg>"}) {
        // The captured segment is the token, but the handler ignores it and parses the whole
        // target again, so that one set of rules decides for pages and API alike.
        http_.route(QString::fromLatin1(prefix),
                    [this](const QString&, const QHttpServerRequest& request) {
                        return answerPage(request);
                    });
    }
    // Endpoints of one or two path segments after "/api/" ("start", "card/clear").
    http_.route(QStringLiteral("/<arg>/<arg>/api/<arg>"),
                [this](const QString&, const QString&, const QString&,
                       const QHttpServerRequest& request) { return answerApi(request); });
    // An <arg> matches a single path segment, so "card/clear" needs a route with a fourth one.
    // Both routes end in answerApi.
    http_.route(QStringLiteral("/<arg>/<arg>/api/<arg>/<arg>"),
                [this](const QString&, const QString&, const QString&, const QString&,
                       const QHttpServerRequest& request) { return answerApi(request); });
    // The HTTP server takes the gate as its listening socket (and owns it).
    http_.bind(listener_);

    home_.setUpdateListener([this] { broadcastState(); });
    // Built now so that a page connecting before the first state update still gets the current
    // state; send passes on message_ as it stands.
    message_ = QString::fromStdString(stateMessage(home_.snapshot(), seq_));
    return {};
}

// Picks the page by the link's query, then fills in the words for the browser's language. Without
// a query it is the remote page, for both kinds of link; the overlay is open to both as well,
// while the sign and the board belong to the view link.
QHttpServerResponse RemoteHttpServer::answerPage(const QHttpServerRequest& request) {
    // The link's parts point into `target`.
    const std::string target = targetOf(request);
    const std::optional<LinkTarget> link = parseLinkTarget(target, secrets_);
    // A target that parses as an API call is not a page, even if it arrived on a page route.
    if (!link || link->api) return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    const QByteArray* page = nullptr;
    if (!link->hasQuery) {
        page = &page_;
    } else if (link->query == kOverlayQuery) {
        page = &overlayPage_;
    } else if (link->access == Access::View && link->query == kSignQuery) {
        // The view link's only, as the gate says.
        page = &signPage_;
    } else if (link->access == Access::View && link->query == kBoardQuery) {
        page = &boardPage_;
    }
    // Reached by an unknown query, and by a control link that asks for the sign or the board.
    if (page == nullptr) return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    const std::string language =
        pageLanguage(request.value(QByteArrayLiteral("Accept-Language")).toStdString());
    // Each text goes through the home, whose default pageText returns the English unchanged, so a
    // missing translation still leaves a readable page.
    const std::string localised = localisedPage(
        std::string_view(page->constData(), std::size_t(page->size())), language,
        [this, &language](const char* text) { return home_.pageText(language, text); });
    return pageResponse(QByteArray::fromStdString(localised));
}

// Translates between HTTP and the API handler, which knows nothing of Qt's request types. The
// access passed on comes from the token in the path, not from anything else the client sends.
QHttpServerResponse RemoteHttpServer::answerApi(const QHttpServerRequest& request) {
    const std::string target = targetOf(request);
    const std::optional<LinkTarget> link = parseLinkTarget(target, secrets_);
    if (!link || !link->api) return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    // Methods other than GET and POST are passed on as "OTHER", which leaves the refusal and its
    // status to the handler.
    const char* method = request.method() == QHttpServerRequest::Method::Post  ? "POST"
                         : request.method() == QHttpServerRequest::Method::Get ? "GET"
                                                                               : "OTHER";
    const ApiAnswer answer = api_.handle(link->access, method, link->endpoint, link->query,
                                         link->hasQuery, Clock::now());
    return jsonResponse(answer.status, answer.body);
}

// Part of the server interface so that the app can draw codes without linking the QR library
// itself; it arrives with this loaded module.
QImage RemoteHttpServer::qrCode(const QString& text) const {
    return makeQrCode(text);
}

// Keeps the sweep running while there is anything to watch. It starts with the first connection
// rather than the first live page, because the sweep also closes connections that are overdue at
// the gate. It stops only when no connection is open and no live page is left; a page still listed
// needs the sweep to finish its closing.
void RemoteHttpServer::followConnectionCount(int open) {
    if (open > 0 && !sweepTimer_.isActive()) sweepTimer_.start();
    if (open == 0 && livePages_.empty()) sweepTimer_.stop();
}

void RemoteHttpServer::openLivePage(QTcpSocket* socket) {
    // The WebSocket server reads the handshake still in the socket's buffer.
    webSockets_.handleConnection(socket);
    // These bytes arrived before the WebSocket server was listening to the socket. A client that
    // has sent its whole handshake waits for the answer and sends nothing more, so without this
    // signal the handshake would never be read.
    if (socket->bytesAvailable() > 0) emit socket->readyRead();
}

// Turns finished handshakes into live pages. The loop empties the queue, since several connections
// may be waiting by the time the signal is handled.
void RemoteHttpServer::takeLivePages() {
    while (webSockets_.hasPendingConnections()) {
        auto page = std::make_unique<LivePage>();
        page->socket.reset(webSockets_.nextPendingConnection());
        QWebSocket* socket = page->socket.get();
        // nextPendingConnection returns a socket whose parent is the WebSocket server. The page's
        // unique_ptr owns it from here, and two owners would delete it twice.
        socket->setParent(nullptr);
        socket->setMaxAllowedIncomingFrameSize(kMaxIncomingMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxIncomingMessageBytes);
        // The gate passed only our own links; which one is in the path.
        page->access =
            linkAccess(socket->requestUrl().path().toStdString(), secrets_).value_or(Access::View);
        const Clock::time_point now = Clock::now();
        // Counting starts at the connection, so a new page is neither idle nor due for a ping at
        // the first sweep. lastSent is set by the send below.
        page->lastHeard = page->lastPing = now;
        // The handlers hold the socket and look the page up each time, because its entry may have
        // been erased or be closing when a signal arrives.
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) {
                    if (LivePage* live = pageOf(socket)) onMessage(*live, message);
                });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] {
            // untranslated: a WebSocket close reason, read by the page
            if (LivePage* live = pageOf(socket)) closePage(*live, QStringLiteral("text only"));
        });
        // A page that only shows the state sends no messages; its answers to our pings are what
        // keep it from counting as idle.
        connect(socket, &QWebSocket::pong, this, [this, socket] {
            if (LivePage* live = pageOf(socket)) live->lastHeard = Clock::now();
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // Releasing the socket from its unique_ptr matters here: erasing the entry would
            // otherwise delete the socket in the middle of its own signal.
            std::erase_if(livePages_, [socket](const auto& live) {
                if (live->socket.get() != socket) return false;
                // Deleted once its own signal handling is over.
                live->socket.release()->deleteLater();
                return true;
            });
            // Losing the last page may be what lets the sweep timer stop.
            followConnectionCount(listener_ ? listener_->openConnections() : 0);
        });
        livePages_.push_back(std::move(page));
        // The state goes out at once, so a new page does not stay empty until the next update or
        // sweep.
        send(*livePages_.back(), now);
    }
    followConnectionCount(listener_ ? listener_->openConnections() : 0);
}

// Returns null for an unknown socket and also for a page that is closing, so messages still under
// way after the close cannot run commands.
RemoteHttpServer::LivePage* RemoteHttpServer::pageOf(const QWebSocket* socket) {
    for (auto& page : livePages_) {
        if (page->socket.get() == socket) return page->closing ? nullptr : page.get();
    }
    return nullptr;
}

void RemoteHttpServer::onMessage(LivePage& page, const QString& message) {
    const Clock::time_point now = Clock::now();
    page.lastHeard = now;
    // The page's own access and rate limit go in with the message. A command that changes the
    // state calls broadcastState through the home's listener, which is why a finished command
    // needs no answer of its own.
    const LiveReply reply =
        runLiveMessage(home_, page.access, page.commands, message.toStdString(), now);
    switch (reply.kind) {
        case LiveReply::Kind::Done:
            // The state update the command made has gone to every page already.
            break;
        case LiveReply::Kind::Refused:
            // Only the page that sent the command hears of the refusal; the state has not changed
            // for the others.
            page.socket->sendTextMessage(QString::fromStdString(reply.text));
            break;
        case LiveReply::Kind::Close:
            closePage(page, QString::fromStdString(reply.text));
            break;
    }
}

void RemoteHttpServer::closePage(LivePage& page, QString reason) {
    // Set before the close so that nothing more is sent to or taken from the page. The entry is
    // not removed here but by the disconnected handler, which lets callers go on using their
    // reference.
    page.closing = true;
    page.socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
}

// Runs after each state update of the home, and from sweep when the clock alone changed what is
// shown. The number rises first, so the message and the log line carry the same new one.
void RemoteHttpServer::broadcastState() {
    ++seq_;
    if (updateLog_) {
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        // One line an update: the number, the time in microseconds since the Unix epoch and the
        // large clock. It is flushed each time so that a reader can follow along.
        updateLog_->write(QByteArray::number(seq_) + ' ' + QByteArray::number(micros) + ' ' +
                          QByteArray::fromStdString(home_.snapshot().primaryText) + '\n');
        updateLog_->flush();
    }
    // Built once and sent to all pages. It is kept for pages that connect later, for repeats and
    // for the comparison in sweep.
    message_ = QString::fromStdString(stateMessage(home_.snapshot(), seq_));
    const Clock::time_point now = Clock::now();
    for (auto& page : livePages_) send(*page, now);
}

void RemoteHttpServer::send(LivePage& page, Clock::time_point now) {
    if (page.closing) return;
    // A repeat has the same number as the first sending, since only broadcastState raises it.
    page.socket->sendTextMessage(message_);
    page.lastSent = now;
}

void RemoteHttpServer::sweep() {
    const Clock::time_point now = Clock::now();
    // Runs even without live pages, for connections that are still at the gate or in a plain
    // request.
    if (listener_ != nullptr) listener_->closeOverdue(now);
    // Some of what the pages show moves with the clock alone (the sign's time of day, a
    // talk that is now "starting") or with a schedule read without a state update: a
    // state that reads differently from the last one sent goes out as a new one.
    if (!livePages_.empty() &&
        QString::fromStdString(stateMessage(home_.snapshot(), seq_)) != message_) {
        // The comparison text was built with the current number, so only a change in content leads
        // here. The broadcast also renews each page's lastSent, which keeps the loop below from
        // sending the same state twice.
        broadcastState();
    }
    for (auto& page : livePages_) {
        if (page->closing) {
            // Its close frame went out at the last sweep at the latest; a client that
            // does not answer it is cut off.
            page->socket->abort();
            continue;
        }
        // Any text message or pong since then resets this, so only a page that has stopped
        // answering is closed.
        if (now - page->lastHeard >= kIdleTimeout) {
            closePage(*page, QStringLiteral("idle"));
            continue;
        }
        if (now - page->lastPing >= kPingPeriod) {
            page->socket->ping();
            page->lastPing = now;
        }
        // With a sweep each second, a page last sent to 1000 ms ago is due, and still is if the
        // timer fires at 950. One that got an update 300 ms ago is passed over and gets its repeat
        // at the next sweep, after 1300 ms.
        if (now - page->lastSent >= kResendAfter) send(*page, now);
    }
}

}  // namespace tockwell::remote

// The entry that RemoteControl::loadLibrary looks up by name; C linkage keeps the name unmangled,
// and the signature must match the type it is cast to there. The caller owns the returned server.
// `home` must not be null and must outlive it, because the server keeps a reference and uses it in
// its destructor.
extern "C" Q_DECL_EXPORT tockwell::remote::RemoteServer* tockwell_remote_create_server(
    tockwell::remote::RemoteHome* home) {
    return new tockwell::remote::RemoteHttpServer(*home);
}
