#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of the real `tockwell` binary on a virtual X display.

With a stored preset of talk 0 and discussion 0 the user presses the start button,
which the test finds on screen and clicks with xdotool: within a few seconds the
header turns red (Overtime). Then the user presses the bell button at the left of the
bottom bar, and the settings file then stores the reminder bell as switched off. Up to
then the process has not loaded Qt Quick Controls (only the drawer and the menu use it).

Everything has a time limit; on failure the screenshots and the app's output are kept
in the artifacts folder. Exit codes: 0 passed, 1 failed.
"""

import argparse
import json
import os
import shutil
import subprocess
import tempfile

from e2e_support import (GREEN, RED, Failure, Screen, Window, app_environment, end_app,
                         find_bell_button, find_start_button, header_colour_count, run, run_test,
                         settings_path, start_xvfb, stop_xvfb, stored_settings, wait_for,
                         write_settings)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "convert"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")

    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-e2e-") as tmp:
        xvfb, display = start_xvfb()
        env = app_environment(display, tmp)
        settings = settings_path(env)
        write_settings(env, '{"lumaret.presets":["0-0-0"]}')
        app = None
        log = open(os.path.join(options.artifacts, "tockwell.log"), "w")
        try:
            app = subprocess.Popen([options.tockwell], env=env, stdout=log,
                                   stderr=subprocess.STDOUT)

            window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Tockwell$"], env, limit=30).split()[0]
            window = Window(env, window_id)
            print(f"window {window.width}x{window.height} at {window.x},{window.y}")
            screen = Screen(env, options.artifacts)

            # The main screen is up once the settings are applied: the idle header.
            wait_for("the idle header", lambda: header_colour_count(screen.grab(), window,
                                                                   GREEN) > 100, 20)
            start = wait_for("the start button", lambda: find_start_button(screen.grab(),
                                                                          window), 10)
            print(f"start button at {start}")
            window.click(*start)

            # Talk 0 and discussion 0: the run reaches Overtime within two ticks.
            wait_for("the red Overtime header",
                     lambda: header_colour_count(screen.grab(), window, RED) > 100, 15)
            if app.poll() is not None:
                raise Failure(f"tockwell ended with {app.returncode}")

            bell = wait_for("the bell button", lambda: find_bell_button(screen.grab(), window,
                                                                       RED), 10)
            print(f"bell button at {bell}")
            window.click(*bell)

            def bell_stored_off():
                text, values = stored_settings(settings)
                return values is not None and values.get("lumaret.remindMe") is False and text

            text = wait_for("the bell switch in the settings file", bell_stored_off, 10)
            if '"lumaret.remindMe":false' not in text:
                raise Failure(f"settings file not in the stored form: {text}")

            # The main screen, a run and the bell are plain Qt Quick: Qt Quick Controls,
            # which only the drawer and the menu use, is not loaded yet.
            with open(f"/proc/{app.pid}/maps") as maps:
                controls = sorted({line.split()[-1] for line in maps
                                   if "QuickTemplates2" in line or "QuickControls2" in line})
            if controls:
                raise Failure(f"Qt Quick Controls loaded before the drawer or menu: {controls}")
            if json.loads(text).get("lumaret.presets") != ["0-0-0"]:
                raise Failure(f"the presets changed: {text}")
            print(f"settings file: {text}")
        finally:
            end_app(app)
            log.close()
            stop_xvfb(xvfb)
    # Screenshots are kept only when something failed.
    shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
