#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of the sign for the room's door, with the real `tockwell` on a
virtual X display and a schedule of four talks in "Room A", written in a UTC offset
that makes the test's moment about 11:00 at the conference (so the day never turns
during the test):

  talk 1  08:00-08:30  over by the clock
  talk 2  13:30        "Keeping time", two speakers
  talk 3  14:30
  talk 4  15:30

--case window: `tockwell --sign` under openbox. The window is full screen, dark, with
the room's name and the time across the top, talk 2 as the talk now (by the clock: talk
1's slot is over) in large white letters with its status in the talk's green, and no
control: no green header, no bar, and Space, F1, Escape, F11, L and a right click
change nothing. Ctrl+Q ends the app.

--case page: the room's own app with `--remote` on loopback; the view link with
"?sign" in a headless Chromium (Selenium) at 1280 x 720. The page shows the room, talk
1 as the room's current talk and the next two, in large type, with no button, input or
link, and the token neither in the address nor in the page once it is loaded. A start
through the control link's API reaches the sign over its WebSocket ("... min left").
The control link with "?sign" is refused.

Screenshots go to the artifacts folder. Every wait has a deadline and waits on a
condition. Exit codes: 0 passed, 1 failed.
"""

import argparse
import datetime
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile

# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import (GREEN, SCREEN, Failure, Screen, Window, app_environment,  # noqa: E402
                         close_to, end_app, run, run_test, start_browser, start_xvfb,
                         stop_xvfb, wait_for, wm_running)
import remote_client as rc  # noqa: E402

DARK = (0x1F, 0x1F, 0x1F)  # the theme's dark background
WHITE = (0xFF, 0xFF, 0xFF)
ROOM = "Room A"
TALKS = [("08:00", "Opening the box", "Ada Byron"),
         ("13:30", "Keeping time", "Grace Hopper; Alan Kay"),
         ("14:30", "Closing words", "Edsger Dijkstra"),
         ("15:30", "Coffee and cake", "")]
# The browser's viewport for the page: a landscape screen, CSS pixels.
PAGE = (1280, 720)


def conference_offset(now):
    """A whole-hour UTC offset (-12..+11) in which `now` is between 11:00 and 12:00."""
    return datetime.timezone(datetime.timedelta(hours=11 - now.hour))


def write_schedule(path, now):
    zone = conference_offset(now)
    day = now.astimezone(zone).date()
    rows = ["start,length,title,speaker,room,guid"]
    for i, (time, title, speaker) in enumerate(TALKS):
        hours, minutes = map(int, time.split(":"))
        start = datetime.datetime.combine(day, datetime.time(hours, minutes), tzinfo=zone)
        rows.append(f'{start.isoformat()},30,"{title}",{speaker},{ROOM},talk-{i + 1}')
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")
    return day.isoformat()


def rows_with(pixels_at, box, colour, tolerance=40):
    """The rows of `box` (x, y, width, height) that hold a pixel of `colour`."""
    x0, y0, width, height = box
    return [y for y in range(y0, y0 + height)
            if any(close_to(pixels_at(x, y), colour, tolerance) for x in range(x0, x0 + width, 2))]


def runs(rows):
    """Runs of consecutive row numbers: [(first, last), ...]."""
    found = []
    for y in rows:
        if found and y == found[-1][1] + 1:
            found[-1] = (found[-1][0], y)
        else:
            found.append((y, y))
    return found


def tallest_text_line(pixels_at, box):
    """The height in pixels of the tallest band of rows with white text in `box`."""
    return max((last - first + 1 for first, last in runs(rows_with(pixels_at, box, WHITE))),
               default=0)


def colour_count(pixels_at, box, colour, tolerance=8):
    x0, y0, width, height = box
    return sum(1 for y in range(y0, y0 + height, 2) for x in range(x0, x0 + width, 2)
               if close_to(pixels_at(x, y), colour, tolerance))


def check_sign_picture(pixels_at, box, what):
    """What both signs share on a picture: the dark background, large white text, the
    status in the talk's green, and no green header band or bar (no timer screen)."""
    x0, y0, width, height = box
    for corner in ((x0 + 2, y0 + 2), (x0 + width - 3, y0 + height - 3)):
        if not close_to(pixels_at(*corner), DARK):
            raise Failure(f"{what}: the corner {corner} is {pixels_at(*corner)}, not the dark "
                          "background")
    # The talk's title: a line of white letters a twentieth of the height or taller
    # (the timer screen's own texts are far smaller than that away from its clock).
    tallest = tallest_text_line(pixels_at, (x0, y0 + height // 6, width, height // 2))
    if tallest < height // 20:
        raise Failure(f"{what}: the tallest line of white text is {tallest} px, not large")
    if colour_count(pixels_at, box, GREEN) < 200:
        raise Failure(f"{what}: no status in the talk's green")
    # The timer screen's header (a tenth down) and its bar (the bottom eighth) are green;
    # the sign has neither.
    header_row = (x0, y0 + height // 10, width, 1)
    bottom = (x0, y0 + height * 7 // 8, width, height // 8)
    for name, band in (("header", header_row), ("bar", bottom)):
        if colour_count(pixels_at, band, GREEN) > 0:
            raise Failure(f"{what}: green in the {name} band: a timer screen, not the sign")
    print(f"{what}: dark, title line {tallest} px high, green status, no header or bar")


def key(env, window, name):
    run(["xdotool", "windowfocus", "--sync", window.id], env)
    run(["xdotool", "key", "--clearmodifiers", name], env)


def check_window(tockwell, artifacts, tmp):
    xvfb, display = start_xvfb()
    env = app_environment(display, tmp)
    day = write_schedule(os.path.join(tmp, "schedule.csv"), datetime.datetime.now(
        datetime.timezone.utc))
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    app = None
    output = open(os.path.join(artifacts, "tockwell.log"), "w")
    try:
        wait_for("openbox to manage the screen", lambda: wm_running(env), 30)
        app = subprocess.Popen([tockwell, "--sign", "--schedule", os.path.join(tmp, "schedule.csv"),
                                "--day", day], env=env, stdout=output, stderr=subprocess.STDOUT)
        window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tockwell$"],
                        env, limit=30).split()[0]
        wait_for("the sign full screen",
                 lambda: (Window(env, window_id).width, Window(env, window_id).height) == SCREEN,
                 20)
        window = Window(env, window_id)
        screen = Screen(env, artifacts)
        box = (window.x, window.y, window.width, window.height)

        def showing_sign():
            screen.grab()
            try:
                check_sign_picture(screen.at, box, "the --sign window")
            except Failure as failure:
                return print(f"not yet: {failure}")
            return True

        wait_for("the sign with its talk", showing_sign, 60, step=1)
        shown = screen.count
        # No control: the keys of the timer screen and a right click leave it as it is.
        for name in ("space", "F1", "Escape", "F11", "l"):
            key(env, window, name)
        run(["xdotool", "mousemove", "--window", window.id, str(window.width // 2),
             str(window.height // 2), "click", "3"], env)
        screen.grab()
        if (Window(env, window_id).width, Window(env, window_id).height) != SCREEN:
            raise Failure("a key took the sign out of full screen")
        check_sign_picture(screen.at, box, "the sign after the timer's keys")
        if app.poll() is not None:
            raise Failure(f"tockwell ended with {app.returncode} before Ctrl+Q")
        key(env, window, "ctrl+q")
        wait_for("Ctrl+Q to end the app", lambda: app.poll() is not None, 20)
        if app.returncode != 0:
            raise Failure(f"tockwell ended with {app.returncode} after Ctrl+Q")
        print(f"screenshots: the sign {shown}, after the keys {screen.count}")
    finally:
        end_app(app)
        output.close()
        wm.terminate()
        wm.wait(timeout=10)
        stop_xvfb(xvfb)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def png_pixels(path):
    """A PNG's size and a function giving its pixel at (x, y) as RGB."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True, timeout=20).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True, timeout=20).stdout

    def at(x, y):
        i = (y * width + x) * 3
        return tuple(data[i:i + 3])
    return width, height, at


def check_page(tockwell, artifacts, tmp):
    from selenium.webdriver.common.by import By
    xvfb, display = start_xvfb()
    env = app_environment(display, tmp)
    day = write_schedule(os.path.join(tmp, "schedule.csv"), datetime.datetime.now(
        datetime.timezone.utc))
    port = free_port()
    app = driver = None
    stdout_path = os.path.join(artifacts, "tockwell.stdout")
    stdout = open(stdout_path, "w")
    try:
        app = subprocess.Popen([tockwell, "--schedule", os.path.join(tmp, "schedule.csv"),
                                "--day", day, "--remote", "--remote-bind", "127.0.0.1",
                                "--remote-port", str(port)], env=env, stdout=stdout,
                               stderr=subprocess.STDOUT)

        def links():
            with open(stdout_path, encoding="utf-8") as f:
                found = re.findall(r"http://127\.0\.0\.1:\d+/(?:view|control)/[A-Za-z0-9_-]{22}",
                                   f.read())
            return found if len(found) >= 2 else None
        view, control = wait_for("the two links on stdout", links, 30)[:2]
        view_token = view.rsplit("/", 1)[1]
        control_path = control.split(str(port), 1)[1]

        status = rc.status_of(rc.get(port, control_path + "?sign"))
        if status != 404:
            raise Failure(f"the control link with ?sign answered {status}, not 404")

        driver = start_browser(tmp)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": PAGE[0], "height": PAGE[1], "deviceScaleFactor": 1, "mobile": False})
        driver.get(view + "?sign")

        def text(element_id):
            return driver.execute_script(
                "var e = document.getElementById(arguments[0]);"
                "return e && !e.closest('[hidden]') ? e.textContent : null;", element_id)

        def next_titles():
            return [e.text for e in driver.find_elements(By.CSS_SELECTOR, "#nextRows .title")]

        wait_for("the sign's room and talks", lambda: text("room") == ROOM
                 and text("nowTitle") == TALKS[0][1]
                 and next_titles() == [TALKS[1][1], TALKS[2][1]], 30)
        # The time of day as the browser's locale writes it: "14:05" or "2:05 PM".
        if not re.fullmatch(r"\d{1,2}:\d\d(\s?[AP]M)?", text("localTime") or ""):
            raise Failure(f"the conference's time reads {text('localTime')!r}")
        if text("nowSpeakers") != TALKS[0][2]:
            raise Failure(f"the talk now's speakers read {text('nowSpeakers')!r}")
        # Talk 1 is the room's current talk and is late: the room has not started it.
        if text("nowStatus") != "starting" or text("nowHeading") != "Now":
            raise Failure(f"the talk now reads {text('nowHeading')!r}, {text('nowStatus')!r}, "
                          "not 'Now', 'starting'")
        if view_token in driver.current_url:
            raise Failure(f"the token is still in the address: {driver.current_url}")
        if view_token in driver.page_source or view_token in driver.execute_script(
                "return document.body.innerText"):
            raise Failure("the token is in the page")
        controls = driver.find_elements(By.CSS_SELECTOR,
                                        "button, input, select, textarea, a, [onclick]")
        if controls:
            raise Failure(f"the sign has controls: {[c.tag_name for c in controls]}")
        size = driver.execute_script(
            "return parseFloat(getComputedStyle(document.getElementById('nowTitle')).fontSize)")
        if size < PAGE[1] / 12:
            raise Failure(f"the title's letters are {size} px in a {PAGE[1]} px high page")
        shot = os.path.join(artifacts, "sign-page.png")
        driver.save_screenshot(shot)
        width, height, at = png_pixels(shot)
        check_sign_picture(at, (0, 0, width, height), "the ?sign page")

        # The room starts its talk: the sign hears it over its WebSocket.
        response = rc.http_request(port, f"POST {control_path}/api/start HTTP/1.1\r\n"
                                   f"Host: 127.0.0.1:{port}\r\nContent-Length: 0\r\n\r\n".encode())
        if rc.status_of(response) != 200:
            raise Failure(f"the start through the API answered {rc.status_of(response)}")
        wait_for("the sign to count the time left",
                 lambda: re.fullmatch(r"\d+ min left", text("nowStatus") or ""), 20)
        print(f"the ?sign page: {text('room')} {text('localTime')}, now {text('nowTitle')} "
              f"({text('nowStatus')}), next {next_titles()}")
    finally:
        if driver is not None:
            driver.quit()
        end_app(app)
        stdout.close()
        stop_xvfb(xvfb)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--case", choices=("window", "page"), required=True)
    options = parser.parse_args()
    tools = ["Xvfb", "xdotool", "import", "convert", "identify"]
    tools += ["openbox", "xprop"] if options.case == "window" else ["chromium", "chromedriver"]
    for tool in tools:
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-sign-") as tmp:
        if options.case == "window":
            check_window(options.tockwell, options.artifacts, tmp)
        else:
            check_page(options.tockwell, options.artifacts, tmp)
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
