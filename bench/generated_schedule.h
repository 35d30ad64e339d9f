// SPDX-License-Identifier: MIT
// The benchmarks' large schedule: 1000 talks in 20 rooms over two days, written as frab
// JSON. Each benchmark varies the talks (moves, cancels, retitles) before they are written.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tockwell::bench {

inline constexpr int kGeneratedRooms = 20;
inline constexpr int kGeneratedTalks = 1000;
inline constexpr int kGeneratedDays = 2;
inline constexpr int kGeneratedTalksPerRoomAndDay =
    kGeneratedTalks / kGeneratedRooms / kGeneratedDays;

struct GeneratedTalk {
    int serial;   // unique across the schedule: its guid and id follow from it
    int room;     // "Room N"
    int minutes;  // from 09:00 of its day
    int length;   // minutes
    std::string title;
    std::vector<std::string> speakers;
    std::string abstract;
};

// Talk `talk` of `room` on one day in the plain form every benchmark starts from: one
// every 30 minutes, 30 minutes long, with a speaker and a co-speaker.
inline GeneratedTalk plainTalk(int serial, int room, int talk) {
    return GeneratedTalk{
        serial,
        room,
        talk * 30,
        30,
        "A talk about the number " + std::to_string(serial) + " and why it matters",
        {"Speaker " + std::to_string(serial), "Co-speaker"},
        "Lorem ipsum dolor sit amet, consectetur adipiscing.",
    };
}

// The frab JSON of `days` (each day's talks, any room order), version text `version`.
inline std::string frabScheduleJson(const std::string& version,
                                    const std::vector<std::vector<GeneratedTalk>>& days) {
    std::string json = R"({"schedule": {"version": ")" + version +
                       R"(", "conference": {"title": "Bench",)"
                       R"( "time_zone_name": "Europe/Berlin", "days": [)";
    for (std::size_t day = 0; day < days.size(); ++day) {
        char date[24];  // room for any int the format is given
        std::snprintf(date, sizeof date, "2026-12-%02d", 15 + static_cast<int>(day));
        json += std::string(day ? "," : "") + R"({"index": )" + std::to_string(day) +
                R"(, "date": ")" + date + R"(", "rooms": {)";
        for (int room = 0; room < kGeneratedRooms; ++room) {
            json += std::string(room ? "," : "") + "\"Room " + std::to_string(room) + "\": [";
            bool first = true;
            for (const GeneratedTalk& talk : days[day]) {
                if (talk.room != room) continue;
                char start[64];
                std::snprintf(start, sizeof start, "%sT%02d:%02d:00+01:00", date,
                              9 + talk.minutes / 60, talk.minutes % 60);
                char length[16];
                std::snprintf(length, sizeof length, "%02d:%02d", talk.length / 60,
                              talk.length % 60);
                std::string persons;
                for (std::size_t i = 0; i < talk.speakers.size(); ++i) {
                    persons += std::string(i ? ", " : "") + R"({"id": )" + std::to_string(i + 1) +
                               R"(, "public_name": ")" + talk.speakers[i] + R"("})";
                }
                json += std::string(first ? "" : ",") + R"({"guid": "00000000-0000-4000-8000-)" +
                        std::to_string(100000000000 + talk.serial) + R"(", "id": )" +
                        std::to_string(talk.serial) + R"(, "date": ")" + start +
                        R"(", "start": "09:00", "duration": ")" + length + R"(", "room": "Room )" +
                        std::to_string(room) + R"(", "title": ")" + talk.title +
                        R"(", "subtitle": "", "abstract": ")" + talk.abstract +
                        R"(", "persons": [)" + persons + "]}";
                first = false;
            }
            json += "]";
        }
        json += "}}";
    }
    return json + "]}}}";
}

}  // namespace tockwell::bench
