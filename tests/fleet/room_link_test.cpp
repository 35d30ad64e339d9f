// SPDX-License-Identifier: MIT
// A room in the fleet against a real Mosquitto with the docs' ACL: it publishes its state
// and online mark (retained), takes cards from the board through the app's command path
// and shows the speaker's acknowledgement in its state, gives the board run control only
// when allowed, and ignores commands for other rooms and commands it cannot read.
#include "fleet/qt/room_link.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>

#include "commands/command_dispatcher.h"
#include "fleet/room_command.h"
#include "platform/qt/event_loop.h"
#include "support/fleet_broker.h"

namespace tockwell::fleet {
namespace {

using namespace std::chrono_literals;
using commands::Command;
using commands::Refusal;
using testing::runEventsUntil;
using testing::TestBroker;

constexpr auto kLimit = 30s;  // a guard against a hanging test, not a measure of speed
const std::string kRoomName = "Hall A/+#";  // any characters

// The app as a room's link sees it: a run and a card, changed only through the app's
// command dispatcher (with the real rules table), and the speaker's Page Up.
class FakeRoom : public remote::RemoteHome {
public:
    FakeRoom() {
        dispatcher_.setStateProbe([this] {
            return commands::CommandState{
                .running = running, .programmeLoaded = false, .cardsAvailable = true};
        });
        const auto change = [this](auto apply) {
            return [this, apply](const commands::CommandRequest& request) {
                apply(request);
                ++handled;
                if (listener_) listener_();
                return Refusal::None;
            };
        };
        dispatcher_.setHandler(Command::ShowCard, change([this](const auto& r) {
                                   card = "showing";
                                   cardText = r.text;
                               }));
        dispatcher_.setHandler(Command::ClearCard, change([this](const auto&) { card = "none"; }));
        dispatcher_.setHandler(Command::Start, change([this](const auto&) { running = true; }));
        dispatcher_.setHandler(Command::Stop, change([this](const auto&) { running = false; }));
        dispatcher_.setHandler(Command::AddMinutes, change([](const auto&) {}));
    }
    remote::RemoteSnapshot snapshot() const override {
        remote::RemoteSnapshot s;
        s.ready = true;
        s.running = running;
        s.modeName = running ? "Talk" : "Idle";
        s.cardStatus = card;
        s.cardText = card == "none" ? "" : cardText;
        s.currentTalk = talk;
        s.seconds = seconds;
        return s;
    }
    commands::CommandOutcome dispatch(const commands::CommandRequest& request,
                                      commands::Sender sender) override {
        return dispatcher_.dispatch(request, sender);
    }
    void setUpdateListener(std::function<void()> listener) override {
        listener_ = std::move(listener);
    }
    void pageUp() {
        if (card == "showing") card = "seen";
        notify();
    }
    void notify() {
        if (listener_) listener_();
    }

    bool running = false;
    std::int64_t seconds = 0;
    std::optional<RoomTalk> talk;
    std::string card = "none";
    std::string cardText;
    int handled = 0;

private:
    commands::CommandDispatcher dispatcher_;
    std::function<void()> listener_;
};

MqttClient::Options clientOptions(int port, const std::string& user, const std::string& password) {
    MqttClient::Options o;
    o.address = FleetAddress{false, "127.0.0.1", port, "conf"};
    o.credentials = FleetCredentials{user, password};
    o.retryFirstSeconds = 1;
    o.retryMostSeconds = 1;
    return o;
}

// A broker, a room on it and the organisers' board, which hears every room.
struct Fleet {
    explicit Fleet(bool allowControl, std::chrono::milliseconds shortestGap = 1s) {
        if (!broker.start()) return;
        MqttClient::Options roomClient = clientOptions(broker.port(), id, "room-pw");
        RoomLink::willFor(roomClient, "conf", kRoomName);
        roomMqtt = std::make_unique<MqttClient>(roomClient);
        link = std::make_unique<RoomLink>(room, *roomMqtt,
                                          RoomLink::Options{.conference = "conf",
                                                            .roomName = kRoomName,
                                                            .allowControl = allowControl,
                                                            .appVersion = "9.9",
                                                            .shortestGap = shortestGap});
        board = std::make_unique<MqttClient>(clientOptions(broker.port(), "board", "board-pw"));
        for (const RoomTopic which :
             {RoomTopic::State, RoomTopic::Talks, RoomTopic::Online, RoomTopic::Ack}) {
            board->subscribe(everyRoomTopic("conf", which));
        }
        QObject::connect(board.get(), &MqttClient::messageReceived,
                         [this](const QString& topic, const QByteArray& payload) {
                             const auto name = parseRoomTopic("conf", topic.toStdString());
                             if (!name) return;
                             const std::string text = payload.toStdString();
                             if (name->which == RoomTopic::Online) online[name->roomId] = text;
                             if (name->which == RoomTopic::State) {
                                 stateBytes.push_back(text.size());
                                 if (auto s = parseRoomState(text).state) states[name->roomId] = *s;
                             }
                             if (name->which == RoomTopic::Talks) {
                                 if (auto t = parseRoomTalks(text).talks) talks.push_back(*t);
                             }
                             if (name->which == RoomTopic::Ack) {
                                 if (auto a = parseRoomCommandAck(text).ack) acks.push_back(*a);
                             }
                         });
        roomMqtt->start();
        board->start();
    }

    bool ready() {
        return runEventsUntil(
            [&] {
                return board->status() == MqttClient::Status::Connected && online[id] == "online" &&
                       states.count(id) > 0;
            },
            kLimit);
    }
    void send(const std::string& roomId, const std::string& command) {
        board->publish(roomTopic("conf", roomId, RoomTopic::Command), command, false);
    }
    bool acked(std::size_t count) {
        return runEventsUntil([&] { return acks.size() >= count; }, kLimit);
    }

    const std::string id = roomId(kRoomName);
    TestBroker broker{{"board:board-pw", QString::fromStdString(id) + ":room-pw", "hall-b:b-pw"}};
    FakeRoom room;
    std::unique_ptr<MqttClient> roomMqtt;
    std::unique_ptr<RoomLink> link;
    std::unique_ptr<MqttClient> board;
    std::map<std::string, std::string> online;
    std::map<std::string, RoomState> states;
    std::vector<std::size_t> stateBytes;
    std::vector<RoomTalks> talks;  // every talks message, in order
    std::vector<RoomCommandAck> acks;
};

TEST(RoomLink, PublishesItsStateAndOnlineAndTheBoardsCardWithItsAcknowledgement) {
    Fleet fleet(false);
    ASSERT_TRUE(fleet.ready()) << fleet.broker.log().toStdString();
    EXPECT_EQ(fleet.states[fleet.id].room, kRoomName);
    EXPECT_EQ(fleet.states[fleet.id].appVersion, "9.9");
    EXPECT_EQ(fleet.states[fleet.id].cardStatus, "none");

    fleet.send(fleet.id, R"({"v":1,"cmd":"card","text":"Lunch in 10 min","id":"c1"})");
    ASSERT_TRUE(fleet.acked(1));
    EXPECT_EQ(fleet.acks[0], (RoomCommandAck{"c1", true, ""}));
    EXPECT_EQ(fleet.room.card, "showing");
    ASSERT_TRUE(
        runEventsUntil([&] { return fleet.states[fleet.id].cardStatus == "showing"; }, kLimit));
    EXPECT_EQ(fleet.states[fleet.id].cardText, "Lunch in 10 min");
    EXPECT_NE(fleet.states[fleet.id].cardShownAt, 0);

    fleet.room.pageUp();
    ASSERT_TRUE(
        runEventsUntil([&] { return fleet.states[fleet.id].cardStatus == "seen"; }, kLimit));
    EXPECT_GE(fleet.states[fleet.id].cardSeenAt, fleet.states[fleet.id].cardShownAt);
}

TEST(RoomLink, RunControlFromTheBoardOnlyWhereTheRoomAllowsIt) {
    const struct {
        const char* name;
        bool allowControl;
        bool started;
        const char* reason;
    } cases[] = {
        {"by default, cards only", false, false, "not allowed from here"},
        {"with --fleet-allow-control", true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fleet fleet(c.allowControl);
        ASSERT_TRUE(fleet.ready()) << fleet.broker.log().toStdString();
        fleet.send(fleet.id, R"({"v":1,"cmd":"start","id":"s"})");
        ASSERT_TRUE(fleet.acked(1));
        EXPECT_EQ(fleet.acks[0], (RoomCommandAck{"s", c.started, c.reason}));
        EXPECT_EQ(fleet.room.running, c.started);
        // A card is always allowed.
        fleet.send(fleet.id, R"({"v":1,"cmd":"card","text":"Wrap up"})");
        ASSERT_TRUE(fleet.acked(2));
        EXPECT_TRUE(fleet.acks[1].ok) << fleet.acks[1].reason;
    }
}

// Commands for another room, and commands the room cannot read, change nothing: the room
// answers only what reaches its own topic, and the bad ones with the reason.
TEST(RoomLink, CommandsForAnotherRoomOrUnreadableDoNothing) {
    Fleet fleet(true);
    ASSERT_TRUE(fleet.ready()) << fleet.broker.log().toStdString();
    const struct {
        const char* payload;
        const char* reason;
    } bad[] = {
        {"start", "not JSON"},
        {R"({"v":2,"cmd":"start"})", "newer schema"},
        {R"({"v":1,"cmd":"quit"})", "not a command a board sends"},
        {R"({"v":1,"cmd":"card","text":"<b>x</b>"})", "card text"},
        {R"({"v":1,"cmd":"add","min":"5"})", "min is not a whole number"},
    };
    fleet.send("hall-b", R"({"v":1,"cmd":"card","text":"For hall B"})");
    for (const auto& c : bad) fleet.send(fleet.id, c.payload);
    ASSERT_TRUE(fleet.acked(std::size(bad)));
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(bad[i].payload);
        EXPECT_FALSE(fleet.acks[i].ok);
        EXPECT_NE(fleet.acks[i].reason.find(bad[i].reason), std::string::npos)
            << fleet.acks[i].reason;
    }
    // The last command is the room's own, after all of the above.
    fleet.send(fleet.id, R"({"v":1,"cmd":"stop","id":"last"})");
    ASSERT_TRUE(fleet.acked(std::size(bad) + 1));
    EXPECT_EQ(fleet.acks.back().id, "last");
    EXPECT_EQ(fleet.acks.size(), std::size(bad) + 1) << "an answer for hall B's card";
    EXPECT_EQ(fleet.room.handled, 1);
    EXPECT_EQ(fleet.room.card, "none");
}

// The talks go in a retained message of their own, only when they change, before the
// state that names it; the state every second carries only its number.
TEST(RoomLink, PublishesTheTalksApartOnlyWhenTheyChange) {
    Fleet fleet(false, std::chrono::milliseconds(1));
    fleet.room.talk = RoomTalk{"g-1", "Keeping time", "Ada", 100, 200};
    ASSERT_TRUE(fleet.ready()) << fleet.broker.log().toStdString();
    ASSERT_TRUE(runEventsUntil([&] { return !fleet.talks.empty(); }, kLimit));
    EXPECT_EQ(fleet.talks.back().talk, fleet.room.talk);
    EXPECT_EQ(fleet.states[fleet.id].talksSeq, fleet.talks.back().seq);
    EXPECT_FALSE(hasTalks(fleet.states[fleet.id]));

    // The clock moves: new states, the same talks.
    const std::size_t talksBefore = fleet.talks.size();
    const std::uint64_t number = fleet.talks.back().seq;
    for (int second = 1; second <= 3; ++second) {
        fleet.room.seconds = second;
        fleet.room.notify();
        ASSERT_TRUE(
            runEventsUntil([&] { return fleet.states[fleet.id].seconds == second; }, kLimit));
        EXPECT_EQ(fleet.states[fleet.id].talksSeq, number);
    }
    // The next talk: its message first, then a state that names it.
    fleet.room.talk = RoomTalk{"g-2", "Closing words", "", 200, 300};
    fleet.room.notify();
    ASSERT_TRUE(
        runEventsUntil([&] { return fleet.states[fleet.id].talksSeq == number + 1; }, kLimit));
    ASSERT_FALSE(fleet.talks.empty());
    EXPECT_EQ(fleet.talks.back().seq, number + 1);
    EXPECT_EQ(fleet.talks.back().talk, fleet.room.talk);
    EXPECT_EQ(fleet.talks.size(), talksBefore + 1);
    for (const std::size_t bytes : fleet.stateBytes) EXPECT_LT(bytes, 300u);
}

// A room sends at most one state per gap: a change within it waits (here, for longer
// than the test), while the answers to commands go out at once.
TEST(RoomLink, AChangeWithinTheGapWaitsForIt) {
    Fleet fleet(false, std::chrono::hours(1));
    ASSERT_TRUE(fleet.ready()) << fleet.broker.log().toStdString();
    const RoomState first = fleet.states[fleet.id];
    fleet.room.running = true;
    fleet.room.notify();
    // The answer comes after anything the room sent before it.
    fleet.send(fleet.id, R"({"v":1,"cmd":"stop"})");
    ASSERT_TRUE(fleet.acked(1));
    EXPECT_EQ(fleet.states[fleet.id].seq, first.seq);
    EXPECT_FALSE(fleet.states[fleet.id].running);
}

// A broker that crashes during a talk and comes back (without the retained messages it
// had not saved): the room connects again and publishes its online mark, talks and state
// anew.
TEST(RoomLink, RepublishesWhenTheBrokerComesBack) {
    Fleet fleet(false);
    ASSERT_TRUE(fleet.ready()) << fleet.broker.log().toStdString();
    const std::uint64_t before = fleet.states[fleet.id].seq;
    ASSERT_TRUE(fleet.broker.kill());
    ASSERT_TRUE(runEventsUntil(
        [&] { return fleet.roomMqtt->status() != MqttClient::Status::Connected; }, kLimit));
    fleet.online.clear();
    fleet.states.clear();
    fleet.talks.clear();
    ASSERT_TRUE(fleet.broker.restart());
    ASSERT_TRUE(fleet.ready()) << fleet.broker.log().toStdString();
    EXPECT_GT(fleet.states[fleet.id].seq, before);
    // The talks its state names are there again too.
    ASSERT_TRUE(runEventsUntil([&] { return !fleet.talks.empty(); }, kLimit));
    EXPECT_EQ(fleet.talks.back().seq, fleet.states[fleet.id].talksSeq);
}

}  // namespace
}  // namespace tockwell::fleet

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
