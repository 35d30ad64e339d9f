#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures one change on its own: the same figures for two builds of tockwell, taken
in turns (A B A B ...), on a virtual display of their own.

  bench/ab.py BUILD_A BUILD_B

Start to first painted frame (bench/first_frame of BUILD, 12 turns), the resident
memory 8 s after the start, idle (4 turns), and, when AB_CPU asks for turns, the CPU
seconds per minute and wake-ups per minute of a run with AB_ARGS (for example
"--full-screen --start"): medians, and B against A. Environment: AB_FRAMES (12),
AB_MEMORY (4), AB_CPU (0), AB_CPU_SECONDS (15, the window of each CPU turn), AB_SETTLE (5,
the seconds from the window shown to the CPU window: a minute and more leaves out what a
run's first minute pays once, such as the clock's glyph images), AB_ARGS (extra arguments
for tockwell, split on spaces), AB_SCREEN (the display's size, 1280x800; when given,
openbox runs on it, so full screen fills it), BUILD (build).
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
import e2e_support as e2e  # noqa: E402
from e2e_support import start_xvfb, stop_xvfb, wait_for  # noqa: E402


def memory_mib(pid):
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            name, _, rest = line.partition(":")
            if name in ("Rss", "Pss"):
                values[name] = int(rest.split()[0]) / 1024
    return values["Rss"], values["Pss"]


def cpu_and_wakeups(pid):
    """CPU nanoseconds and voluntary context switches of the process's threads so far."""
    cpu = switches = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                cpu += int(f.read().split()[0])
            with open(f"/proc/{pid}/task/{task}/status") as f:
                switches += next(int(line.split()[1]) for line in f
                                 if line.startswith("voluntary_ctxt_switches:"))
        except (FileNotFoundError, ProcessLookupError, StopIteration):
            pass
    return cpu, switches


def measure_cpu(command, env, seconds):
    """(CPU s/min, wake-ups/min) of a run, from AB_SETTLE s after its window is shown."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        wait_for("the window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=env,
            capture_output=True, text=True).stdout.strip(), 60)
        time.sleep(float(os.environ.get("AB_SETTLE", "5")))  # the start settles
        cpu0, switches0 = cpu_and_wakeups(process.pid)
        time.sleep(seconds)
        cpu1, switches1 = cpu_and_wakeups(process.pid)
        return (cpu1 - cpu0) / 1e9 * 60 / seconds, (switches1 - switches0) * 60 / seconds
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()


def main():
    build_a, build_b = (os.path.abspath(b) for b in sys.argv[1:3])
    frames_n = int(os.environ.get("AB_FRAMES", "12"))
    memory_n = int(os.environ.get("AB_MEMORY", "4"))
    cpu_n = int(os.environ.get("AB_CPU", "0"))
    cpu_seconds = float(os.environ.get("AB_CPU_SECONDS", "15"))
    extra = os.environ.get("AB_ARGS", "").split()
    e2e.SCREEN = tuple(int(n) for n in os.environ.get("AB_SCREEN", "1280x800").split("x"))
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
    # A window manager only with a display size of its own (full screen needs one); the
    # start-up figures stay comparable with earlier runs without one.
    wm = None
    if "AB_SCREEN" in os.environ:
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        wait_for("openbox", lambda: "WINDOW" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
            text=True).stdout, 20)
    frames = {build_a: [], build_b: []}
    memory = {build_a: [], build_b: []}
    cpu = {build_a: [], build_b: []}
    try:
        for _ in range(cpu_n):
            for build in (build_a, build_b):
                cpu[build].append(measure_cpu([os.path.join(build, "tockwell")] + extra, env,
                                              cpu_seconds))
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
        if wm is not None:
            wm.terminate()
            wm.wait()
        os.kill(int(bus[1]), signal.SIGTERM)
        stop_xvfb(xvfb)
        shutil.rmtree(home, ignore_errors=True)
    print(f"A {build_a}\nB {build_b}\ndisplay {e2e.SCREEN[0]}x{e2e.SCREEN[1]}, "
          f"tockwell {' '.join(extra)}")
    if cpu_n:
        ca, cb = (statistics.median(c[0] for c in cpu[b]) for b in (build_a, build_b))
        wa, wb = (statistics.median(c[1] for c in cpu[b]) for b in (build_a, build_b))
        print(f"CPU s/min (median of {cpu_n} turns of {cpu_seconds:.0f} s): A {ca:.3f}  "
              f"B {cb:.3f}  B/A {cb / ca:.2f}x")
        print(f"wake-ups/min:                    A {wa:.1f}  B {wb:.1f}  B/A {wb / wa:.2f}x")
    if not frames_n or not memory_n:
        return
    fa, fb = statistics.median(frames[build_a]), statistics.median(frames[build_b])
    ra, rb = (statistics.median(m[0] for m in memory[b]) for b in (build_a, build_b))
    pa, pb = (statistics.median(m[1] for m in memory[b]) for b in (build_a, build_b))
    print(f"first frame ms (median of {frames_n}): A {fa:.1f}  B {fb:.1f}  B/A {fb / fa:.2f}x "
          f"({fb - fa:+.1f} ms)")
    print(f"RSS MiB idle (median of {memory_n}):   A {ra:.1f}  B {rb:.1f}  ({rb - ra:+.1f} MiB)")
    print(f"PSS MiB idle:                    A {pa:.1f}  B {pb:.1f}  ({pb - pa:+.1f} MiB)")


if __name__ == "__main__":
    main()
