# SPDX-License-Identifier: MIT
"""A large schedule for the benchmarks: 1000 talks in 20 rooms on today's date, as a CSV
(the form a club writes by hand; the parsers' own speed is bench/schedule_open's)."""
import datetime

ROOMS = 20
TALKS_PER_ROOM = 50
ROOM = "Room 1"


def write_schedule(path):
    """Writes the schedule to `path`; returns the room to open."""
    day = datetime.date.today()
    start = datetime.datetime.combine(day, datetime.time(0, 0))
    rows = ["start,length,title,speaker,room,guid"]
    for room in range(1, ROOMS + 1):
        for talk in range(TALKS_PER_ROOM):
            at = start + datetime.timedelta(minutes=25 * talk)
            # Past midnight the rows would belong to the next day: keep them on this one.
            at = min(at, start + datetime.timedelta(hours=23, minutes=30))
            rows.append(f'{at:%Y-%m-%dT%H:%M},20,"Talk {talk + 1} in room {room}, on '
                        f'measuring",Speaker {talk};Co-speaker {room},Room {room},'
                        f'r{room}-t{talk}')
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")
    return ROOM
