// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "programme/talk.h"
#include "programme/time_parsing.h"

namespace tockwell::programme::testing {

// "2026-12-15T10:00:00+01:00" as an instant; the tests' times are written this way.
inline Instant at(const std::string& iso) {
    // Text that does not parse gives a default Instant and no failure, so a mistyped time shows up
    // only as a wrong result.
    const auto parsed = parseIsoDateTime(iso);
    return parsed ? parsed->instant : Instant{};
}

// The offset is fixed at one hour and the day is copied from the text, so only a start written
// with +01:00 gives a consistent talk.
inline Talk makeTalk(std::string guid, const std::string& start, int minutes,
                     std::string title = "") {
    Talk talk;
    talk.guid = std::move(guid);
    // Reads talk.guid because guid has already been moved from.
    talk.title = title.empty() ? "Talk " + talk.guid : std::move(title);
    talk.room = "Hall 1";
    talk.day = start.substr(0, 10);
    talk.start = at(start);
    talk.length = Seconds(minutes * 60);
    talk.utcOffset = Seconds(3600);
    return talk;
}

}  // namespace tockwell::programme::testing
