#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real `tockwell` given schedules and log folders it cannot use. Each case is one
ctest test (--case NAME):

  fifo           `--schedule` names a FIFO nobody writes to: the app refuses it (it is
                 not a regular file), says so on its window, and SIGTERM ends it.
  dev-zero       `--schedule /dev/zero` (a device of endless bytes that says it holds
                 none): refused, said on the window, and the window still answers keys
                 (L opens the programme panel); SIGTERM ends it.
  unwritable-log a file where the session logs' folder should be: a talk run and stopped
                 cannot be logged, and the window says so until the folder is usable.

The notice is a line of light amber text in the window's top margin; before any
problem, nothing of that colour is there. Every wait has a deadline and waits on a
condition. Exit codes: 0 passed, 1 failed.
"""

import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import (GREEN, Failure, Screen, Window, app_environment,  # noqa: E402
                         close_to, header_colour_count, run, run_test, start_xvfb,
                         stop_xvfb, wait_for)

NOTICE = (0xFF, 0xCC, 0x80)  # the problem notice's text
PANEL_GREY = (0x42, 0x42, 0x42)  # the programme panel's background
# How long SIGTERM may take to end the app: far beyond an orderly shutdown.
QUIT_LIMIT = 30


def notice_pixels(screen, window):
    """Pixels of the notice's colour in the window's top margin, above the header."""
    count = 0
    for y in range(window.y, window.y + window.height // 24):
        for x in range(window.x, window.x + window.width, 2):
            if close_to(screen.at(x, y), NOTICE, tolerance=24):
                count += 1
    return count


def key(env, window, name):
    run(["xdotool", "windowfocus", "--sync", window.id], env)
    run(["xdotool", "key", "--clearmodifiers", name], env)


def one_talk_schedule(path):
    now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    with open(path, "w", encoding="utf-8") as f:
        f.write("start,length,title,room,guid\n"
                f"{now.isoformat()},20,A talk,Room A,talk-1\n")
    return now.date().isoformat()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--case", required=True,
                        choices=["fifo", "dev-zero", "unwritable-log"])
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "convert"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
    artifacts = os.path.join(options.artifacts, options.case)
    shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts)

    with tempfile.TemporaryDirectory(prefix="tockwell-e2e-") as tmp:
        xvfb, display = start_xvfb()
        env = app_environment(display, tmp)
        args = [options.tockwell]
        if options.case == "fifo":
            schedule = os.path.join(tmp, "schedule.fifo")
            os.mkfifo(schedule)
            args += ["--schedule", schedule]
        elif options.case == "dev-zero":
            args += ["--schedule", "/dev/zero"]
        else:
            schedule = os.path.join(tmp, "schedule.csv")
            args += ["--schedule", schedule, "--day", one_talk_schedule(schedule)]
            os.makedirs(os.path.join(env["XDG_DATA_HOME"], "tockwell"))
            blocker = os.path.join(env["XDG_DATA_HOME"], "tockwell", "session-logs")
            with open(blocker, "w") as f:
                f.write("a file where the folder should be\n")
        log_path = os.path.join(artifacts, "tockwell.log")
        output = open(log_path, "w")
        app = None
        try:
            app = subprocess.Popen(args, env=env, stdout=output, stderr=subprocess.STDOUT)
            window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Tockwell$"], env, limit=30).split()[0]
            window = Window(env, window_id)
            screen = Screen(env, artifacts)
            wait_for("the idle header",
                     lambda: header_colour_count(screen.grab(), window, GREEN) > 100, 30)

            def notice_shown():
                return notice_pixels(screen.grab(), window) > 20

            if options.case == "unwritable-log":
                if notice_pixels(screen.grab(), window) > 0:
                    raise Failure("a notice before any problem")
                key(env, window, "space")
                key(env, window, "space")
                wait_for("the notice of the unwritten log", notice_shown, 30)
                message = "The session log cannot be written"
            else:
                wait_for("the notice of the refused schedule", notice_shown, 30)
                message = "is not a regular file"
                # The window still answers: L opens the programme panel.
                key(env, window, "l")
                panel_spot = (window.x + window.width - 30, window.y + window.height * 3 // 4)
                wait_for("the programme panel",
                         lambda: close_to(screen.grab().at(*panel_spot), PANEL_GREY), 20)
            if app.poll() is not None:
                raise Failure(f"tockwell ended with {app.returncode}")
            app.terminate()
            try:
                app.wait(timeout=QUIT_LIMIT)
            except subprocess.TimeoutExpired:
                raise Failure(f"SIGTERM did not end tockwell within {QUIT_LIMIT} s")
            output.flush()
            with open(log_path, encoding="utf-8", errors="replace") as f:
                said = f.read()
            if message not in said:
                raise Failure(f"'{message}' not on the standard error: {said!r}")
        finally:
            if app is not None and app.poll() is None:
                app.kill()
                app.wait()
            output.close()
            stop_xvfb(xvfb)
    shutil.rmtree(artifacts, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
