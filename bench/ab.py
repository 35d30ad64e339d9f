#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures one change on its own: the same figures for two builds of tockwell, taken
in turns (A B A B ...), on a virtual display of their own.

  bench/ab.py BUILD_A BUILD_B

Start to first painted frame (bench/first_frame of BUILD, 12 turns) and the resident
memory 8 s after the start, idle (4 turns): medians, and B against A. Environment:
AB_FRAMES (12), AB_MEMORY (4), AB_ARGS (extra arguments for tockwell, split on spaces), BUILD (build).
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import start_xvfb, stop_xvfb  # noqa: E402


def memory_mib(pid):
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            name, _, rest = line.partition(":")
            if name in ("Rss", "Pss"):
                values[name] = int(rest.split()[0]) / 1024
    return values["Rss"], values["Pss"]


def main():
    build_a, build_b = (os.path.abspath(b) for b in sys.argv[1:3])
    frames_n = int(os.environ.get("AB_FRAMES", "12"))
    memory_n = int(os.environ.get("AB_MEMORY", "4"))
    extra = os.environ.get("AB_ARGS", "").split()
    first_frame = os.path.join(ROOT, os.environ.get("BUILD", "build"), "bench", "first_frame")
    xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="tockwell-ab-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_DATA_HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"), NO_AT_BRIDGE="1")
    env.pop("QT_QPA_PLATFORM", None)
    # A session bus of its own, as on a desktop: without one, Qt's look for it at start
    # takes long and varies.
    bus = subprocess.check_output(["dbus-daemon", "--session", "--fork", "--print-address=1",
                                   "--print-pid=1"], env=env, text=True).split()
    env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
    frames = {build_a: [], build_b: []}
    memory = {build_a: [], build_b: []}
    try:
        for _ in range(frames_n):
            for build in (build_a, build_b):
                out = subprocess.run([first_frame, "30", os.path.join(build, "tockwell")] + extra,
                                     env=env, capture_output=True, text=True, check=True)
                frames[build].append(float(out.stdout.split()[-1]))
        for _ in range(memory_n):
            for build in (build_a, build_b):
                process = subprocess.Popen([os.path.join(build, "tockwell")] + extra, env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                # The memory is measured 8 s into the run, the same moment for both builds.
                time.sleep(8)
                memory[build].append(memory_mib(process.pid))
                process.send_signal(signal.SIGTERM)
                process.wait()
    finally:
        os.kill(int(bus[1]), signal.SIGTERM)
        stop_xvfb(xvfb)
        shutil.rmtree(home, ignore_errors=True)
    fa, fb = statistics.median(frames[build_a]), statistics.median(frames[build_b])
    ra, rb = (statistics.median(m[0] for m in memory[b]) for b in (build_a, build_b))
    pa, pb = (statistics.median(m[1] for m in memory[b]) for b in (build_a, build_b))
    print(f"A {build_a}\nB {build_b}")
    print(f"first frame ms (median of {frames_n}): A {fa:.1f}  B {fb:.1f}  B/A {fb / fa:.2f}x "
          f"({fb - fa:+.1f} ms)")
    print(f"RSS MiB idle (median of {memory_n}):   A {ra:.1f}  B {rb:.1f}  ({rb - ra:+.1f} MiB)")
    print(f"PSS MiB idle:                    A {pa:.1f}  B {pb:.1f}  ({pb - pa:+.1f} MiB)")


if __name__ == "__main__":
    main()
