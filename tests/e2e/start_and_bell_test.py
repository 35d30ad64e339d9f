#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of the real `tockwell` binary on a virtual X display.

With a stored preset of talk 0 and discussion 0 the user presses the start button,
which the test finds on screen and clicks with xdotool: within a few seconds the
header turns red (Overtime). Then the user presses the bell button at the left of the
bottom bar, and the settings file then stores the reminder bell as switched off.

Everything has a time limit; on failure the screenshots and the app's output are kept
in the artifacts folder. Exit codes: 0 passed, 1 failed, 77 skipped (the QML screens
are not part of this build, so there is nothing to drive yet).
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

GREEN = (0x4C, 0xAF, 0x50)  # Idle and Talk
RED = (0xF4, 0x43, 0x36)  # Overtime
SCREEN = (1280, 800)  # the virtual display, pixels


class Failure(Exception):
    pass


def wait_for(what, predicate, limit, step=0.2):
    """Calls predicate until it returns something true; fails after `limit` seconds."""
    deadline = time.monotonic() + limit
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {limit} s waiting for {what}")
        time.sleep(step)


def run(args, env, limit=20):
    return subprocess.run(args, env=env, check=True, capture_output=True, text=True,
                          timeout=limit).stdout


def start_xvfb():
    """Starts Xvfb on a free display; returns (process, display). A server that picks
    a display whose socket another, killed server left behind exits at once after
    naming it; such a start is tried again."""
    for _ in range(3):
        xvfb, display = start_xvfb_once()
        time.sleep(0.3)
        if xvfb.poll() is None and subprocess.run(
                ["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, timeout=20).returncode == 0:
            return xvfb, display
        stop_xvfb(xvfb)
    raise Failure("Xvfb did not start")


def stop_xvfb(xvfb):
    """Ends Xvfb so that it removes its lock and socket (a killed one leaves them)."""
    xvfb.terminate()
    try:
        xvfb.wait(timeout=10)
    except subprocess.TimeoutExpired:
        xvfb.kill()
        xvfb.wait()


def start_xvfb_once():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        # -noreset: the server lives until we end it. Without it, it resets whenever its
        # last client leaves, and a client connecting at that moment is turned away.
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    os.set_blocking(read_end, False)
    while not number.endswith(b"\n"):
        if time.monotonic() > deadline or xvfb.poll() is not None:
            xvfb.kill()
            raise Failure("Xvfb did not start")
        try:
            chunk = os.read(read_end, 16)
        except BlockingIOError:
            time.sleep(0.05)
            continue
        if not chunk:
            time.sleep(0.05)
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def app_environment(display, root):
    """The environment of a `tockwell` under test: the display given, and home, data,
    config, cache and runtime folders of its own under `root`, so that nothing of the
    machine's or the last run's state reaches it. No session or system bus: their
    addresses name a socket nobody listens on, so libdbus neither finds the tester's
    bus nor launches one (a forked launcher is machine-dependent). No sound server: the
    same, which also keeps libpulse from spawning one."""
    folders = {name: os.path.join(root, name) for name in
               ("home", "data", "config", "cache", "state", "runtime")}
    for name, path in folders.items():
        os.makedirs(path, mode=0o700, exist_ok=True)
    nowhere = os.path.join(root, "nobody-listens-here")
    # Qt's variables of the tester's session (scale factors, styles, a platform or a
    # renderer) would change what the screenshots show.
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "QML_", "XDG_", "WAYLAND_", "DBUS_", "PULSE_"))
           and k not in ("DEBUGINFOD_URLS", "SESSION_MANAGER")}
    env.update(DISPLAY=display, HOME=folders["home"], XDG_DATA_HOME=folders["data"],
               XDG_CONFIG_HOME=folders["config"], XDG_CACHE_HOME=folders["cache"],
               XDG_STATE_HOME=folders["state"], XDG_RUNTIME_DIR=folders["runtime"],
               DBUS_SESSION_BUS_ADDRESS=f"unix:path={nowhere}",
               DBUS_SYSTEM_BUS_ADDRESS=f"unix:path={nowhere}",
               PULSE_SERVER=f"unix:{nowhere}", QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    return env


def settings_path(env):
    """The settings file of the app started with `env`."""
    return os.path.join(env["XDG_DATA_HOME"], "tockwell", "settings_store.json")


def write_settings(env, text):
    os.makedirs(os.path.dirname(settings_path(env)), exist_ok=True)
    with open(settings_path(env), "w", encoding="utf-8") as f:
        f.write(text)


class Screen:
    """Screenshots of the whole display as raw RGB."""

    def __init__(self, env, artifacts):
        self.env = env
        self.artifacts = artifacts
        self.count = 0
        self.pixels = b""

    def grab(self):
        self.count += 1
        png = os.path.join(self.artifacts, f"screen-{self.count:02d}.png")
        run(["import", "-window", "root", png], self.env)
        self.pixels = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                                     capture_output=True, timeout=20).stdout
        if len(self.pixels) != SCREEN[0] * SCREEN[1] * 3:
            raise Failure(f"unexpected screenshot size {len(self.pixels)} bytes")
        return self

    def at(self, x, y):
        i = (y * SCREEN[0] + x) * 3
        return tuple(self.pixels[i:i + 3])


def close_to(colour, expected, tolerance=8):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class Window:
    def __init__(self, env, window_id):
        self.env = env
        self.id = window_id
        geometry = dict(line.split("=", 1) for line in
                        run(["xdotool", "getwindowgeometry", "--shell", window_id], env).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def click(self, x, y):
        """Clicks at (x, y) in window coordinates."""
        run(["xdotool", "mousemove", "--window", self.id, str(x), str(y), "click", "1"], self.env)


def header_colour_count(screen, window, colour):
    """Pixels of `colour` along a row through the header (a tenth of the height down)."""
    y = window.y + window.height // 10
    return sum(1 for x in range(window.x, window.x + window.width)
               if close_to(screen.at(x, y), colour))


def find_start_button(screen, window):
    """The start button: the round button centred on the bar, with a black icon. Its
    centre is the middle of the black run on the window's centre column, low half."""
    x = window.x + window.width // 2
    # Black, not the dark background (0x1F in each channel).
    dark = [y for y in range(window.y + window.height // 2, window.y + window.height)
            if max(screen.at(x, y)) < 12]
    if not dark:
        return None
    return window.width // 2, (dark[0] + dark[-1]) // 2 - window.y


def find_bell_button(screen, window, bar_colour):
    """The bell button: the first icon in the bar from the left. The bar is found on a
    column just inside its left edge; its middle row is scanned for the icon."""
    column = window.x + 14
    rows = [y for y in range(window.y + window.height // 2, window.y + window.height)
            if close_to(screen.at(column, y), bar_colour)]
    if not rows:
        return None
    middle = (rows[0] + rows[-1]) // 2
    icon = []
    for x in range(column, window.x + window.width // 3):
        if not close_to(screen.at(x, middle), bar_colour, tolerance=40):
            icon.append(x)
        elif icon and x - icon[-1] > 12:
            break  # the gap after the icon
    if not icon:
        return None
    return (icon[0] + icon[-1]) // 2 - window.x, middle - window.y


def stored_settings(path):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        return text, json.loads(text)
    except (OSError, ValueError):
        return None, None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--screens-missing", action="store_true")
    options = parser.parse_args()
    if options.screens_missing:
        print("SKIP: the QML screens are not part of this build")
        return SKIPPED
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
            if json.loads(text).get("lumaret.presets") != ["0-0-0"]:
                raise Failure(f"the presets changed: {text}")
            print(f"settings file: {text}")
        finally:
            if app is not None and app.poll() is None:
                app.send_signal(signal.SIGTERM)
                try:
                    app.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    app.kill()
                    app.wait()
            log.close()
            stop_xvfb(xvfb)
    # Screenshots are kept only when something failed.
    shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


def run_test(main):
    """Runs an end-to-end test's `main` as the process: its exit code, or 1 after a
    failure, with where to look."""
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        print("screenshots and the app's output are in the artifacts folder", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    run_test(main)
