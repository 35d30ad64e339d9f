#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Tockwell's start-up timeline: runs the app with TOCKWELL_STARTUP_TRACE set (the
marks in the runner, the engine and the app print the monotonic clock on stderr),
REPS times, and prints each mark's median time since the process was started, in
milliseconds, with the step from the mark before. Needs a display (DISPLAY).

  bench/startup_trace.py [REPS] [PROGRAM ARGS...]   (default: 5 build/tockwell)
"""
import os
import statistics
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, os.environ.get("BUILD", "build"))


def one_run(command):
    """The marks of one start: [(label, ms since the start)], in order."""
    env = dict(os.environ, TOCKWELL_STARTUP_TRACE="1")
    started = time.monotonic() * 1000.0
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True)
    marks = []
    # A screen that stays still has fewer than three frames: the trace ends after 5 s.
    timer = threading.Timer(5.0, process.terminate)
    timer.start()
    for line in process.stderr:
        if line.startswith("startup-trace "):
            _, at, label = line.rstrip("\n").split(" ", 2)
            marks.append((label, float(at) - started))
            if label == "third frame swapped":
                break
    timer.cancel()
    process.terminate()
    process.wait()
    return marks


def main():
    reps = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    command = sys.argv[2:] or [os.path.join(BUILD, "tockwell")]
    runs = [one_run(command) for _ in range(reps)]
    labels = [label for label, _ in runs[0]]
    print(f"start-up timeline of {os.path.basename(command[0])}: medians of {reps} starts, "
          f"ms since the process was started")
    print(f"{'at ms':>8} {'step':>7}  mark")
    before = 0.0
    for label in labels:
        times = [t for run in runs for name, t in run if name == label]
        at = statistics.median(times)
        print(f"{at:8.1f} {at - before:7.1f}  {label}")
        before = at


if __name__ == "__main__":
    main()
