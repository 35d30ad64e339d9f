#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of the session programme with the real `tockwell` on a virtual X
display.

The schedule is a CSV of three talks in one room, times relative to now, each a
two-minute slot of one minute talk and one minute discussion:

  talk 1  slot [now - 90 s, now + 30 s]  started now, so far behind that its talk phase
                                         ends after the slot: straight to Overtime
  talk 2  slot [now + 30 s, now + 150 s] started when talk 1 is stopped, late: its
                                         discussion is shortened to end with the slot
  talk 3  slot [now + 150 s, ...]

The test opens it with `--schedule`, starts talk 1 with the Space key, waits for the red
Overtime header and stops with Space; talk 2 is then current (idle header, green) and is
started and run into Overtime the same way. The session log (CSV and JSON in the data
folder) must then hold both talks with their actual times, and talk 2's discussion must
have ended at its slot's scheduled end (give or take the tick a phase switch takes).
The key L must then show the programme panel. The screenshots of the programme line and
the panel are kept with --keep-screenshots for a look. Every wait has a deadline and waits
on a condition. Exit codes: 0 passed, 1 failed.
"""

import argparse
import datetime
import glob
import json
import os
import shutil
import subprocess
import tempfile

from e2e_support import (GREEN, RED, Failure, Screen, Window, app_environment, close_to, end_app,
                         header_colour_count, run, run_test, start_xvfb, stop_xvfb, wait_for)

ORANGE = (0xFF, 0x98, 0x00)  # Discussion
PANEL_GREY = (0x42, 0x42, 0x42)  # the programme panel's background
ROOM = "Room A"
# How late a logged phase end may be: the app may not have run for a while.
LATE = 20


def iso(moment):
    return moment.isoformat(timespec="seconds")


def write_schedule(path, now):
    slot = datetime.timedelta(minutes=2)
    first = now - datetime.timedelta(seconds=90)
    rows = ["start,length,title,speaker,room,guid,talk,discussion"]
    for i, (title, speaker) in enumerate([("Opening the box", "Ada Byron"),
                                          ("Keeping time", "Grace Hopper; Alan Kay"),
                                          ("Closing words", "Edsger Dijkstra")]):
        rows.append(f'{iso(first + i * slot)},2,"{title}",{speaker},{ROOM},talk-{i + 1},1,1')
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")
    return [first + i * slot for i in range(3)]


def parse_time(text):
    return datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))


def key(env, window, name):
    # The window takes the keyboard focus first: keys sent to a window without it do
    # not all reach the app.
    run(["xdotool", "windowfocus", "--sync", window.id], env)
    run(["xdotool", "key", "--clearmodifiers", name], env)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--keep-screenshots", action="store_true")
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "convert"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")

    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-e2e-") as tmp:
        xvfb, display = start_xvfb()
        env = app_environment(display, tmp)
        now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
        schedule = os.path.join(tmp, "schedule.csv")
        starts = write_schedule(schedule, now)
        day = starts[0].date().isoformat()
        log_folder = os.path.join(env["XDG_DATA_HOME"], "tockwell", "session-logs")
        app = None
        output = open(os.path.join(options.artifacts, "tockwell.log"), "w")
        try:
            app = subprocess.Popen([options.tockwell, "--schedule", schedule, "--day", day],
                                   env=env, stdout=output, stderr=subprocess.STDOUT)
            window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Tockwell$"], env, limit=30).split()[0]
            window = Window(env, window_id)
            screen = Screen(env, options.artifacts)

            def header(colour):
                return lambda: header_colour_count(screen.grab(), window, colour) > 100

            def run_into_overtime(talk):
                key(env, window, "space")
                # The talk phase is a minute; a late talk goes straight on to Overtime.
                wait_for(f"talk {talk} in Overtime", header(RED), 150, step=1)
                key(env, window, "space")
                wait_for(f"the idle header after talk {talk}", header(GREEN), 20)

            wait_for("the idle header", header(GREEN), 30)
            shot_first = screen.count
            run_into_overtime(1)
            shot_second = screen.count
            # Talk 2 runs late: its talk phase ends before its slot does, and its
            # discussion (orange) takes only what is left of the slot.
            key(env, window, "space")
            wait_for("talk 2's discussion", header(ORANGE), 90, step=1)
            shot_discussion = screen.count
            wait_for("talk 2 in Overtime", header(RED), 90, step=1)
            key(env, window, "space")
            wait_for("the idle header after talk 2", header(GREEN), 20)
            # The panel (key L) covers the window's right part with its plain grey.
            key(env, window, "l")
            panel_spot = (window.x + window.width - 30, window.y + window.height * 3 // 4)
            wait_for("the programme panel",
                     lambda: close_to(screen.grab().at(*panel_spot), PANEL_GREY), 20)
            shot_panel = screen.count

            # The room's name has a blank: the file name carries a hash of the name too.
            found = glob.glob(os.path.join(log_folder, f"session-log-{day}-Room_A*.json"))
            if len(found) != 1:
                raise Failure(f"one session log expected in {log_folder}, found {found}")
            json_path = found[0]

            def rows():
                try:
                    with open(json_path, encoding="utf-8") as f:
                        found = json.load(f)
                except (OSError, ValueError):
                    return None
                talks = found.get("talks") if isinstance(found, dict) else None
                return talks if talks and len(talks) == 2 else None

            logged = wait_for("two rows in the session log", rows, 10)
            check_rows(logged, starts)
            if not os.path.exists(json_path[:-len(".json")] + ".csv"):
                raise Failure("no CSV beside the JSON session log")
            if app.poll() is not None:
                raise Failure(f"tockwell ended with {app.returncode}")
            print(f"screenshots: first talk current {shot_first}, second current "
                  f"{shot_second}, its discussion {shot_discussion}, panel {shot_panel}")
        finally:
            end_app(app)
            output.close()
            stop_xvfb(xvfb)
    if not options.keep_screenshots:
        shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


def check_rows(rows, starts):
    """The plan against what happened: talk 1 went from its talk straight to Overtime,
    talk 2's discussion ended exactly at its slot's end."""
    print(json.dumps(rows, indent=1))
    first, second = rows
    for row, guid, start in ((first, "talk-1", starts[0]), (second, "talk-2", starts[1])):
        if row.get("guid") != guid:
            raise Failure(f"row for {guid} expected, got {row}")
        if parse_time(row["scheduled_start"]) != start:
            raise Failure(f"{guid}: scheduled start {row['scheduled_start']}, not {iso(start)}")
        if row["scheduled_length_s"] != 120:
            raise Failure(f"{guid}: scheduled length {row['scheduled_length_s']}")
        for name in ("actual_start", "talk_end", "discussion_end", "stop"):
            if not row.get(name):
                raise Failure(f"{guid}: no {name} in {row}")
        started, talk_end = parse_time(row["actual_start"]), parse_time(row["talk_end"])
        # A phase never ends early; it may end late by however long the app could not
        # run (a busy machine, or the X server held by a screenshot), and the log then
        # holds when it really ended.
        if not -1 <= (talk_end - started).total_seconds() - 60 <= LATE:
            raise Failure(f"{guid}: the talk phase ran {talk_end - started}, not a minute")
    if first["discussion_end"] != first["talk_end"]:
        raise Failure("talk 1 ran past its slot but had a discussion")
    slot_end = starts[1] + datetime.timedelta(minutes=2)
    discussion_end = parse_time(second["discussion_end"])
    if not -2 <= (discussion_end - slot_end).total_seconds() <= LATE:
        raise Failure(f"talk 2's discussion ended at {discussion_end}, not at the slot's "
                      f"end {slot_end}")
    discussion = (discussion_end - parse_time(second["talk_end"])).total_seconds()
    if not 0 < discussion < 60:
        raise Failure(f"talk 2's discussion was {discussion} s, not shortened")
    if parse_time(second["actual_start"]) < parse_time(first["stop"]):
        raise Failure("talk 2 started before talk 1 stopped")


if __name__ == "__main__":
    run_test(main)
