// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "programme/clock.h"

namespace tockwell::programme {

// The rules of one time zone: which UTC offset is in force at an instant. Local times
// of a schedule are placed through this once, when the schedule is read, so the listed
// time, the run and the overlap warnings all use the same instant and offset.
class ZoneRules {
public:
    virtual ~ZoneRules() = default;
    virtual Seconds offsetAt(Instant instant) const = 0;
    // The zone's IANA name; empty for a bare offset.
    virtual std::string name() const = 0;
};

// A zone of the system's zone database by IANA name ("Europe/Rome"); nothing for a name
// the database does not know.
std::shared_ptr<const ZoneRules> namedZone(std::string_view name);
// The same offset at every instant: where no zone is known, only the machine's offset.
std::shared_ptr<const ZoneRules> fixedOffsetZone(Seconds offset);

// A wall-clock time placed in a zone. A time the clocks skip (the hour lost when summer
// time starts) is moved on by the change, as the clocks were; `skipped` says so. A time
// the clocks pass twice (autumn) is the first of the two.
struct LocalPlacement {
    Instant instant{};
    Seconds utcOffset{0};
    bool skipped = false;
};
// `localAsUtc` is the wall-clock date and time read as if it were UTC.
LocalPlacement placeLocalTime(const ZoneRules& zone, Instant localAsUtc);

}  // namespace tockwell::programme
