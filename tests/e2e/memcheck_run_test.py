#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real `tockwell` under Valgrind's memcheck while a talk runs.

The app is started on a virtual X display, its start button clicked, and it runs for
--seconds (120 by default) before a SIGTERM closes it in order. Memcheck then reports
memory errors and definite leaks; any of them with a frame in our code (the app
library, the engine, the runner) fails the test. Reports that lie wholly inside the
system's libraries (Qt, fontconfig, X) are counted and listed, not failed on: they are
not ours to fix.

Only the app's own process is judged. A library may fork a child that does not exec
(libdbus looking for a session bus, on some machines); memcheck keeps quiet in such
children, and each process would in any case write its own report file.

Exit codes: 0 passed, 1 failed, 77 skipped (no valgrind).
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import (SKIPPED, Failure, Screen, Window, app_environment,  # noqa: E402
                         find_start_button, start_xvfb, stop_xvfb, wait_for,
                         write_settings)

OUR_OBJECTS = ("/data/app.so", "liblumaret_engine.so", "/tockwell")
OUR_FUNCTIONS = ("tockwell::", "lumaret::", "lumaret_app_main", "Lumaret")


# Frames of the allocator and the C library, skipped to find who made the call.
ALLOCATION = ("vgpreload_", "libc.so", "libstdc++.so")


def is_ours(frame):
    obj = frame.findtext("obj") or ""
    fn = frame.findtext("fn") or ""
    return obj.endswith(OUR_OBJECTS) or fn.startswith(OUR_FUNCTIONS)


def caused_by_us(error):
    """Whether our code made the faulty access or the lost allocation: one of the first
    three frames above the allocator is ours. Every stack reaches our main at its
    bottom, so frames further down say nothing."""
    frames = [f for f in error.iterfind("stack/frame")
              if not os.path.basename(f.findtext("obj") or "").startswith(ALLOCATION)]
    return any(is_ours(f) for f in frames[:3])


def describe(error):
    kind = error.findtext("kind")
    what = error.findtext("what") or error.findtext("xwhat/text") or ""
    frames = [f"    {f.findtext('fn') or '?'} ({os.path.basename(f.findtext('obj') or '?')}"
              f"{':' + f.findtext('line') if f.findtext('line') else ''})"
              for f in error.iterfind("stack/frame")][:12]
    return "\n".join([f"{kind}: {what}"] + frames)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--seconds", type=int, default=int(os.environ.get("MEMCHECK_SECONDS", 120)))
    options = parser.parse_args()
    if shutil.which("valgrind") is None:
        print("SKIP: valgrind is missing (scripts/install-deps installs it)")
        return SKIPPED

    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-memcheck-") as tmp:
        xvfb, display = start_xvfb()
        env = app_environment(display, tmp)
        # A one-minute talk and discussion: the run passes every phase and bell.
        write_settings(env, '{"lumaret.presets":["1-1-1"]}')
        log = open(os.path.join(options.artifacts, "tockwell.log"), "w")
        app = None
        try:
            # Valgrind runs in the app's process (same pid); %p names each report
            # after its process.
            app = subprocess.Popen(
                ["valgrind", "--tool=memcheck", "--leak-check=full",
                 "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
                 "--num-callers=40", "--child-silent-after-fork=yes", "--xml=yes",
                 "--xml-file=" + os.path.join(options.artifacts, "memcheck.%p.xml"),
                 options.tockwell],
                env=env, stdout=log, stderr=log)
            report = os.path.join(options.artifacts, f"memcheck.{app.pid}.xml")
            window_id = wait_for("the window under valgrind", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^Tockwell$"], env=env,
                capture_output=True, text=True, timeout=30).stdout.split(), limit=240,
                step=2)[0]
            window = Window(env, window_id)
            screen = Screen(env, options.artifacts)
            # The first frames are slow under valgrind: wait for the page to be drawn.
            button = wait_for("the start button", lambda: find_start_button(screen.grab(), window),
                              limit=180, step=3)
            window.click(*button)
            # The run's length is what is checked: memcheck watches a talk this long.
            time.sleep(options.seconds)
            if app.poll() is not None:
                raise Failure(f"tockwell ended during the run (exit {app.returncode})")
            app.send_signal(signal.SIGTERM)
            code = app.wait(timeout=600)
            print(f"tockwell under memcheck ran {options.seconds} s and exited with {code}")
        finally:
            if app is not None and app.poll() is None:
                app.kill()
                app.wait()
            stop_xvfb(xvfb)
            log.close()

    others = [name for name in os.listdir(options.artifacts)
              if name.startswith("memcheck.") and name != os.path.basename(report)]
    if others:
        print(f"reports of other processes, not judged: {', '.join(sorted(others))}")
    errors = ElementTree.parse(report).getroot().findall("error")
    ours = [e for e in errors if caused_by_us(e)]
    theirs = len(errors) - len(ours)
    print(f"memcheck: {len(ours)} reports in our code, {theirs} only in system libraries")
    for error in ours:
        print(describe(error))
    return 1 if ours or code != 0 else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
