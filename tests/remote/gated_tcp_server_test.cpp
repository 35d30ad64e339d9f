// SPDX-License-Identifier: MIT
// The gate's connection limit on real loopback sockets: clients that find every place
// taken wait in the kernel's listen queue, and the gate never takes a descriptor from
// the kernel while it already holds the most it may (not even to close it again).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>

#include "platform/qt/event_loop.h"
#include "remote/gated_tcp_server.h"
#include "remote/remote_limits.h"

namespace tockwell::remote {
namespace {

using testing::runEventsUntil;

// Notes how many connections were open each time the kernel handed over one more.
class RecordingGate : public GatedTcpServer {
public:
    std::vector<int> openAtAccept;

protected:
    void incomingConnection(qintptr descriptor) override {
        openAtAccept.push_back(openConnections());
        GatedTcpServer::incomingConnection(descriptor);
    }
};

class GateLimit : public ::testing::Test {
protected:
    // Clients beyond the limit; with the limit they fit the listen queue (50 by default).
    static constexpr int kWaiting = 8;

    void SetUp() override {
        ASSERT_TRUE(gate.listen(QHostAddress::LocalHost, 0));
        // Every client completes its handshake with the kernel before the gate's event
        // loop runs, so the gate finds them all waiting at once: a gate that accepts
        // them all and closes the surplus would do so in its first turn.
        for (int i = 0; i < kMaxClients + kWaiting; ++i) {
            auto client = std::make_unique<QTcpSocket>();
            client->connectToHost(QHostAddress::LocalHost, gate.serverPort());
            ASSERT_TRUE(client->waitForConnected(10'000)) << "client " << i;
            clients.push_back(std::move(client));
        }
    }

    int accepted() const { return static_cast<int>(gate.openAtAccept.size()); }
    int mostHeldAtAccept() const {
        return *std::max_element(gate.openAtAccept.begin(), gate.openAtAccept.end());
    }
    int clientsClosedByGate() const {
        return static_cast<int>(std::count_if(clients.begin(), clients.end(), [](auto& c) {
            return c->state() == QAbstractSocket::UnconnectedState;
        }));
    }

    RecordingGate gate;
    std::vector<std::unique_ptr<QTcpSocket>> clients;
};

TEST_F(GateLimit, TakesNoMoreThanTheLimitAndTheWaitingOnesAsPlacesFree) {
    ASSERT_TRUE(runEventsUntil([&] { return gate.openConnections() == kMaxClients; }));
    // Let the gate and the clients run until every client has heard whatever the gate
    // sends: a gate that takes and closes the surplus would have closed some by now.
    for (auto& client : clients) client->write("G");
    ASSERT_TRUE(runEventsUntil([&] {
        return std::all_of(clients.begin(), clients.end(),
                           [](auto& c) { return c->bytesToWrite() == 0; });
    }));
    EXPECT_EQ(accepted(), kMaxClients);
    EXPECT_LT(mostHeldAtAccept(), kMaxClients);
    EXPECT_EQ(clientsClosedByGate(), 0);

    // Three leave: three of the waiting ones take their places.
    for (int i = 0; i < 3; ++i) clients[i]->abort();
    ASSERT_TRUE(runEventsUntil([&] { return accepted() == kMaxClients + 3; }));
    ASSERT_TRUE(runEventsUntil([&] { return gate.openConnections() == kMaxClients; }));
    EXPECT_LT(mostHeldAtAccept(), kMaxClients);

    // All leave: the rest are taken in turn and every place comes free.
    for (auto& client : clients) client->abort();
    ASSERT_TRUE(runEventsUntil(
        [&] { return accepted() == kMaxClients + kWaiting && gate.openConnections() == 0; }));
    EXPECT_LT(mostHeldAtAccept(), kMaxClients);
}

}  // namespace
}  // namespace tockwell::remote

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
