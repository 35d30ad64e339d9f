// SPDX-License-Identifier: MIT
// The plain part of a refresh of a large schedule that changed: a generated frab JSON of
// 1000 talks in 20 rooms over two days, then a new version of it in which a tenth of
// the talks moved, and in the room in use one talk moved, one was cancelled, one
// renamed, one grew and one came in from the room beside. Measured, each as the median
// of several runs:
//   parse      the new version's bytes to a schedule (on the worker thread in the app;
//              target under 100 ms, as opening a schedule);
//   compare    the check for a new version that cannot be taken and the comparison
//              with the version in use, talk by talk (target under 10 ms);
//   apply      the room's talks taken into the running programme (on the window's
//              thread, between two ticks: target under 10 ms);
// and the heap at its highest during the whole refresh above what was in use before it
// (the new version's bytes, which the download holds anyway, not counted).
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "generated_schedule.h"
#include "programme/programme.h"
#include "programme/schedule/schedule.h"
#include "programme/schedule_changes.h"

namespace {

// The heap in use and its highest point since the last reset, counted by the global
// operator new and delete below.
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

void counted(void* block) {
    if (!block) throw std::bad_alloc();
    const std::size_t now = heapNow += malloc_usable_size(block);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    counted(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    heapNow -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

using namespace tockwell::programme;

using namespace tockwell::bench;

constexpr int kRooms = kGeneratedRooms;
constexpr int kTalks = kGeneratedTalks;
constexpr int kDays = kGeneratedDays;
constexpr int kRoomInUse = 7;
constexpr const char* kDay = "2026-12-15";

// The talks of the schedule, by day; `changed` gives the new version.
std::vector<std::vector<GeneratedTalk>> talks(bool changed) {
    std::vector<std::vector<GeneratedTalk>> days(kDays);
    int serial = 0;
    for (int day = 0; day < kDays; ++day) {
        for (int room = 0; room < kRooms; ++room) {
            for (int talk = 0; talk < kGeneratedTalksPerRoomAndDay; ++talk, ++serial) {
                GeneratedTalk event = plainTalk(serial, room, talk);
                if (changed) {
                    // A tenth of all talks moved by five minutes.
                    if (serial % 10 == 3) event.minutes += 5;
                    if (day == 0 && room == kRoomInUse) {
                        if (talk == 2) event.minutes += 15;
                        if (talk == 4) continue;  // cancelled
                        if (talk == 6) event.title = "A new title";
                        if (talk == 8) event.length = 45;
                    }
                    // One talk of the room beside comes to the room in use.
                    if (day == 0 && room == kRoomInUse + 1 && talk == 12) {
                        event.room = kRoomInUse;
                        event.minutes = 12 * 30 + 10;
                    }
                }
                days[day].push_back(std::move(event));
            }
        }
    }
    return days;
}

std::string generatedSchedule(bool changed) {
    return frabScheduleJson(changed ? "2" : "1", talks(changed));
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    const ParseOptions options{"2026-12-15", std::chrono::seconds(3600), {}};
    const std::string room = "Room " + std::to_string(kRoomInUse);
    const Schedule inUse = *parseSchedule(generatedSchedule(false), options).schedule;
    const std::string newBytes = generatedSchedule(true);

    std::vector<double> parse, compare, apply;
    std::size_t peakBytes = 0;
    std::size_t changeCount = 0;
    std::string counts;
    for (int run = 0; run < 9; ++run) {
        // The room runs its third talk when the new version comes.
        Programme programme(talksOfRoom(inUse, kDay, room).talks);
        programme.makeCurrent(2);
        programme.runStarted(programme.talk(2).start);

        const std::size_t before = heapNow.load();
        heapPeak = before;
        auto start = std::chrono::steady_clock::now();
        ScheduleResult result = parseSchedule(newBytes, options);
        parse.push_back(millisecondsSince(start));
        if (!result.schedule) return 1;

        start = std::chrono::steady_clock::now();
        if (newVersionProblem(*result.schedule, kDay, room, &inUse)) return 1;
        const ScheduleChanges changes = compareSchedules(inUse, *result.schedule, kDay, room);
        compare.push_back(millisecondsSince(start));

        start = std::chrono::steady_clock::now();
        programme.takeNewVersion(talksOfRoom(*result.schedule, kDay, room).talks);
        apply.push_back(millisecondsSince(start));
        peakBytes = heapPeak.load() - before;

        changeCount = changes.changes.size();
        counts = changeCountsText(changes);
        if (!programme.changeWaitsForStop()) return 1;
    }
    std::printf(
        "schedule_refresh: %zu talks in %d rooms, %.1f KiB of JSON; the room's changes: "
        "%s (%zu)\n",
        inUse.talks.size(), kRooms, newBytes.size() / 1024.0, counts.c_str(), changeCount);
    std::printf("schedule_refresh: parse the new version: median %.1f ms (target < 100 ms)\n",
                median(parse));
    std::printf("schedule_refresh: check and compare: median %.2f ms (target < 10 ms)\n",
                median(compare));
    std::printf(
        "schedule_refresh: apply to the running programme: median %.2f ms (target < 10 ms)\n",
        median(apply));
    std::printf("schedule_refresh: heap at its highest during the refresh: +%.2f MiB\n",
                peakBytes / (1024.0 * 1024.0));
    return 0;
}
