// SPDX-License-Identifier: MIT
// Opening a large schedule: a generated frab JSON of 1000 talks in 20 rooms over two
// days, read and turned into one room's programme. Prints the time from the bytes in
// memory to the programme (median of several runs; target under 100 ms) and the heap
// the schedule and the programme keep (target under 2 MiB). Then the lists a chair picks
// from for a schedule of 100,000 rooms of one talk each (grouping must stay linear).
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "generated_schedule.h"
#include "programme/programme.h"
#include "programme/schedule/schedule.h"

namespace {

using namespace tockwell::programme;

using namespace tockwell::bench;

constexpr int kRooms = kGeneratedRooms;
constexpr int kTalks = kGeneratedTalks;
constexpr int kDays = kGeneratedDays;

std::string generatedSchedule() {
    std::vector<std::vector<GeneratedTalk>> days(kDays);
    int serial = 0;
    for (int day = 0; day < kDays; ++day) {
        for (int room = 0; room < kRooms; ++room) {
            for (int talk = 0; talk < kGeneratedTalksPerRoomAndDay; ++talk, ++serial) {
                days[day].push_back(plainTalk(serial, room, talk));
            }
        }
    }
    return frabScheduleJson("bench", days);
}

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

}  // namespace

int main() {
    const std::string bytes = generatedSchedule();
    const ParseOptions options{"2026-12-15", std::chrono::seconds(3600)};

    std::vector<double> milliseconds;
    std::size_t keptBytes = 0;
    std::size_t talks = 0;
    for (int run = 0; run < 9; ++run) {
        const std::size_t before = heapInUse();
        const auto start = std::chrono::steady_clock::now();
        ScheduleResult result = parseSchedule(bytes, options);
        RoomTalks room = talksOfRoom(*result.schedule, "2026-12-15", "Room 7");
        Programme programme(std::move(room.talks));
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        keptBytes = heapInUse() - before;
        talks = result.schedule->talks.size();
        if (programme.size() != static_cast<std::size_t>(kTalks / kRooms / kDays)) return 1;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("schedule_open: %zu talks in %d rooms, %.1f KiB of JSON\n", talks, kRooms,
                bytes.size() / 1024.0);
    std::printf(
        "schedule_open: parse + one room's programme: median %.1f ms, best %.1f ms "
        "(target < 100 ms)\n",
        milliseconds[milliseconds.size() / 2], milliseconds.front());
    std::printf(
        "schedule_open: heap kept by the schedule and the programme: %.2f MiB "
        "(target < 2 MiB)\n",
        keptBytes / (1024.0 * 1024.0));

    Schedule manyRooms;
    constexpr int kManyRooms = 100000;
    for (int room = 0; room < kManyRooms; ++room) {
        Talk talk;
        talk.title = "Talk " + std::to_string(room);
        talk.room = "Room " + std::to_string(room);
        talk.day = "2026-12-15";
        talk.length = std::chrono::minutes(30);
        manyRooms.talks.push_back(std::move(talk));
    }
    const auto start = std::chrono::steady_clock::now();
    const RoomChoice choice = chooseRoomAndDay(manyRooms, "2026-12-15", std::nullopt, std::nullopt);
    const auto end = std::chrono::steady_clock::now();
    if (choice.rooms.size() != static_cast<std::size_t>(kManyRooms)) return 1;
    std::printf("schedule_open: day and room lists of %d rooms: %.1f ms\n", kManyRooms,
                std::chrono::duration<double, std::milli>(end - start).count());
    return 0;
}
