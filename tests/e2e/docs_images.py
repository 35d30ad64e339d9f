#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The screenshots of the guides, made by the real `tockwell` on a virtual X display.

    docs_images.py --tockwell build/tockwell [--optimise] OUTPUT_FOLDER

writes, each run under the same names, so that two builds' folders can be compared file by
file (before and after a change of the screens):

  idle.png            the main screen, idle, with the default presets (1280 x 720)
  talk.png            a talk running (the clock's second depends on the moment of the shot)
  presets.png         the presets drawer open (key P)
  keys.png            the keys overlay (key F1)
  programme-line.png  the main screen with a session programme (tests/programme/fixtures/
                      evening.csv, a day in years to come, so that the line reads the same
                      in every run)
  programme.png       the session programme's panel over it (key L)
  compact.png         the compact timer (--compact, 300 x 90)
  presets-de.png      the presets drawer in German (--language de)
  talk-ar.png         a talk running in Arabic (--language ar): the layout mirrored, the
                      clock's digits in their order
  remote.png          the control page of the remote view in a phone-sized browser
                      (412 x 915), when Chromium and Selenium are there
  fleet-board.png     the organisers' board (--board, 1280 x 720) with
                      three rooms of a conference on a loopback Mosquitto: one running a
                      talk, one with a card not yet seen, one idle; when mosquitto is there

Each shot is of the app's own window (or the browser's page), taken once the screen has
settled (two grabs alike); the window sizes are checked, not assumed. Without a window
manager, so no frame is drawn around the window. The app runs with settings, data and
cache folders of its own, so nothing of the machine's settings reaches the pictures.
`--optimise` passes the PNGs through optipng when it is installed. Exit codes: 0 done,
1 failed.
"""

import argparse
import fcntl
import os
import shutil
import socket
import subprocess

from e2e_support import (GREEN, Failure, Window, app_environment, end_app, run, run_test,
                         start_xvfb, stop_xvfb, wait_for)

MAIN = (1280, 720)  # the main window's size on its first start
COMPACT = (300, 90)  # the compact timer's size on its first start
FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programme",
                       "fixtures", "evening.csv")
SCHEDULE = "evening.csv"
ROOM = "Main hall"
ROOT = "/tmp/tockwell-docs-images"


class Shots:
    """Grabs of one window of the display, as raw RGB to compare and as PNG to keep."""

    def __init__(self, env, output):
        self.env = env
        self.output = output
        self.written = []

    def pixels(self, window_id):
        return subprocess.run(["import", "-window", window_id, "-depth", "8", "rgb:-"],
                              env=self.env, check=True, capture_output=True, timeout=30).stdout

    def at(self, pixels, width, x, y):
        i = (y * width + x) * 3
        return tuple(pixels[i:i + 3])

    def settled(self, window_id):
        """The window's pixels once two grabs in a row are alike (a drawer or a panel
        that slides in, a first frame still being drawn)."""
        last = [None]

        def alike():
            now = self.pixels(window_id)
            same = now == last[0]
            last[0] = now
            return same

        wait_for("the screen to settle", alike, 90, step=0.3)
        return last[0]

    def save(self, window_id, name, size, settle=True):
        """Saves the window as OUTPUT/name.png, settled unless it is a running clock
        (which changes every second); its size must be `size`."""
        if settle:
            self.settled(window_id)
        path = os.path.join(self.output, name + ".png")
        # -strip: no creation and change dates in the file, so that an unchanged screen
        # gives the same bytes.
        run(["import", "-window", window_id, "-strip", "png:" + path], self.env, limit=30)
        found = tuple(int(v) for v in run(["identify", "-format", "%w %h", path],
                                          self.env).split())
        if found != size:
            raise Failure(f"{name}.png is {found[0]} x {found[1]}, not {size[0]} x {size[1]}")
        self.written.append(path)
        print(f"{name}.png")


def header_green(shots, window_id, size):
    """Pixels of the Idle and Talk green along a row through the header (a tenth of the
    window's height down)."""
    pixels = shots.pixels(window_id)
    y = size[1] // 10
    return sum(1 for x in range(0, size[0], 2)
               if all(abs(a - b) <= 8 for a, b in zip(shots.at(pixels, size[0], x, y), GREEN)))


def header_band(shots, window_id, size):
    """The header's rows, raw: its text (Idle, Talk) changes them."""
    pixels = shots.pixels(window_id)
    return pixels[:size[0] * 3 * (size[1] // 6)]


def window_of(env, title="^Tockwell$"):
    return run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title], env,
               limit=60).split()[0]


def key(env, window_id, name):
    # The window takes the keyboard focus first: no window manager gives it.
    run(["xdotool", "windowfocus", "--sync", window_id], env)
    run(["xdotool", "key", "--clearmodifiers", name], env)


def window_size(env, window_id):
    window = Window(env, window_id)
    return window.width, window.height


def sized(env, window_id, size):
    """Waits for the window to have `size`; a first start may still be placing it."""
    wait_for(f"the window at {size[0]} x {size[1]}",
             lambda: window_size(env, window_id) == size, 60)


class App:
    def __init__(self, tockwell, env, log_path, args):
        self.log = open(log_path, "w")
        self.process = subprocess.Popen([tockwell, *args], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def output(self):
        self.log.flush()
        with open(self.log.name, encoding="utf-8", errors="replace") as f:
            return f.read()

    def end(self):
        end_app(self.process, 15)
        self.log.close()


def main_screens(options, env, shots, logs):
    """Idle, the presets drawer, the keys overlay and a running talk, in one run."""
    app = App(options.tockwell, env, os.path.join(logs, "main.log"), [])
    try:
        window_id = window_of(env)
        sized(env, window_id, MAIN)

        def covered():
            return header_green(shots, window_id, MAIN) == 0

        def uncovered():
            return header_green(shots, window_id, MAIN) > 100

        wait_for("the idle header", uncovered, 60)
        shots.save(window_id, "idle", MAIN)
        idle = header_band(shots, window_id, MAIN)

        for name, open_key, close_key in (("presets", "p", "Escape"), ("keys", "F1", "z")):
            key(env, window_id, open_key)
            wait_for(f"{name} over the clock", covered, 30)
            shots.save(window_id, name, MAIN)
            key(env, window_id, close_key)
            wait_for(f"{name} closed", uncovered, 30)

        # Space starts the talk: the header stays green, its text changes.
        key(env, window_id, "space")
        wait_for("the Talk header", lambda: uncovered()
                 and header_band(shots, window_id, MAIN) != idle, 30)
        # The frame with the Talk header is drawn; the clock will not settle.
        shots.save(window_id, "talk", MAIN, settle=False)
        key(env, window_id, "space")
        wait_for("the idle header after the stop",
                 lambda: header_band(shots, window_id, MAIN) == idle, 30)
        if app.process.poll() is not None:
            raise Failure(f"tockwell ended with {app.process.returncode}")
    finally:
        app.end()


def language_screens(options, env, shots, logs):
    """The app in two of its languages: German, the longest texts, and Arabic, right to left."""
    app = App(options.tockwell, env, os.path.join(logs, "de.log"), ["--language", "de"])
    try:
        window_id = window_of(env)
        sized(env, window_id, MAIN)
        wait_for("the idle header", lambda: header_green(shots, window_id, MAIN) > 100, 60)
        key(env, window_id, "p")
        wait_for("the drawer over the clock", lambda: header_green(shots, window_id, MAIN) == 0, 30)
        shots.save(window_id, "presets-de", MAIN)
    finally:
        app.end()
    app = App(options.tockwell, env, os.path.join(logs, "ar.log"), ["--language", "ar"])
    try:
        window_id = window_of(env)
        sized(env, window_id, MAIN)
        wait_for("the idle header", lambda: header_green(shots, window_id, MAIN) > 100, 60)
        idle = header_band(shots, window_id, MAIN)
        key(env, window_id, "space")
        wait_for("the Talk header", lambda: header_band(shots, window_id, MAIN) != idle, 30)
        shots.save(window_id, "talk-ar", MAIN, settle=False)
        key(env, window_id, "space")
    finally:
        app.end()


def compact_screen(options, env, shots, logs):
    app = App(options.tockwell, env, os.path.join(logs, "compact.log"), ["--compact"])
    try:
        window_id = window_of(env)
        sized(env, window_id, COMPACT)
        # The clock's digits are drawn: more than the background's one colour.
        def colours():
            pixels = shots.pixels(window_id)
            return len(set(pixels[i:i + 3] for i in range(0, len(pixels), 3 * 7)))

        wait_for("the compact clock drawn", lambda: colours() > 4, 30)
        shots.save(window_id, "compact", COMPACT)
    finally:
        app.end()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def browser_available():
    if not (shutil.which("chromium") and shutil.which("chromedriver")):
        return False
    try:
        import selenium  # noqa: F401
    except ImportError:
        return False
    return True


def programme_screens(options, env, shots, logs, tmp):
    """A session programme from the fixture; with the browser, the remote view too, whose
    control page then shows the current and the next talk."""
    with_remote = not options.no_remote and browser_available()
    if not with_remote and not options.no_remote:
        print("remote.png skipped: Chromium, chromedriver or Selenium is missing")
    args = ["--schedule", os.path.join(ROOT, SCHEDULE), "--room", ROOM]
    if with_remote:
        args += ["--remote", "--remote-bind", "127.0.0.1", "--remote-port", str(free_port())]
    app = App(options.tockwell, env, os.path.join(logs, "programme.log"), args)
    driver = None
    try:
        if with_remote:
            links = wait_for("the remote view's two links",
                             lambda: [w for w in app.output().split() if w.startswith("http://")]
                             if len([w for w in app.output().split()
                                     if w.startswith("http://")]) >= 2 else None, 60)
            control = links[1]
            # The panel with the links and their QR codes (new each run) closes first.
            panel = window_of(env, "^Remote view")
            def panel_closed():
                if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Remote view"],
                                  env=env, capture_output=True).returncode != 0:
                    return True
                # An Escape that came before the panel could take the keys is lost: again.
                subprocess.run(["xdotool", "windowfocus", "--sync", panel], env=env,
                               capture_output=True)
                subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], env=env,
                               capture_output=True)
                return False

            wait_for("the remote view's panel to close", panel_closed, 30)

        window_id = window_of(env)
        sized(env, window_id, MAIN)
        wait_for("the idle header", lambda: header_green(shots, window_id, MAIN) > 100, 60)
        shots.save(window_id, "programme-line", MAIN)
        key(env, window_id, "l")
        wait_for("the programme panel", lambda: header_green(shots, window_id, MAIN) == 0, 30)
        shots.save(window_id, "programme", MAIN)
        key(env, window_id, "Escape")
        wait_for("the programme panel closed",
                 lambda: header_green(shots, window_id, MAIN) > 100, 30)

        if with_remote:
            from e2e_support import PHONE, start_browser
            driver = start_browser(tmp)
            # One CSS pixel a pixel: a picture of the phone's size, not twice that.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": PHONE[0], "height": PHONE[1], "deviceScaleFactor": 1,
                "mobile": True})
            driver.get(control)

            def page_text(element_id):
                found = driver.find_elements("id", element_id)
                return found[0].text if found else ""

            wait_for("the control page's idle clock",
                     lambda: page_text("phase") == "Idle" and page_text("primary"), 60)
            last = [None]

            def alike():
                now = driver.get_screenshot_as_png()
                same = now == last[0]
                last[0] = now
                return same

            wait_for("the page to settle", alike, 90, step=0.3)
            path = os.path.join(shots.output, "remote.png")
            with open(path, "wb") as f:
                f.write(last[0])
            # The browser's PNG carries no dates; its size is the phone's.
            found = tuple(int(v) for v in run(["identify", "-format", "%w %h", path],
                                              env).split())
            if found != PHONE:
                raise Failure(f"remote.png is {found[0]} x {found[1]}, not {PHONE}")
            shots.written.append(path)
            print("remote.png")
        if app.process.poll() is not None:
            raise Failure(f"tockwell ended with {app.process.returncode}")
    finally:
        if driver is not None:
            driver.quit()
        app.end()


def fleet_board_screen(options, display, shots, logs, tmp):
    """Three rooms and the board on a broker of the shipped configuration."""
    import json
    import sys
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fleet"))
    from fleet_broker import Broker
    if not shutil.which("mosquitto", path=os.environ.get("PATH", "") + ":/usr/sbin"):
        print("fleet-board.png skipped: mosquitto is missing")
        return
    os.environ["PATH"] += os.pathsep + "/usr/sbin"
    rooms = {"main-hall": ["--start"], "room-b": [], "workshop": []}
    users = {name: name + "-pw" for name in rooms}
    users["board"] = "board-pw"

    def credentials(user):
        path = os.path.join(tmp, user + ".credentials")
        with open(path, "w") as f:
            f.write(f"{user}\n{users[user]}\n")
        os.chmod(path, 0o600)
        return path

    apps = []
    frames = os.path.join(tmp, "board-frames.log")

    def tiles():
        last = {}
        try:
            with open(frames, encoding="utf-8") as f:
                for line in f:
                    entry = json.loads(line)
                    last[entry["id"]] = entry
        except (OSError, ValueError):
            pass
        return last

    with Broker(users) as broker:
        address = f"mqtt://127.0.0.1:{broker.port}/devconf"
        try:
            for name, extra in rooms.items():
                env = app_environment(display, os.path.join(tmp, name))
                apps.append(App(options.tockwell, env, os.path.join(logs, name + ".log"),
                                ["--schedule", os.path.join(ROOT, SCHEDULE), "--room", ROOM,
                                 "--day", "2030-06-14", "--fleet", address, "--fleet-credentials",
                                 credentials(name), "--fleet-room", name, *extra]))
            env = app_environment(display, os.path.join(tmp, "board"))
            env["TOCKWELL_BOARD_FRAME_LOG"] = frames
            board = App(options.tockwell, env, os.path.join(logs, "board.log"),
                        ["--board", address, "--fleet-credentials", credentials("board")])
            apps.append(board)
            wait_for("three rooms on the board",
                     lambda: all(tiles().get(name, {}).get("presence") == "online"
                                 for name in rooms), 60)
            window_id = window_of(env, "^Tockwell board$")
            sized(env, window_id, MAIN)
            # A card to the second room (the tiles are by name: main-hall, room-b, workshop).
            key(env, window_id, "Right")
            key(env, window_id, "Right")
            key(env, window_id, "Return")
            run(["xdotool", "type", "--delay", "20", "Lunch in 10 min"], env)
            key(env, window_id, "Return")
            wait_for("the card on room-b's screen",
                     lambda: tiles().get("room-b", {}).get("cardState") == "showing", 30)
            # The board's clock and the running room change every second: not settled, but
            # drawn whole (its dark background in both corners, no unpainted black).
            shots.env = env

            def drawn():
                # Without a window manager the last window mapped or raised is on top: a
                # room's window may cover the board, and the covered part reads black.
                run(["xdotool", "windowraise", window_id], env)
                pixels = shots.pixels(window_id)
                corners = (shots.at(pixels, MAIN[0], 2, 2),
                           shots.at(pixels, MAIN[0], MAIN[0] - 3, MAIN[1] - 3))
                return all(corner == (0x1F, 0x1F, 0x1F) for corner in corners)
            wait_for("the board drawn whole", drawn, 30)
            shots.save(window_id, "fleet-board", MAIN, settle=False)
        finally:
            for app in apps:
                app.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tockwell", required=True, help="the built program")
    parser.add_argument("--optimise", action="store_true",
                        help="make the PNGs smaller with optipng, when it is installed")
    parser.add_argument("--no-remote", action="store_true",
                        help="leave out the remote view's page")
    parser.add_argument("output", help="the folder the PNGs are written to")
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "identify"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
    options.tockwell = os.path.abspath(options.tockwell)
    os.makedirs(options.output, exist_ok=True)

    # The panel shows the schedule's path and the session logs' folder: under a fixed
    # folder, so that they read the same in every run. One run at a time holds it.
    lock = open(ROOT + ".lock", "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    shutil.rmtree(ROOT, ignore_errors=True)
    os.makedirs(ROOT)
    tmp = ROOT
    try:
        logs = os.path.join(tmp, "logs")
        os.makedirs(logs)
        shutil.copy(FIXTURE, os.path.join(tmp, SCHEDULE))
        xvfb, display = start_xvfb()
        shots = None
        try:
            # Each run of the app starts from no settings: the default presets and switches.
            for step in ("main", "languages", "compact", "programme", "fleet"):
                root = os.path.join(tmp, step)
                env = app_environment(display, root)
                shots = Shots(env, options.output)
                if step == "main":
                    main_screens(options, env, shots, logs)
                elif step == "languages":
                    language_screens(options, env, shots, logs)
                elif step == "compact":
                    compact_screen(options, env, shots, logs)
                elif step == "fleet":
                    os.makedirs(root, exist_ok=True)
                    fleet_board_screen(options, display, shots, logs, root)
                else:
                    programme_screens(options, env, shots, logs, os.path.join(root, "browser"))
                options.written = getattr(options, "written", []) + shots.written
        except BaseException:
            for name in sorted(os.listdir(logs)):
                with open(os.path.join(logs, name), encoding="utf-8", errors="replace") as f:
                    print(f"--- {name}\n{f.read()}")
            raise
        finally:
            stop_xvfb(xvfb)
    finally:
        shutil.rmtree(ROOT, ignore_errors=True)
        lock.close()

    if options.optimise:
        if shutil.which("optipng"):
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", *options.written],
                           check=True, timeout=600)
        else:
            print("optipng is missing: the PNGs are as grabbed")
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
