// SPDX-License-Identifier: MIT
#include "main/board_app.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <utility>

#include "controllers/board_controller.h"
#include "controllers/controls_style.h"
#include "fleet/fleet_credentials.h"
#include "fleet/qt/mqtt_client.h"
#include "fleet/room_command.h"
#include "main/app_identity.h"
#include "main/board_frame_log.h"
#include "main/board_remote.h"
#include "main/roboto_fonts.h"
#include "state/typeface.h"

namespace tockwell {
namespace {

// Runs the organisers' board in the given window. start() sets up the fonts, the controller, the
// broker client and the QML root, connects them, and starts the client only once the receivers of
// its messages exist. Incoming messages pass through onMessage, which turns each kind of topic
// into a call on the controller. Cards travel the other way: a signal of the controller becomes a
// JSON command that sendCommand publishes to one room. Problems go to standard error.
void sayOnStandardError(const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

}  // namespace

BoardApp::BoardApp(QQuickWindow* window, QString assetsFolder, CommandLineOptions options)
    : QObject(window),
      window_(window),
      assetsFolder_(std::move(assetsFolder)),
      options_(std::move(options)) {}

// The root item and the QML engine go before the objects they bound to; the broker's
// link last but one, so no message reaches a board that is gone.
BoardApp::~BoardApp() {
    root_.reset();
    qmlEngine_.reset();
    // The frame log holds a reference to the controller and the remote was built on its board, so
    // both must go before board_.
    frameLog_.reset();
    remote_.reset();
    client_.reset();
    board_.reset();
}

void BoardApp::start() {
    applyAppIdentity(*window_);
    // BoardApp has no Q_OBJECT, so tr() would look under QObject's context.
    window_->setTitle(QCoreApplication::translate("BoardApp", "Tockwell board"));
    const QStringList files =
        robotoFontFiles(assetsFolder_ + QStringLiteral("/fonts"),
                        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    // The files are registered before the default font names the family, so the name can resolve
    // to them.
    for (const QString& file : files) QFontDatabase::addApplicationFont(file);
    QGuiApplication::setFont(QFont(QString::fromLatin1(typeface::kFontFamily)));
    // Qt Quick Controls takes no new style once QML importing it has loaded, so this comes before
    // the engine is made.
    selectControlsStyle();

    // The command line checked the address and read the credentials.
    address_ = *options_.fleet.address;
    // The controller reads time through this function: wall-clock milliseconds since the Unix
    // epoch, independent of the time zone, but able to jump when the system clock is set.
    board_ = std::make_unique<BoardController>(QString::fromStdString(address_.conference),
                                               [] { return QDateTime::currentMSecsSinceEpoch(); });

    fleet::MqttClient::Options link{
        .address = address_,
        .credentials = options_.fleet.credentials,
        .caFile = options_.fleet.caFile.toStdString(),
        .clientId = {},
        .willTopic = {},
        .willPayload = {},
    };
    client_ = std::make_unique<fleet::MqttClient>(std::move(link));
    // Command topics are left out because the board only publishes there. The subscriptions are
    // handed over before the client starts.
    for (const auto which : {fleet::RoomTopic::State, fleet::RoomTopic::Talks,
                             fleet::RoomTopic::Online, fleet::RoomTopic::Ack})
        client_->subscribe(fleet::everyRoomTopic(address_.conference, which));
    connect(client_.get(), &fleet::MqttClient::messageReceived, this, &BoardApp::onMessage);
    auto showStatus = [this] {
        const bool connected = client_->status() == fleet::MqttClient::Status::Connected;
        QString text = client_->statusText();
        // The prefix is seven characters long, so "fleet: connecting" is shown as "connecting";
        // text without it passes unchanged.
        if (text.startsWith(QStringLiteral("fleet: "))) text = text.mid(7);
        board_->setConnection(connected, text);
    };
    connect(client_.get(), &fleet::MqttClient::statusChanged, this, showStatus);
    connect(client_.get(), &fleet::MqttClient::problem, this, &sayOnStandardError);
    connect(board_.get(), &BoardController::cardRequested, this,
            [this](const QString& roomId, const QString& text) {
                // Sending is not the end of it: the room's answer arrives on its Ack topic and
                // reaches the controller through receiveAnswer.
                fleet::RoomCommand command;
                command.request.command = commands::Command::ShowCard;
                command.request.text = text.toStdString();
                sendCommand(roomId, fleet::roomCommandJson(command));
            });
    connect(board_.get(), &BoardController::clearRequested, this, [this](const QString& roomId) {
        fleet::RoomCommand command;
        command.request.command = commands::Command::ClearCard;
        sendCommand(roomId, fleet::roomCommandJson(command));
    });
    connect(board_.get(), &BoardController::messageRefused, this,
            [](const QString& roomId, const QString& reason) {
                sayOnStandardError(
                    QStringLiteral("board: a message of room %1 refused: %2").arg(roomId, reason));
            });
    // board_ is owned by its unique_ptr; marked as C++ owned, it is never garbage-collected by the
    // QML engine, which would leave that pointer dangling.
    QQmlEngine::setObjectOwnership(board_.get(), QQmlEngine::CppOwnership);

    qmlEngine_ = std::make_unique<QQmlEngine>();
    QQmlComponent component(qmlEngine_.get());
    component.loadUrl(QUrl(QStringLiteral("qrc:/qt/qml/Tockwell/TockwellBoard.qml")));
    // Creation is split in two so that the board property is set before completeCreate() finishes
    // the bindings and runs the completion handlers. Created in one step, the QML would first
    // evaluate without a board.
    QObject* object = component.beginCreate(qmlEngine_->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        sayOnStandardError(QStringLiteral("the board cannot be created: ") +
                           component.errorString());
        // The object is either null, which delete accepts, or a root that is not a QQuickItem and
        // that nobody else owns. Returning here leaves the controller and the client unstarted and
        // the window unshown.
        delete object;
        return;
    }
    // root_ is the owner; setParentItem only places the item in the window's scene and passes on
    // no ownership.
    root_.reset(item);
    item->setParentItem(window_->contentItem());
    component.setInitialProperties(item,
                                   {{QStringLiteral("board"), QVariant::fromValue(board_.get())}});
    component.completeCreate();
    // Null unless the environment asks for a log. Made before the board and the client start, it
    // misses no row change they cause.
    frameLog_ = BoardFrameLog::fromEnvironment(*board_, window_);
    board_->start();
    // The server is given the folder that contains the assets folder: for /app/data/assets,
    // absolutePath() yields /app/data.
    if (options_.remote.switchOn) {
        // The board's rooms as a read-only page for phones, on the remote view's server.
        remote_ =
            std::make_unique<BoardRemote>(board_->board(), QFileInfo(assetsFolder_).absolutePath());
        connect(board_.get(), &BoardController::tilesChanged, this,
                [this] { remote_->boardChanged(); });
        remote_->applyCommandLine(options_.remote);
    }
    client_->start();
    // statusChanged reports changes only, so the status at this moment is put on the board by
    // hand.
    showStatus();
    // A plain window of the desktop, of the size the view was made with; maximised or full
    // screen by the window manager, its grid shows more rooms at once.
    window_->setMinimumSize(QSize(640, 400));
    window_->show();
}

// Topics that do not parse as a room topic of this conference are dropped. The retained flag is
// passed on for state and presence, so the controller can tell a stored message from a live one.
void BoardApp::onMessage(const QString& topic, const QByteArray& payload, bool retained) {
    const auto name = fleet::parseRoomTopic(address_.conference, topic.toStdString());
    if (!name) return;
    const QString roomId = QString::fromStdString(name->roomId);
    switch (name->which) {
        case fleet::RoomTopic::State:
            // An empty retained message clears the topic: the room left the conference.
            if (payload.isEmpty()) {
                board_->removeRoom(roomId);
            } else {
                board_->receiveState(roomId, payload, retained);
            }
            break;
        case fleet::RoomTopic::Talks:
            board_->receiveTalks(roomId, payload);
            break;
        case fleet::RoomTopic::Online:
            // Only these two exact payloads count; any other, an empty one included, leaves the
            // room's presence as it was.
            if (payload == QByteArrayLiteral("online") || payload == QByteArrayLiteral("offline"))
                board_->receivePresence(roomId, payload == QByteArrayLiteral("online"), retained);
            break;
        case fleet::RoomTopic::Ack: {
            // The view borrows the payload's bytes with their exact length, so no terminating zero
            // is needed; it is used only during this call.
            const auto ack = fleet::parseRoomCommandAck(
                std::string_view(payload.constData(), std::size_t(payload.size())));
            // An answer that cannot be parsed is ignored.
            if (ack.ack)
                board_->receiveAnswer(roomId, ack.ack->ok, QString::fromStdString(ack.ack->reason));
            break;
        }
        // start() does not subscribe to this kind. Listing it instead of a default label lets the
        // compiler warn when RoomTopic gains a value.
        case fleet::RoomTopic::Command:
            break;
    }
}

// Addresses a single room and keeps no record of the command; a reply is matched to its room by
// the topic it comes in on.
void BoardApp::sendCommand(const QString& roomId, const std::string& json) {
    client_->publish(
        fleet::roomTopic(address_.conference, roomId.toStdString(), fleet::RoomTopic::Command),
        json, false);
}

}  // namespace tockwell
