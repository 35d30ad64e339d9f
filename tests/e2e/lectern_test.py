#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of the lectern controls: the real `tockwell` on a virtual X display with a
window manager (openbox) and a private session bus with a stand-in inhibit service.

- Space starts a run (the header turns from idle green... and the service records one inhibit);
  Page Up does nothing; Page Down stops the run (the inhibit is released); B switches the bell
  off (settings file).
- F11 makes the window full screen (_NET_WM_STATE_FULLSCREEN, the screen's size); Escape leaves.
- The context menu (right click) switches keep on top (_NET_WM_STATE_ABOVE, settings file).
- Compact timer from the menu: the compact timer, about 300 x 90, frameless, above others; Escape brings back
  the window at its old size; the compact place is in the settings file.
- A run started with --start is released when the app gets SIGTERM.
- The keys come back: for everything that opens over the clock (the programme panel, the
  context menu, the presets drawer, the keys overlay, the panel's file dialog), opened and closed each way, Space
  then starts and stops a run; without a programme and with one whose room and day are
  named with markup pointing at a loopback HTTP server, which must see no request.
Screenshots of each state are kept in the artifacts folder when SAVE_SHOTS is set or a check
fails. Exit codes: 0 passed, 1 failed.
"""

import argparse
import datetime
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import (GREEN, SCREEN, Failure, Screen, app_environment, end_app,  # noqa: E402
                         header_colour_count, run, run_test, settings_path,
                         start_xvfb, stop_xvfb, stored_settings, wait_for, wm_running)


class Window:
    def __init__(self, env, window_id):
        self.env = env
        self.id = window_id

    def geometry(self):
        values = dict(line.split("=", 1) for line in
                      run(["xdotool", "getwindowgeometry", "--shell", self.id], self.env).split())
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))

    def state(self):
        return run(["xprop", "-id", self.id, "_NET_WM_STATE"], self.env)

    def key(self, *keys):
        run(["xdotool", "windowactivate", "--sync", self.id], self.env)
        run(["xdotool", "key", "--clearmodifiers", *keys], self.env)

    def right_click(self, x, y):
        run(["xdotool", "mousemove", "--window", self.id, str(x), str(y), "click", "3"], self.env)

    def click(self, x, y):
        run(["xdotool", "mousemove", "--window", self.id, str(x), str(y), "click", "1"], self.env)


class StandIn:
    """The private session bus and the stand-in service; its records in a list."""

    def __init__(self, standin, env, log_dir):
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
            stdout=subprocess.PIPE, text=True, env=env)
        self.address = self.daemon.stdout.readline().strip()
        self.log = os.path.join(log_dir, "inhibit.log")
        self.service = None
        try:
            self.service = subprocess.Popen(
                [standin, "--screensaver"],
                env=dict(env, DBUS_SESSION_BUS_ADDRESS=self.address), stdout=open(self.log, "w"))
            wait_for("the stand-in service", lambda: "ready" in self.text(), 20)
        except BaseException:
            # A service that never came up leaves no bus or service behind.
            self.stop()
            raise

    def text(self):
        with open(self.log, encoding="utf-8") as f:
            return f.read()

    def calls(self):
        return [line for line in self.text().splitlines() if line != "ready"]

    def stop(self):
        for process in (self.service, self.daemon):
            if process is not None:
                process.terminate()
                process.wait(timeout=10)


class Listener:
    """A loopback HTTP server that records the paths asked for."""

    def __init__(self):
        self.paths = []
        paths = self.paths

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                paths.append(self.path)
                self.send_response(404)
                self.end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def hostile_schedule(path, port):
    """A schedule of today's talks whose room, other day, titles and speakers carry
    markup that would fetch from the listener if it were read as rich text. Returns the
    room's name."""
    def bait(name):
        return f'<img src="http://127.0.0.1:{port}/{name}">'
    room = "Hall " + bait("room")
    now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    talks = [{"guid": f"t{i}", "date": (now + datetime.timedelta(minutes=10 * i)).isoformat(),
              "duration": "00:10", "room": room, "title": f"Talk {i} " + bait(f"title{i}"),
              "persons": [{"public_name": "Ann " + bait(f"speaker{i}")}]}
             for i in range(1, 40)]
    other = [{"guid": "o1", "date": now.isoformat(), "duration": "00:10",
              "room": "Room " + bait("other"), "title": "Elsewhere"}]
    days = [{"date": now.date().isoformat(), "rooms": {room: talks, "Room " + bait("other"): other}},
            {"date": "Day " + bait("day"), "rooms": {room: other}}]
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"schedule": {"conference": {"title": bait("title"), "days": days}}}, f)
    return room, now.date().isoformat()


def keys_come_back(window, screen, bus, box, width, height, menu_at):
    """Opens each thing that opens over the clock, closes it each way, and sees Space
    start and stop a run after each."""
    def covered():
        return header_colour_count(screen.grab(), box, GREEN) == 0

    def uncovered():
        return header_colour_count(screen.grab(), box, GREEN) > 100

    def menu_shown():
        return menu_at(width // 2, height // 3)

    def key(name):
        return lambda: window.key(name)

    def click(cx, cy):
        return lambda: window.click(cx, cy)

    beside = click(60, height // 2)
    panel = ("the programme panel", key("l"), covered, uncovered)
    menu = ("the context menu", lambda: window.right_click(width // 2, height // 3),
            menu_shown, lambda: not menu_shown())
    drawer = ("the presets drawer", key("p"), covered, uncovered)
    overlay = ("the keys overlay", key("F1"), covered, uncovered)

    # The file dialog, from the panel's Browse… button (left of Open and Reload at the
    # pane's top right): a light box over the window's middle. Escape closes it, and then,
    # the keys being the panel's again, the panel.
    def dialog_shown():
        return min(screen.grab().at(box.x + width // 2 - 200, box.y + height // 2 - 150)) > 230

    def open_dialog():
        window.key("l")
        wait_for("the panel before Browse…", covered, 15)
        window.click(width - 196, 90)

    def close_dialog():
        window.key("Escape")
        wait_for("the file dialog to close", lambda: not dialog_shown(), 15)
        window.key("Escape")

    dialog = ("the file dialog", open_dialog, dialog_shown, uncovered)
    cases = [
        (panel, "Escape", key("Escape")),
        # The panel's close button, at the top right corner of its pane.
        (panel, "its close button", click(width - 36, 36)),
        (panel, "a click beside it", beside),
        (menu, "Escape", key("Escape")),
        (menu, "a click beside it", beside),
        (drawer, "Escape", key("Escape")),
        (drawer, "a click beside it", beside),
        (overlay, "a key", key("z")),
        (overlay, "a click", click(width // 2, height // 2)),
        (dialog, "Escape", close_dialog),
    ]
    for (what, open_it, shown, closed), how, close_it in cases:
        open_it()
        wait_for(f"{what} to open", shown, 15)
        close_it()
        wait_for(f"{what} to close after {how}", closed, 15)
        calls = len(bus.calls())
        window.key("space")
        wait_for(f"Space to start a run after {what} was closed by {how}",
                 lambda: len(bus.calls()) == calls + 1, 15)
        window.key("space")
        wait_for(f"Space to stop the run after {what} was closed by {how}",
                 lambda: len(bus.calls()) == calls + 2, 15)


def shoot(screen, name, artifacts):
    screen.grab()
    shutil.copy(os.path.join(artifacts, f"screen-{screen.count:02d}.png"),
                os.path.join(artifacts, f"state-{name}.png"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--standin", required=True)
    parser.add_argument("--artifacts", required=True)
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xprop", "openbox", "dbus-daemon", "import", "convert"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    keep_shots = bool(os.environ.get("SAVE_SHOTS"))

    with tempfile.TemporaryDirectory(prefix="tockwell-lectern-") as tmp:
        xvfb, display = start_xvfb()
        base = app_environment(display, tmp)
        settings = settings_path(base)
        os.makedirs(os.path.dirname(settings))
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=base, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        try:
            bus = StandIn(options.standin, base, options.artifacts)
        except BaseException:
            wm.terminate()
            wm.wait(timeout=10)
            stop_xvfb(xvfb)
            raise
        env = dict(base, DBUS_SESSION_BUS_ADDRESS=bus.address)
        app = None
        log = open(os.path.join(options.artifacts, "tockwell.log"), "w")

        def start_app(*args):
            process = subprocess.Popen([options.tockwell, *args], env=env, stdout=log,
                                       stderr=subprocess.STDOUT)
            window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Tockwell$"], env, limit=30).split()[0]
            return process, Window(env, window_id)

        try:
            wait_for("openbox to manage the screen", lambda: wm_running(base), 30)
            app, window = start_app()
            screen = Screen(env, options.artifacts)
            x, y, width, height = window.geometry()

            class Box:
                pass
            box = Box()
            box.x, box.y, box.width, box.height = x, y, width, height
            wait_for("the idle header", lambda: header_colour_count(screen.grab(), box,
                                                                   GREEN) > 100, 30)
            shoot(screen, "idle", options.artifacts)

            # Keys: Space starts, Page Up (no card on screen) does nothing, Page Down stops.
            window.key("space")
            wait_for("one inhibit", lambda: len(bus.calls()) == 1, 15)
            window.key("Prior")
            # Nothing must happen, which no condition shows: a stop would reach the
            # stand-in well within this window on a quiet machine, and a busy one can
            # only make the check pass when it should not, never fail it.
            time.sleep(1.5)
            if len(bus.calls()) != 1:
                raise Failure(f"Page Up changed the run: {bus.calls()}")
            shoot(screen, "talk", options.artifacts)
            window.key("Next")
            wait_for("the release", lambda: len(bus.calls()) == 2, 15)
            calls = bus.calls()
            if not (calls[0].startswith("screensaver-inhibit Tockwell")
                    and calls[1] == "screensaver-uninhibit " + calls[0].split()[-1]):
                raise Failure(f"inhibit calls: {calls}")
            window.key("b")
            wait_for("the bell off in the settings file",
                     lambda: (stored_settings(settings)[1] or {}).get("lumaret.remindMe") is False,
                     10)

            # The keys overlay: a dark veil over the whole window (the green header
            # goes) with the key table in white at its centre; any key closes it.
            def white_in_table():
                row = y + height // 2
                return sum(1 for px in range(x + width // 4, x + 3 * width // 4)
                           for py in range(row - 40, row + 40, 4)
                           if min(screen.at(px, py)) > 200)

            window.key("F1")
            wait_for("the keys overlay over the header, its table in white",
                     lambda: header_colour_count(screen.grab(), box, GREEN) == 0
                     and white_in_table() > 20, 15)
            shoot(screen, "keys", options.artifacts)
            window.key("z")
            wait_for("the keys overlay closed",
                     lambda: header_colour_count(screen.grab(), box, GREEN) > 100, 15)

            # Full screen and back.
            window.key("F11")
            wait_for("full screen", lambda: "_NET_WM_STATE_FULLSCREEN" in window.state(), 10)
            wait_for("the screen's size", lambda: window.geometry()[2:] == SCREEN, 10)
            shoot(screen, "full-screen", options.artifacts)
            window.key("Escape")
            wait_for("the normal window", lambda: "_NET_WM_STATE_FULLSCREEN" not in window.state()
                     and window.geometry()[2:] == (width, height), 10)

            # Context menu: keep on top. The menu is a light panel at the pointer.
            def menu_at(mx, my):
                return min(screen.grab().at(x + mx + 100, y + my + 4)) > 200

            window.right_click(width // 2, height // 3)
            wait_for("the context menu at the pointer after a right click",
                     lambda: menu_at(width // 2, height // 3), 15)
            shoot(screen, "context-menu", options.artifacts)
            window.key("Escape")
            wait_for("the context menu closed", lambda: not menu_at(width // 2, height // 3), 15)
            # From the Menu key it opens at the pointer too, which is where the right
            # click left it. Keep on top is the third entry.
            window.key("Menu")
            wait_for("the context menu from the Menu key",
                     lambda: menu_at(width // 2, height // 3), 15)
            window.key("Down", "Down", "Down")
            window.key("Return")
            wait_for("keep on top", lambda: "_NET_WM_STATE_ABOVE" in window.state(), 10)
            wait_for("keep on top in the settings file",
                     lambda: (stored_settings(settings)[1] or {}).get("lumaret.keepOnTop") is True,
                     10)

            # Context menu by mouse: the compact timer, the second entry. The menu opens
            # at the pointer, a light panel; its entries are 48 pixels high below an
            # 8 pixel margin.
            menu_x, menu_y = width // 3, height // 4

            window.right_click(menu_x, menu_y)
            wait_for("the context menu at the pointer", lambda: menu_at(menu_x, menu_y), 15)
            window.click(menu_x + 60, menu_y + 8 + 48 + 24)

            def compact():
                ids = run(["xdotool", "search", "--onlyvisible", "--name", "^Tockwell$"],
                          env).split()
                if not ids:
                    return None
                window.id = ids[0]
                w, h = window.geometry()[2:]
                return (abs(w - 300) <= 20 and abs(h - 90) <= 20
                        and "_NET_WM_STATE_ABOVE" in window.state())
            wait_for("the compact timer, 300 x 90 and above", compact, 15)
            shoot(screen, "compact", options.artifacts)
            window.key("Escape")
            wait_for("the full window back", lambda: window.geometry()[2:] == (width, height), 15)
            values = stored_settings(settings)[1] or {}
            place = values.get("lumaret.compactWindowPlace", "")
            if len(place.split(",")) != 4:
                raise Failure(f"compact place not stored: {values}")

            # Without a programme, everything that opens gives the keys back.
            keys_come_back(window, screen, bus, box, width, height, menu_at)
            shoot(screen, "keys-back", options.artifacts)

            # Ctrl+Q quits.
            window.key("ctrl+q")
            app.wait(timeout=15)
            if app.returncode != 0:
                raise Failure(f"Ctrl+Q ended tockwell with {app.returncode}")

            # A run from the command line, ended by SIGTERM: the inhibit is released.
            before = len(bus.calls())
            app, window = start_app("--start", "--preset", "12+3 (3)")
            wait_for("the inhibit of --start", lambda: len(bus.calls()) == before + 1, 20)
            shoot(screen, "started-from-command-line", options.artifacts)
            end_app(app, 15)
            if app.returncode != 0:
                raise Failure(f"SIGTERM ended tockwell with {app.returncode}")
            wait_for("the release at SIGTERM", lambda: len(bus.calls()) == before + 2, 10)
            calls = bus.calls()
            if calls[before + 1] != "screensaver-uninhibit " + calls[before].split()[-1]:
                raise Failure(f"inhibit calls: {calls}")

            # A programme whose texts would fetch from the listener if read as markup.
            listener = Listener()
            try:
                schedule = os.path.join(tmp, "hostile.json")
                room, today = hostile_schedule(schedule, listener.port)
                app, window = start_app("--schedule", schedule, "--room", room, "--day", today)
                x, y, width, height = window.geometry()
                box.x, box.y, box.width, box.height = x, y, width, height
                wait_for("the idle header with the programme",
                         lambda: header_colour_count(screen.grab(), box, GREEN) > 100, 30)
                window.key("l")
                wait_for("the panel", lambda: header_colour_count(screen.grab(), box,
                                                                  GREEN) == 0, 15)
                shoot(screen, "hostile-panel", options.artifacts)
                window.key("Escape")
                wait_for("the panel closed", lambda: header_colour_count(screen.grab(), box,
                                                                         GREEN) > 100, 15)
                if listener.paths:
                    raise Failure(f"the schedule's texts were fetched: {listener.paths}")
                keys_come_back(window, screen, bus, box, width, height, menu_at)
                # The panel was open three times since, each for several screenshots.
                if listener.paths:
                    raise Failure(f"the schedule's texts were fetched: {listener.paths}")
                if app.poll() is not None:
                    raise Failure(f"tockwell ended with {app.returncode}")
            finally:
                listener.stop()
            print("inhibit calls:", bus.calls())
            print("settings:", stored_settings(settings)[0])
        finally:
            end_app(app, 15)
            log.close()
            bus.stop()
            wm.terminate()
            wm.wait(timeout=10)
            stop_xvfb(xvfb)
    if not keep_shots:
        shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
