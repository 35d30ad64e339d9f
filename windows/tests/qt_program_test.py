#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real Windows program under Wine on a virtual X display, driven from outside.

tockwell.exe with the Qt engine, the app and the Qt kit's run time, as shipped in the
Windows build folder, is started as a user would start it and watched through
screenshots, the settings file in the Windows settings folder (%APPDATA%\\Tockwell\\
Tockwell), its exit codes and tockwell_window_helper.exe (the host's window as Windows
sees it). Each run is one start of the program:

  first    no settings: the window opens at 1280 x 720 with the green idle screen and
           keeps the app's minimum size; a click on the start button starts the talk
           (the header changes and the clock runs), Space stops it; P opens the presets
           drawer, Escape closes it, 2 chooses a preset (the clock shows another time); B switches
           the bell off, which writes the settings file; closing ends with exit code 0
  again    the file from the first run with a preset of talk 0 and discussion 0, started
           with it: the run reaches the red Overtime header and no bell is asked for (the
           bell switch was read back)
  bell     the same without the bell switch (on by default): the bell reaches the host's
           audio player plugin, which reports the sound's end
  dpi      at 144 DPI the window opens at 1920 x 1080 and the screen scales by 1.5

The scene graph is the engine's default, Qt Quick's software one (no QT_QUICK_BACKEND; Wine's
Direct3D 11 would draw nothing).
On failure the screenshots and the program's output stay in the artifacts folder.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time

# The waiting, colour and failure helpers are the Linux end-to-end tests' own.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tests", "e2e"))
import e2e_support  # noqa: E402
from e2e_support import Failure, close_to  # noqa: E402

GREEN = (0x4C, 0xAF, 0x50)  # Idle and Talk
RED = (0xF4, 0x43, 0x36)  # Overtime
SCREEN = (2560, 1600)  # the virtual display: room for 1920 x 1080 and a frame
LIMIT = 60  # seconds for anything to happen, on a busy machine


def wait_for(what, predicate, limit=LIMIT, step=0.3):
    return e2e_support.wait_for(what, predicate, limit, step)


class Session:
    """The display, the Wine prefix and the program's folder, shared by the runs."""

    def __init__(self, options):
        self.program = os.path.realpath(options.program)
        self.helper = os.path.realpath(options.helper)
        self.artifacts = os.path.realpath(options.artifacts)
        self.env = dict(os.environ)
        # Wine passes no QT_ variables to the program; WINEQT_ ones arrive as QT_ ones.
        self.env = {k: v for k, v in self.env.items() if not k.startswith(("QT_", "WINEQT_"))}
        self.env.update(
            WINEPREFIX=os.path.realpath(options.prefix), WINEDEBUG="-all",
            WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d", LC_ALL="C.UTF-8",
            # The engine's default scene graph, the software one, is what runs; Qt's
            # messages go to standard error, which the run's .out file keeps.
            WINEQT_FORCE_STDERR_LOGGING="1",
            TOCKWELL_TEST_AUDIO_LOG=self.windows_path(os.path.join(self.artifacts, "audio.log")))
        self.shots = 0

    @staticmethod
    def windows_path(path):
        return "Z:" + path.replace("/", "\\")

    def wine(self, *args, limit=LIMIT, check=True):
        return subprocess.run(["wine", *args], env=self.env, cwd=os.path.dirname(self.program),
                              capture_output=True, text=True, timeout=limit, check=check)

    def set_dpi(self, dpi):
        key = r"HKCU\Control Panel\Desktop"
        if dpi is None:
            self.wine("reg", "delete", key, "/v", "LogPixels", "/f", check=False)
        else:
            self.wine("reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                      "/f")

    def settings_folder(self):
        appdata = self.wine("cmd", "/c", "echo", "%APPDATA%").stdout.strip()
        unix = subprocess.run(["winepath", "-u", appdata], env=self.env, capture_output=True,
                              text=True, timeout=LIMIT, check=True).stdout.strip()
        return os.path.join(unix, "Tockwell", "Tockwell")

    def helper_run(self, *commands, check=True):
        result = subprocess.run(["wine", self.helper, *commands], env=self.env,
                                capture_output=True, text=True, timeout=LIMIT * 2)
        if result.returncode != 0:
            if not check:
                return None
            raise Failure(f"window helper {' '.join(commands)}: {result.stderr.strip()}")
        return dict(line.split("=", 1) for line in result.stdout.splitlines() if "=" in line)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=LIMIT, check=True).stdout

    def grab(self, name):
        self.shots += 1
        png = os.path.join(self.artifacts, f"{self.shots:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", png], env=self.env, check=True,
                       timeout=LIMIT)
        pixels = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                                capture_output=True, timeout=LIMIT).stdout
        return Shot(pixels, png)


class Shot:
    def __init__(self, pixels, path):
        self.pixels = pixels
        self.path = path

    def at(self, x, y):
        i = (y * SCREEN[0] + x) * 3
        return tuple(self.pixels[i:i + 3])

    def region(self, box):
        x0, y0, x1, y1 = box
        return b"".join(self.pixels[(y * SCREEN[0] + x0) * 3:(y * SCREEN[0] + x1) * 3]
                        for y in range(y0, y1))


BACKGROUND = (0x1F, 0x1F, 0x1F)  # the screen's background


class Client:
    """The program's view on the display, in display pixels."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height

    def point(self, fx, fy):
        return self.left + int(self.width * fx), self.top + int(self.height * fy)

    def box(self, fx0, fy0, fx1, fy1):
        return (*self.point(fx0, fy0), *self.point(fx1, fy1))


def find_client(shot, width, height, header=GREEN):
    """The view of `width` x `height` pixels, once it shows its screen: its top-left
    corner is the first pixel of the background on the display (the window's frame, which
    Wine draws, has none of it), and its header of colour `header` is at the top."""
    index = shot.pixels.find(bytes(BACKGROUND))
    while index >= 0 and index % 3 != 0:
        index = shot.pixels.find(bytes(BACKGROUND), index + 1)
    if index < 0:
        return None
    y, x = divmod(index // 3, SCREEN[0])
    client = Client(x, y, width, height)
    return client if close_to(shot.at(*header_point(client)), header) else None


def header_point(client):
    """A point of the header's box (left of its text)."""
    return client.point(0.28, 0.1)


def header_rows(shot, client):
    """The height of the header's box, in rows, on the column of header_point."""
    x, y = header_point(client)
    colour = shot.at(x, y)
    top = bottom = y
    while close_to(shot.at(x, top - 1), colour):
        top -= 1
    while close_to(shot.at(x, bottom + 1), colour):
        bottom += 1
    return bottom - top + 1


def find_start_button(shot, client):
    """The round start button centred on the bar: the middle of the near-black run (its
    icon) on the view's centre column, in its lower half."""
    x = client.left + client.width // 2
    dark = [y for y in range(client.top + client.height // 2, client.top + client.height)
            if max(shot.at(x, y)) < 12]
    return (x, (dark[0] + dark[-1]) // 2) if dark else None


class Run:
    """One start of tockwell.exe."""

    def __init__(self, session, name, *arguments):
        self.session = session
        self.name = name
        self.out = open(os.path.join(session.artifacts, f"{name}.out"), "w")
        self.process = subprocess.Popen(["wine", session.program, *arguments], env=session.env,
                                        cwd=os.path.dirname(session.program), stdout=self.out,
                                        stderr=subprocess.STDOUT)

    def window(self):
        # The helper waits 20 s at a time; a start on a busy machine may take longer.
        report = wait_for("the window", lambda: self.session.helper_run(
            "wait-visible", "report", check=False), limit=LIMIT * 2)
        window_ids = wait_for("the X window", lambda: self.session.xdotool(
            "search", "--onlyvisible", "--name", "^Tockwell$").split())
        return report, window_ids[0]

    def close(self):
        self.session.helper_run("close", "wait-gone")
        code = self.process.wait(timeout=LIMIT)
        self.out.close()
        if code != 0:
            raise Failure(f"{self.name}: exit code {code} after closing, expected 0")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.out.close()


def size_of(report, key="client_size"):
    width, height = report[key].split("x")
    return int(width), int(height)


def check_opened(session, run, expected_size, colour=GREEN):
    """The window's size, and the view once its header shows in `colour`."""
    report, window_id = run.window()
    if size_of(report, "window_size") != expected_size:
        raise Failure(f"{run.name}: window {report['window_size']}, expected "
                      f"{expected_size[0]}x{expected_size[1]}")
    width, height = size_of(report)
    client = wait_for("the header", lambda: find_client(session.grab(f"{run.name}-opened"),
                                                       width, height, colour))
    return report, window_id, client


def first_run(session):
    run = Run(session, "first")
    try:
        report, window_id, client = check_opened(session, run, (1280, 720))
        for key, expected in (("title", "Tockwell"), ("view_child", "1"),
                              ("view_fills_client", "1")):
            if report.get(key) != expected:
                raise Failure(f"first: {key}={report.get(key)}, expected {expected}")
        idle = session.grab("first-idle")
        header = header_rows(idle, client)
        print(f"first: window {report['window_size']}, view {report['client_size']} at "
              f"{client.left},{client.top}, header {header} rows")

        start = wait_for("the start button", lambda: find_start_button(
            session.grab("first-idle"), client))
        session.xdotool("mousemove", str(start[0]), str(start[1]), "click", "1")
        header_box = client.box(0.25, 0.04, 0.75, 0.24)
        clock_box = client.box(0.1, 0.35, 0.9, 0.8)
        # The header's text turns from "Idle" to "Talk" on green, and the clock runs.
        talk = wait_for("the talk header", lambda: (lambda shot: shot if shot.region(
            header_box) != idle.region(header_box) and close_to(
            shot.at(*header_point(client)), GREEN) else None)(
            session.grab("first-talk")))
        wait_for("the clock to run", lambda: session.grab("first-talk").region(clock_box) !=
                 talk.region(clock_box))

        # Keys go to the focused window, as a user types them (XTEST): the click gave it
        # the focus.
        session.xdotool("key", "space")

        def header_idle_again():
            shot = session.grab("first-stopped")
            return shot if shot.region(header_box) == idle.region(header_box) else None

        wait_for("the idle header after Space", header_idle_again)

        # The presets drawer opens on P from the right edge and closes on Escape; the key 2
        # then chooses the second preset, and the clock shows its talk time.
        before = session.grab("first-before-drawer")
        drawer_box = client.box(0.75, 0.2, 1.0, 0.9)
        session.xdotool("key", "p")
        drawer = wait_for("the drawer", lambda: (lambda shot: shot if shot.region(
            drawer_box) != before.region(drawer_box) else None)(session.grab("first-drawer")))
        print(f"first: drawer open, {drawer.path}")
        session.xdotool("key", "Escape")
        wait_for("the drawer to close", lambda: session.grab("first-drawer-closed").region(
            drawer_box) == before.region(drawer_box))
        session.xdotool("key", "2")
        chosen = wait_for("the second preset", lambda: (lambda shot: shot if shot.region(
            clock_box) != before.region(clock_box) else None)(session.grab("first-preset-2")))
        print(f"first: preset 2 chosen, {chosen.path}")

        # The minimum size the app asked the window-manager plugin for holds.
        small = session.helper_run("resize", "200", "200", "report")
        if size_of(small, "window_size")[0] < 450 or size_of(small, "window_size")[1] < 600:
            raise Failure(f"first: the window shrank to {small['window_size']}, below the "
                          "app's minimum size of 450 x 600")
        print(f"first: resized to 200 x 200, kept at {small['window_size']}")
        session.helper_run("resize", "1280", "720")

        session.xdotool("key", "b")
        settings = os.path.join(session.settings_folder(), "settings_store.json")

        def bell_off_stored():
            try:
                with open(settings, encoding="utf-8") as f:
                    return json.load(f).get("lumaret.remindMe") is False
            except (OSError, ValueError):
                return False

        wait_for(f"the bell switch in {settings}", bell_off_stored)
        print(f"first: the bell switch is stored in {settings}")
        # What the next start has to show again: the chosen preset and the bell icon.
        last = session.grab("first-bell-off").region(client.box(0.0, 0.3, 1.0, 1.0))
        run.close()
        return settings, header, last
    finally:
        run.kill()


def again_run(session, last):
    """A second start reads the settings file back: the screen shows the preset and the
    bell switch of the first run's end."""
    run = Run(session, "again")
    try:
        _, _, client = check_opened(session, run, (1280, 720))
        wait_for("the first run's preset and bell switch", lambda: session.grab(
            "again-read-back").region(client.box(0.0, 0.3, 1.0, 1.0)) == last)
        run.close()
    finally:
        run.kill()


def bell_run(session, settings, values):
    """A run of talk 0 and discussion 0, started from the command line, is in Overtime at
    once; the talk's end rings the bell."""
    with open(settings, "w", encoding="utf-8") as f:
        json.dump(dict(values, **{"lumaret.presets": ["0-0-0"]}), f)
    run = Run(session, "bell", "--preset", "0+0 (0)", "--start")
    try:
        check_opened(session, run, (1280, 720), RED)
        wait_for("the bell's end in the audio plugin",
                 lambda: any(line.startswith("finished") for line in audio_log(session)))
        run.close()
    finally:
        run.kill()


def dpi_run(session, header_at_96):
    session.set_dpi(144)
    run = Run(session, "dpi")
    try:
        _, _, client = check_opened(session, run, (1920, 1080))
        shot = session.grab("dpi-idle")
        header = header_rows(shot, client)
        if abs(header - header_at_96 * 1.5) > 3:
            raise Failure(f"dpi: header {header} rows high at 144 DPI, {header_at_96} at 96")
        print(f"dpi: window 1920x1080, header {header} rows (x1.5 of {header_at_96})")
        run.close()
    finally:
        run.kill()
        session.set_dpi(None)


def audio_log(session):
    try:
        with open(os.path.join(session.artifacts, "audio.log"), encoding="utf-8") as f:
            return f.read().splitlines()
    except OSError:
        return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="tockwell.exe in its shipped folder")
    parser.add_argument("--helper", required=True, help="tockwell_window_helper.exe")
    parser.add_argument("--prefix", required=True, help="the Wine prefix")
    parser.add_argument("--artifacts", required=True)
    options = parser.parse_args()
    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    session = Session(options)
    session.set_dpi(None)
    shutil.rmtree(session.settings_folder(), ignore_errors=True)

    settings, header, last = first_run(session)
    if audio_log(session):
        raise Failure(f"a bell before any talk ended: {audio_log(session)}")
    again_run(session, last)
    print("again: the preset and the bell switch read back from the settings file")

    with open(settings, encoding="utf-8") as f:
        bell_run(session, settings, json.load(f))
    lines = audio_log(session)
    # Wine's sound may have no device: the call and the end report are what count.
    if not lines or lines[0] != "play-then file=ding.wav" or not lines[-1].startswith(
            "finished"):
        raise Failure(f"the audio plugin's log: {lines}")
    print(f"bell: the audio plugin got {lines}")

    dpi_run(session, header)
    print("PASS")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        sys.exit(1)
