// SPDX-License-Identifier: MIT
#include "fleet/fleet_topics.h"

#include <set>

#include <gtest/gtest.h>

namespace tockwell::fleet {
namespace {

// Holds for a non-empty level of lower-case letters, digits and dashes. That rules out the slash,
// which would split the level, and the wildcards + and #. Being separate from roomId, it checks
// the ids without relying on that code.
bool plainLevel(const std::string& level) {
    if (level.empty()) return false;
    for (const char c : level) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    }
    return true;
}

TEST(RoomId, PlainNamesStayAndAnythingElseGetsAHash) {
    // A name stays as it is only if it is already a plain id; even a capital or a double dash
    // counts as a change and brings a hash. startsWith includes the dash before the hash, and a
    // long name is cut: 60 letters leave 40 and the dash.
    const struct {
        const char* name;
        std::string room;
        std::string startsWith;  // the readable part
        bool hashed;
    } cases[] = {
        {"a plain id stays as it is", "hall-a", "hall-a", false},
        {"digits", "k1105", "k1105", false},
        {"capitals are lowered", "Hall A", "hall-a-", true},
        {"MQTT wildcards", "A+B#C", "a-b-c-", true},
        {"a slash", "ud2.120/ud2.218", "ud2-120-ud2-218-", true},
        {"NUL", std::string("a\0b", 3), "a-b-", true},
        {"non-ASCII", "Saal \u00c4gypten \u4e2d", "saal-gypten-", true},
        {"only non-ASCII", "\u4e2d\u6587", "room-", true},
        {"empty", "", "room-", true},
        {"only dashes", "---", "room-", true},
        {"leading and trailing blanks", "  Ada ", "ada-", true},
        {"a run of signs is one dash", "a  --  b", "a-b-", true},
        {"a double dash is changed", "a--b", "a-b-", true},
        {"too long", std::string(60, 'x'), std::string(40, 'x') + "-", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = roomId(c.room);
        EXPECT_TRUE(plainLevel(id)) << id;
        EXPECT_TRUE(id.starts_with(c.startsWith)) << id;
        // A hashed id has 8 characters after the readable part: "Hall A" gives "hall-a-", which is
        // 7, so 15 in all. Without a hash the id must be exactly startsWith.
        EXPECT_EQ(id.size(), c.hashed ? c.startsWith.size() + 8 : c.startsWith.size()) << id;
        EXPECT_EQ(roomId(c.room), id) << "the same name, the same id";
    }
}

TEST(RoomId, NamesThatLookAlikeStayApart) {
    // hall-a is a plain id and stays; the others come down to the same readable part, hall-a-, so
    // only the hash can keep them apart. The length 6 keeps the NUL and the A after it in the
    // string.
    const std::string names[] = {"Hall A", "hall a", "hall-a",      "Hall/A",
                                 "Hall+A", "Hall#A", "Hall\u00a0A", std::string("Hall\0A", 6),
                                 "HALL A"};
    std::set<std::string> ids;
    for (const std::string& name : names) ids.insert(roomId(name));
    // The set drops duplicates, so two names sharing an id would make it smaller than the list.
    EXPECT_EQ(ids.size(), std::size(names));
}

TEST(Conference, AcceptsOnlyNamesATopicCanHoldAsTheyAre) {
    // Unlike a room's name, a conference is refused rather than rewritten, while capitals,
    // underscores and dots pass. The longest name is 64 characters: 64 pass and 65 do not.
    const struct {
        std::string conference;
        bool accepted;
    } cases[] = {
        {"fosdem-2026", true},
        {"FOSDEM_2026.main", true},
        {std::string(64, 'c'), true},
        {"", false},
        {std::string(65, 'c'), false},
        {"a/b", false},
        {"a+b", false},
        {"#", false},
        {"a b", false},
        {std::string("a\0b", 3), false},
        {"caf\u00e9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conference);
        // checkConference returns a value when it refuses, hence the negation.
        EXPECT_EQ(!checkConference(c.conference).has_value(), c.accepted);
    }
}

TEST(RoomTopics, AreNamespacedAndTakenApartAgain) {
    const struct {
        RoomTopic which;
        const char* topic;
    } cases[] = {
        {RoomTopic::State, "tockwell/v1/conf/rooms/hall-a/state"},
        {RoomTopic::Online, "tockwell/v1/conf/rooms/hall-a/online"},
        {RoomTopic::Command, "tockwell/v1/conf/rooms/hall-a/command"},
        {RoomTopic::Ack, "tockwell/v1/conf/rooms/hall-a/ack"},
        {RoomTopic::Talks, "tockwell/v1/conf/rooms/hall-a/talks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        EXPECT_EQ(roomTopic("conf", "hall-a", c.which), c.topic);
        EXPECT_EQ(parseRoomTopic("conf", c.topic), (RoomTopicName{"hall-a", c.which}));
    }
    // In MQTT + stands for exactly one topic level, so a single subscription covers the rooms of
    // this conference and of no other.
    EXPECT_EQ(everyRoomTopic("conf", RoomTopic::State), "tockwell/v1/conf/rooms/+/state");
    // In order: another conference, an empty room level, one level too many, the last level
    // missing, and a topic outside rooms.
    for (const char* other :
         {"tockwell/v1/other/rooms/hall-a/state", "tockwell/v1/conf/rooms//state",
          "tockwell/v1/conf/rooms/hall-a/state/x", "tockwell/v1/conf/rooms/hall-a",
          "tockwell/v1/conf/board"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(parseRoomTopic("conf", other));
    }
}

TEST(FleetAddress, ReadsTheBrokerAndTheConference) {
    // Without a port, mqtt takes 1883 and mqtts 8883. A port that is given must be a number from 1
    // to 65535, so 0, 65536, 12ab and a bare colon are refused.
    const struct {
        const char* url;
        std::optional<FleetAddress> address;  // nullopt: refused
    } cases[] = {
        {"mqtt://broker.lan/fosdem", FleetAddress{false, "broker.lan", 1883, "fosdem"}},
        {"mqtts://broker.lan/fosdem", FleetAddress{true, "broker.lan", 8883, "fosdem"}},
        {"mqtt://127.0.0.1:18830/c", FleetAddress{false, "127.0.0.1", 18830, "c"}},
        {"mqtts://[::1]:8884/c", FleetAddress{true, "::1", 8884, "c"}},
        {"mqtt://[fe80::1]/c", FleetAddress{false, "fe80::1", 1883, "c"}},
        {"http://broker/c", std::nullopt},
        {"broker/c", std::nullopt},
        {"mqtt://broker", std::nullopt},
        {"mqtt://broker/", std::nullopt},
        {"mqtt:///c", std::nullopt},
        {"mqtt://user:pw@broker/c", std::nullopt},
        {"mqtt://broker:/c", std::nullopt},
        {"mqtt://broker:0/c", std::nullopt},
        {"mqtt://broker:65536/c", std::nullopt},
        {"mqtt://broker:12ab/c", std::nullopt},
        {"mqtt://[::1/c", std::nullopt},
        {"mqtt://bro ker/c", std::nullopt},
        {"mqtt://broker/a/b", std::nullopt},
        {"mqtt://broker/a+b", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const FleetAddressParse parsed = parseFleetAddress(c.url);
        EXPECT_EQ(parsed.address, c.address) << parsed.error;
        EXPECT_EQ(parsed.error.empty(), c.address.has_value());
        if (parsed.address) {
            // An accepted address must also survive being written out. The host ::1 is stored
            // without its brackets, so the text has to put them back, or port 8884 could not be
            // told from the address.
            EXPECT_EQ(parseFleetAddress(fleetAddressText(*parsed.address)).address, c.address);
        }
    }
}

}  // namespace
}  // namespace tockwell::fleet
