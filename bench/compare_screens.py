#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compares what two builds of tockwell show, full screen, on virtual displays of the
usual sizes: a check that a change in how the screens are drawn leaves their look alone.

  bench/compare_screens.py BUILD_A BUILD_B [FOLDER]

For each display size (1280x720, 1920x1080, 3840x2160; COMPARE_SIZES overrides, e.g.
"1920x1080 3840x2160") each build's tockwell starts in full screen under openbox, idle
(the clock at its preset), and the display is grabbed once two grabs in a row agree.
ImageMagick compares the two: the pixels that differ at all, those that differ by more
than the anti-aliasing tolerance (COMPARE_FUZZ, 5% of the range: about 13 of 255), and
the largest difference. The grabs and an image of the differences stay in FOLDER (a
temporary folder, printed, when none is given). Exit code 1 when a size has pixels
beyond the tolerance.
"""
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
import e2e_support as e2e  # noqa: E402
from e2e_support import app_environment, start_xvfb, stop_xvfb, wait_for  # noqa: E402


def grab(env, path):
    subprocess.run(["import", "-window", "root", path], env=env, check=True, timeout=60)
    with open(path, "rb") as f:
        return f.read()


def stable_grab(env, path):
    """The display once the app has drawn it: two grabs in a row the same."""
    previous = [None]

    def settled():
        pixels = grab(env, path)
        same = pixels == previous[0]
        previous[0] = pixels
        return same
    wait_for("the screen to settle", settled, 90, step=0.5)


def shoot(build, size, folder, tag):
    e2e.SCREEN = size
    xvfb, display = start_xvfb()
    try:
        env = app_environment(display, tempfile.mkdtemp(prefix="tockwell-compare-", dir=folder))
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        wait_for("openbox", lambda: "WINDOW" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
            text=True).stdout, 20)
        app = subprocess.Popen([os.path.join(build, "tockwell"), "--full-screen"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("the full-screen window", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)], env=env,
                capture_output=True, text=True).stdout.strip(), 60)
            path = os.path.join(folder, f"{tag}-{size[0]}x{size[1]}.png")
            stable_grab(env, path)
            return path
        finally:
            app.terminate()
            app.wait()
            wm.terminate()
            wm.wait()
    finally:
        stop_xvfb(xvfb)


def compare(a, b, diff, fuzz):
    def metric(name, extra):
        out = subprocess.run(["compare", "-metric", name] + extra + [a, b, diff],
                             capture_output=True, text=True)
        return out.stderr.split()[0]
    return metric("AE", []), metric("AE", ["-fuzz", fuzz]), metric("PAE", [])


def main():
    build_a, build_b = (os.path.abspath(b) for b in sys.argv[1:3])
    folder = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="tockwell-screens-")
    os.makedirs(folder, exist_ok=True)
    fuzz = os.environ.get("COMPARE_FUZZ", "5%")
    sizes = [tuple(int(n) for n in s.split("x")) for s in
             os.environ.get("COMPARE_SIZES", "1280x720 1920x1080 3840x2160").split()]
    print(f"A {build_a}\nB {build_b}\nimages in {folder}")
    failed = False
    for size in sizes:
        a = shoot(build_a, size, folder, "a")
        b = shoot(build_b, size, folder, "b")
        diff = os.path.join(folder, f"diff-{size[0]}x{size[1]}.png")
        differing, beyond, largest = compare(a, b, diff, fuzz)
        total = size[0] * size[1]
        print(f"{size[0]}x{size[1]}: {differing} of {total} pixels differ, {beyond} by more "
              f"than {fuzz}; largest difference {largest} (of 65535)")
        failed = failed or float(beyond) > 0
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
