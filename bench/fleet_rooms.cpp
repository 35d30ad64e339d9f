// SPDX-License-Identifier: MIT
// A fleet of stand-in rooms for the fleet benchmark (bench/fleet.py): N rooms on one
// broker, each with its own MQTT connection (as N lecterns would have), its presence
// ("online", last will "offline"), its talks message once (retained) and its state
// document, retained, once a second while "running", through the same writer and topics
// as the app. Each room logs in as its room
// id (as the example ACL has it) with the one password of --password-file. Each state message it
// sends is logged as "ROOM-ID SEQ MICROS BYTES" (wall clock, microseconds since the epoch), so the
// benchmark can match it with the board's frame.
//
//   fleet_rooms --port P --conference C --rooms N --seconds S --password-file FILE --log FILE
//   fleet_rooms --ids N      the room ids of N rooms, one a line (the broker's users)
//
// It stops by itself after S seconds; its rooms then say "offline" and go.
#include <mosquitto.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fleet/fleet_topics.h"
#include "fleet/room_state.h"

namespace {

using namespace tockwell::fleet;

std::int64_t micros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Room {
    std::string name;
    std::string id;
    mosquitto* client = nullptr;
    RoomState state;
};

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "fleet_rooms: %s\nusage: fleet_rooms --port P --conference C --rooms N "
                 "--seconds S --password-file FILE --log FILE [--host H]\n"
                 "       fleet_rooms --ids N\n",
                 why);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--ids") {
        const int n = std::atoi(argv[2]);
        for (int i = 1; i <= n && n <= 1000; ++i)
            std::printf("%s\n", roomId("Bench room " + std::to_string(i)).c_str());
        return 0;
    }
    std::string host = "127.0.0.1", conference, passwordFile, logFile;
    int port = 0, rooms = 0;
    double seconds = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--host")
            host = value;
        else if (key == "--port")
            port = std::atoi(value);
        else if (key == "--conference")
            conference = value;
        else if (key == "--rooms")
            rooms = std::atoi(value);
        else if (key == "--seconds")
            seconds = std::atof(value);
        else if (key == "--password-file")
            passwordFile = value;
        else if (key == "--log")
            logFile = value;
        else
            usage("unknown option");
    }
    if (port <= 0 || rooms <= 0 || rooms > 1000 || seconds <= 0 || seconds > 3600 ||
        conference.empty() || logFile.empty()) {
        usage("missing or bad option");
    }
    std::string password;
    if (!passwordFile.empty()) {
        std::ifstream in(passwordFile);
        if (!std::getline(in, password)) usage("cannot read the password file");
    }
    std::ofstream log(logFile, std::ios::app);
    std::mutex logLock;

    mosquitto_lib_init();
    std::vector<Room> fleet(static_cast<std::size_t>(rooms));
    for (int i = 0; i < rooms; ++i) {
        Room& room = fleet[std::size_t(i)];
        room.name = "Bench room " + std::to_string(i + 1);
        room.id = roomId(room.name);
        room.client = mosquitto_new(("bench-" + room.id).c_str(), true, nullptr);
        if (room.client == nullptr) usage("cannot make a client");
        mosquitto_int_option(room.client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
        if (!password.empty())
            mosquitto_username_pw_set(room.client, room.id.c_str(), password.c_str());
        const std::string online = roomTopic(conference, room.id, RoomTopic::Online);
        mosquitto_will_set(room.client, online.c_str(), int(kOffline.size()), kOffline.data(), 1,
                           true);
        if (mosquitto_connect(room.client, host.c_str(), port, 30) != MOSQ_ERR_SUCCESS)
            usage("cannot connect to the broker");
        mosquitto_loop_start(room.client);
        mosquitto_publish(room.client, nullptr, online.c_str(), int(kOnline.size()), kOnline.data(),
                          1, true);
        // A talk of 20 minutes with a programme, a next talk and a standing: the size of a
        // typical running room's message.
        RoomState& s = room.state;
        s.room = room.name;
        s.phase = "Talk";
        s.phaseColor = 0xFF4CAF50u;
        s.running = true;
        s.seconds = 20 * 60;
        s.primaryText = "20:00";
        s.secondaryText = "05:00";
        s.talkMinutes = 20;
        s.discussionMinutes = 5;
        s.reminderMinutes = 5;
        const std::int64_t start = micros() / 1'000'000;
        s.talk = RoomTalk{.guid = "6a0d5c3e-1b7f-4e55-9c11-" + std::to_string(100000000000 + i),
                          .title = "Keeping time in rooms of every size",
                          .speakers = "Grace Hopper, Ada Lovelace",
                          .start = start,
                          .end = start + 30 * 60};
        s.nextTalk =
            RoomTalk{.guid = "", .title = "Closing words", .speakers = "", .start = 0, .end = 0};
        s.nextLine = "Next: 11:30 Closing words";
        s.standing = "2 min behind";
        s.standingSeconds = 120;
        s.appVersion = "bench";
        // The talks go once, in their own message, before the first state that names them.
        s.talksSeq = 1;
        const std::string talks = roomTalksJson(talksOf(s));
        const std::string talksTopic = roomTopic(conference, room.id, RoomTopic::Talks);
        mosquitto_publish(room.client, nullptr, talksTopic.c_str(), int(talks.size()), talks.data(),
                          1, true);
    }

    // Each room ticks once a second, the rooms spread evenly over the second.
    const auto begin = std::chrono::steady_clock::now();
    const auto end = begin + std::chrono::milliseconds(std::int64_t(seconds * 1000));
    std::uint64_t tick = 0;
    while (std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < rooms; ++i) {
            const auto due = begin + std::chrono::milliseconds(std::int64_t(tick) * 1000 +
                                                               std::int64_t(i) * 1000 / rooms);
            std::this_thread::sleep_until(due);
            Room& room = fleet[std::size_t(i)];
            RoomState& s = room.state;
            s.seq += 1;
            s.seconds = std::max<std::int64_t>(0, s.seconds - 1);
            s.sentAtMs = micros() / 1000;
            const std::string json = roomStateJson(s, TalksIn::OwnMessage);
            const std::string topic = roomTopic(conference, room.id, RoomTopic::State);
            const std::int64_t at = micros();
            mosquitto_publish(room.client, nullptr, topic.c_str(), int(json.size()), json.data(), 1,
                              true);
            std::lock_guard lock(logLock);
            log << room.id << ' ' << s.seq << ' ' << at << ' ' << json.size() << '\n';
        }
        log.flush();
        ++tick;
    }
    for (Room& room : fleet) {
        const std::string online = roomTopic(conference, room.id, RoomTopic::Online);
        mosquitto_publish(room.client, nullptr, online.c_str(), int(kOffline.size()),
                          kOffline.data(), 1, true);
        mosquitto_disconnect(room.client);
        mosquitto_loop_stop(room.client, false);
        mosquitto_destroy(room.client);
    }
    mosquitto_lib_cleanup();
    return 0;
}
