// SPDX-License-Identifier: MIT
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "fleet/fleet_credentials.h"
#include "fleet/fleet_topics.h"

namespace tockwell::fleet {

// One connection to the fleet's MQTT broker, on libmosquitto. The network runs on a
// thread of its own: connecting (again and again, waiting longer each time), TLS, the
// broker's answers and the keep-alive never hold up the thread that owns this object,
// which only hands messages over (publish returns at once) and hears of events as
// queued signals. A lost broker is retried until this object is destroyed; a room's
// last will ("offline", retained) is left with the broker at each connect.
class MqttClient : public QObject {
    Q_OBJECT

public:
    struct Options {
        FleetAddress address;
        std::optional<FleetCredentials> credentials;
        std::string caFile;    // TLS: the CA certificates file, else the system's CAs
        std::string clientId;  // empty: the library makes one
        // The last will: published by the broker when this client is gone without a
        // goodbye (crashed, unplugged, silent for 1.5 keep-alive periods).
        std::string willTopic;
        std::string willPayload;
        int keepAliveSeconds = 10;
        // The first wait before connecting again, then doubled up to the longest (seconds).
        int retryFirstSeconds = 1;
        int retryMostSeconds = 30;
    };

    enum class Status { Connecting, Connected, Refused };
    Q_ENUM(Status)

    explicit MqttClient(Options options, QObject* parent = nullptr);
    // Says goodbye to the broker when connected (after `goodbye`, see setGoodbye) and
    // leaves the network thread to end on its own: never waits more than a moment.
    ~MqttClient() override;
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // Starts connecting, on the network thread.
    void start();

    // Hands a message to the network thread; nothing is sent while not connected (a
    // room publishes its state again on each connect). QoS 1: at least once.
    void publish(const std::string& topic, const std::string& payload, bool retain);
    // Subscribes now if connected and again on every connect.
    void subscribe(const std::string& filter);
    // The message sent (retained) just before a planned disconnect, e.g. "offline" on
    // the room's online topic, which the last will would not cover.
    void setGoodbye(const std::string& topic, const std::string& payload);

    Status status() const { return status_; }
    // "fleet: connecting", "fleet: connected", or the problem that keeps it from
    // connecting ("fleet: wrong user name or password").
    QString statusText() const { return statusText_; }

signals:
    void connected();  // each time the broker accepted the connection
    void disconnected();
    // `retained`: the broker kept the message and hands it over on subscribing, so it
    // may be old (a board must not judge a room's clock by it).
    void messageReceived(const QString& topic, const QByteArray& payload, bool retained);
    void statusChanged();
    // A problem in words ("fleet: TLS failed: certificate verify failed"), once for as
    // long as it stands: a problem said again after a successful connect is said again.
    void problem(const QString& text);

private:
    struct Network;
    void onConnected();
    void onDisconnected();
    void onProblem(const QString& text, bool refused);
    void setStatus(Status status, const QString& text);

    std::shared_ptr<Network> network_;
    bool started_ = false;
    std::thread thread_;
    std::future<void> finished_;
    Status status_ = Status::Connecting;
    QString statusText_ = QStringLiteral("fleet: connecting");
    QString lastProblem_;
};

// The words for a refusal of the broker (the CONNACK code of MQTT 3.1.1).
QString connackProblem(int code, bool hadCredentials);

}  // namespace tockwell::fleet
