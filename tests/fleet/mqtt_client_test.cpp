// SPDX-License-Identifier: MIT
// The fleet's MQTT client against a real Mosquitto, started from the configuration and
// ACL the docs ship (fleet_broker.py): retained messages and the last will, the ACL's
// refusals, a wrong password and a TLS failure said once, and a broker that comes late.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>

#include "fleet/qt/mqtt_client.h"
#include "platform/qt/event_loop.h"
#include "support/fleet_broker.h"

using tockwell::testing::TestBroker;

namespace tockwell::fleet {
namespace {

using namespace std::chrono_literals;
using testing::runEventsUntil;

constexpr auto kLimit = 30s;  // a guard against a hanging test, not a measure of speed

struct Received {
    QString topic;
    QByteArray payload;
};

// A client of the test, with what it heard.
struct Client {
    std::unique_ptr<MqttClient> mqtt;
    std::vector<Received> messages;
    QStringList problems;

    Client(const MqttClient::Options& options) : mqtt(std::make_unique<MqttClient>(options)) {
        QObject::connect(mqtt.get(), &MqttClient::messageReceived,
                         [this](const QString& topic, const QByteArray& payload) {
                             messages.push_back({topic, payload});
                         });
        QObject::connect(mqtt.get(), &MqttClient::problem,
                         [this](const QString& text) { problems << text; });
    }
    bool heard(const QString& topic, const QByteArray& payload) const {
        for (const Received& m : messages) {
            if (m.topic == topic && m.payload == payload) return true;
        }
        return false;
    }
    bool connected() const { return mqtt->status() == MqttClient::Status::Connected; }
};

MqttClient::Options options(int port, const std::string& user, const std::string& password) {
    MqttClient::Options o;
    o.address = FleetAddress{false, "127.0.0.1", port, "conf"};
    o.credentials = FleetCredentials{user, password};
    o.retryFirstSeconds = 1;
    o.retryMostSeconds = 1;
    return o;
}

const std::string kOnline = roomTopic("conf", "hall-a", RoomTopic::Online);
const std::string kState = roomTopic("conf", "hall-a", RoomTopic::State);
const std::string kCommand = roomTopic("conf", "hall-a", RoomTopic::Command);

TEST(MqttClientOnABroker, RetainedStateAndOnlineReachALateBoardAndTheLastWillSaysOffline) {
    TestBroker broker({"board:board-pw", "hall-a:a-pw"});
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();

    // The room in a process of its own, so it can be killed as a crash would end it.
    QProcess room;
    room.setProgram(QCoreApplication::applicationFilePath());
    room.setArguments({"--room", QString::number(broker.port())});
    room.start();
    ASSERT_TRUE(runEventsUntil(
        [&] { return room.canReadLine() || room.state() == QProcess::NotRunning; }, kLimit));
    ASSERT_EQ(room.readLine().trimmed(), "published");

    Client board(options(broker.port(), "board", "board-pw"));
    board.mqtt->subscribe(everyRoomTopic("conf", RoomTopic::Online));
    board.mqtt->subscribe(everyRoomTopic("conf", RoomTopic::State));
    board.mqtt->start();
    EXPECT_TRUE(runEventsUntil(
        [&] {
            return board.heard(QString::fromStdString(kOnline), "online") &&
                   board.heard(QString::fromStdString(kState), R"({"v":1,"room":"Hall A"})");
        },
        kLimit))
        << broker.log().toStdString();

    room.kill();
    room.waitForFinished();
    EXPECT_TRUE(runEventsUntil(
        [&] { return board.heard(QString::fromStdString(kOnline), "offline"); }, kLimit))
        << broker.log().toStdString();
}

// Only the board may send a room commands: another room's user and a user of no room
// are refused by the broker's ACL, and the room hears the board's command alone.
TEST(MqttClientOnABroker, TheAclLetsOnlyTheBoardCommandARoom) {
    TestBroker broker({"board:board-pw", "hall-a:a-pw", "hall-b:b-pw", "visitor:v-pw"});
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    Client room(options(broker.port(), "hall-a", "a-pw"));
    room.mqtt->subscribe(kCommand);
    room.mqtt->start();
    ASSERT_TRUE(runEventsUntil([&] { return room.connected(); }, kLimit))
        << broker.log().toStdString();
    // The subscription is made on the broker once it logs it.
    ASSERT_TRUE(runEventsUntil(
        [&] { return broker.log().contains(QString::fromStdString(kCommand) + " (QoS 1)"); },
        kLimit))
        << broker.log().toStdString();

    for (const char* user : {"visitor", "hall-b"}) {
        SCOPED_TRACE(user);
        // mosquitto_pub returns once the broker has taken the message (QoS 1), so it
        // is handled before the board's below.
        const QString password = QString::fromLatin1(user) == "visitor" ? "v-pw" : "b-pw";
        EXPECT_EQ(QProcess::execute("mosquitto_pub",
                                    {"-h", "127.0.0.1", "-p", QString::number(broker.port()), "-q",
                                     "1", "-u", user, "-P", password, "-t",
                                     QString::fromStdString(kCommand), "-m", "intruder"}),
                  0);
    }
    Client board(options(broker.port(), "board", "board-pw"));
    board.mqtt->start();
    ASSERT_TRUE(runEventsUntil([&] { return board.connected(); }, kLimit));
    board.mqtt->publish(kCommand, "from the board", false);
    ASSERT_TRUE(runEventsUntil([&] { return !room.messages.empty(); }, kLimit));
    ASSERT_EQ(room.messages.size(), 1u);
    EXPECT_EQ(room.messages[0].payload, "from the board");
}

TEST(MqttClientOnABroker, AWrongPasswordIsSaidOnceWhileItKeepsTrying) {
    TestBroker broker({"hall-a:a-pw"});
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    Client room(options(broker.port(), "hall-a", "not-the-password"));
    room.mqtt->start();
    // Four refused attempts, a second apart: the client had heard the third refusal
    // before it tried the fourth time.
    EXPECT_TRUE(runEventsUntil([&] { return broker.log().count("not authorised") >= 4; }, kLimit))
        << broker.log().toStdString();
    EXPECT_EQ(room.problems, QStringList{"fleet: wrong user name or password"});
    EXPECT_EQ(room.mqtt->statusText(), "fleet: wrong user name or password");
    EXPECT_EQ(room.mqtt->status(), MqttClient::Status::Refused);
}

TEST(MqttClientOnABroker, SaysConnectingUntilALateBrokerComesThenConnects) {
    int port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    Client room(options(port, "hall-a", "a-pw"));
    room.mqtt->start();
    ASSERT_TRUE(runEventsUntil([&] { return !room.problems.isEmpty(); }, kLimit));
    EXPECT_EQ(room.mqtt->statusText(), "fleet: connecting");
    EXPECT_TRUE(room.problems[0].startsWith("fleet: cannot reach the broker at 127.0.0.1:"))
        << room.problems[0].toStdString();

    TestBroker broker({"hall-a:a-pw"}, false, port);
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    EXPECT_TRUE(runEventsUntil([&] { return room.connected(); }, kLimit))
        << broker.log().toStdString();
    EXPECT_EQ(room.mqtt->statusText(), "fleet: connected");
    EXPECT_EQ(room.problems.size(), 1) << "the refused connects were said once";
}

TEST(MqttClientOnABroker, TlsWithTheBrokersCaConnectsAndWithoutItFailsInWords) {
    TestBroker broker({"hall-a:a-pw"}, true);
    ASSERT_TRUE(broker.start()) << broker.error().toStdString();
    MqttClient::Options trusting = options(broker.port(), "hall-a", "a-pw");
    trusting.address.tls = true;
    trusting.caFile = broker.caFile().toStdString();
    Client good(trusting);
    good.mqtt->start();
    EXPECT_TRUE(runEventsUntil([&] { return good.connected(); }, kLimit))
        << broker.log().toStdString();

    MqttClient::Options systemCas = trusting;
    systemCas.caFile.clear();
    Client refused(systemCas);
    refused.mqtt->start();
    ASSERT_TRUE(runEventsUntil([&] { return !refused.problems.isEmpty(); }, kLimit));
    EXPECT_EQ(refused.problems[0], "fleet: TLS failed: certificate verify failed");
    EXPECT_EQ(refused.mqtt->status(), MqttClient::Status::Refused);
}

// The room of the first test: connects with its last will, publishes its online mark and
// a state (both retained), says so on standard output and waits to be killed.
int runRoom(int port) {
    MqttClient::Options o = options(port, "hall-a", "a-pw");
    o.willTopic = kOnline;
    o.willPayload = "offline";
    MqttClient room(o);
    QObject::connect(&room, &MqttClient::connected, [&] {
        room.publish(kOnline, "online", true);
        room.publish(kState, R"({"v":1,"room":"Hall A"})", true);
        std::printf("published\n");
        std::fflush(stdout);
    });
    room.start();
    return QCoreApplication::exec();
}

}  // namespace
}  // namespace tockwell::fleet

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--room")
        return tockwell::fleet::runRoom(std::atoi(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
