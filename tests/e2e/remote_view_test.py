#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end test of the remote view: the real `tockwell` on a virtual X display with
`--remote --remote-bind 127.0.0.1`, a headless Chromium (driven with Selenium) in a
phone-sized window on the control link, and raw clients for what a browser never sends.
Loopback only.

  - Switched off, nothing of the server is loaded and nothing listens.
  - A port in use gives a clear message and no other port.
  - The page shows the app's clock (within a second of the app's own state updates,
    from the app's log of updates), Start turns the app's header and the page to
    "Talk", Bell switches lumaret.remindMe in the settings file.
  - Wrong and missing tokens get 404, an oversized head 431, a foreign origin cannot
    open the live page, malformed frames and unknown commands close the connection, a
    command flood is cut off after ten a second, 1000 connections at once find at most
    32 places and the rest wait their turn: and the app's clock keeps ticking through
    all of it.
  - A page that hears nothing for 3 s says "Connection lost", and recovers.

Exit codes: 0 passed, 1 failed, 77 skipped (no QML screens in this build).
"""

import argparse
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import (GREEN, Failure, Screen, Window, close_to,  # noqa: E402
                         header_colour_count, run, start_browser, start_xvfb, stop_xvfb,
                         wait_for)
import remote_client as rc  # noqa: E402

PRESET = "20-5-5"  # a 20-minute talk: the clock shows 20:00 while idle
SERVER_LIBRARIES = ("remote.so", "libQt6HttpServer", "libQt6WebSockets", "libqrencode")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def clock_seconds(text):
    minutes, seconds = text.split(":")
    return int(minutes) * 60 + int(seconds)


class App:
    """One run of tockwell with its own settings; stdout and stderr kept apart."""

    def __init__(self, tockwell, env, artifacts, name, args):
        self.stdout_path = os.path.join(artifacts, f"{name}.stdout")
        self.stderr_path = os.path.join(artifacts, f"{name}.stderr")
        self.stdout = open(self.stdout_path, "w")
        self.stderr = open(self.stderr_path, "w")
        self.process = subprocess.Popen([tockwell] + args, env=env, stdout=self.stdout,
                                        stderr=self.stderr)
        self.env = env

    def read(self, which):
        with open(self.stdout_path if which == "stdout" else self.stderr_path) as f:
            return f.read()

    def main_window(self):
        window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tockwell$"],
                        self.env, limit=30).split()[0]
        return Window(self.env, window_id)

    def maps(self):
        with open(f"/proc/{self.process.pid}/maps") as f:
            return f.read()

    def listening_ports(self):
        """TCP ports this process listens on (IPv4 and IPv6)."""
        inodes = self._socket_inodes()
        ports = set()
        for table in ("/proc/net/tcp", "/proc/net/tcp6"):
            with open(table) as f:
                for line in f.readlines()[1:]:
                    fields = line.split()
                    if fields[3] == "0A" and fields[9] in inodes:  # 0A: LISTEN
                        ports.add(int(fields[1].split(":")[1], 16))
        return ports

    def established_connections(self, port):
        """Connections to `port` this process has accepted and not closed."""
        inodes = self._socket_inodes()
        # Distinct sockets: the kernel writes its table in pieces while it changes (the
        # flood's sockets come and go), and a piece may repeat a line already read.
        held = set()
        for table in ("/proc/net/tcp", "/proc/net/tcp6"):
            with open(table) as f:
                for line in f.readlines()[1:]:
                    fields = line.split()
                    if fields[3] == "01" and fields[9] in inodes and \
                            int(fields[1].split(":")[1], 16) == port:
                        held.add(fields[9])
        return len(held)

    def _socket_inodes(self):
        inodes = set()
        fd_dir = f"/proc/{self.process.pid}/fd"
        for fd in os.listdir(fd_dir):
            try:
                target = os.readlink(os.path.join(fd_dir, fd))
            except OSError:
                continue
            m = re.match(r"socket:\[(\d+)\]", target)
            if m:
                inodes.add(m.group(1))
        return inodes

    def threads(self):
        return len(os.listdir(f"/proc/{self.process.pid}/task"))

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.stdout.close()
        self.stderr.close()


class UpdateLog:
    """The app's log of state updates: sequence number, wall-clock microseconds and
    the large clock's text, one update a line."""

    def __init__(self, path):
        self.path = path

    def entries(self):
        try:
            with open(self.path) as f:
                lines = f.read().splitlines()
        except OSError:
            return []
        out = []
        for line in lines:
            parts = line.split(" ")
            if len(parts) == 3:
                out.append((int(parts[0]), int(parts[1]) / 1e6, parts[2]))
        return out

    def clock_at(self, when):
        """The app's clock text at wall-clock time `when`."""
        text = None
        for _, at, primary in self.entries():
            if at <= when:
                text = primary
        return text

    def ticking(self, seconds):
        """Checks the app's clock goes on changing: as many new texts as a clock that
        ticks once a second shows in `seconds`, less two, within a generous time."""
        before = len(self.entries())
        wanted = max(1, seconds - 2)
        wait_for(f"the app's clock to advance {wanted} times",
                 lambda: len({e[2] for e in self.entries()[before:]}) >= wanted,
                 limit=10 * seconds + 20)


def header_band(screen, window):
    """The header's pixels along two rows: they change when its text changes."""
    rows = [window.y + window.height // 12, window.y + window.height // 10]
    return [screen.at(x, y) for y in rows for x in range(window.x, window.x + window.width)]


def check_off(tockwell, env, artifacts):
    app = App(tockwell, env, artifacts, "off", [])
    try:
        window = app.main_window()
        # The idle header is drawn once start-up is over, settings applied.
        screen = Screen(env, artifacts)
        wait_for("the idle header",
                 lambda: header_colour_count(screen.grab(), window, GREEN) > 100, 30)
        loaded = [name for name in SERVER_LIBRARIES if name in app.maps()]
        if loaded:
            raise Failure(f"remote view off, but loaded: {loaded}")
        if app.listening_ports():
            raise Failure(f"remote view off, but listening on {app.listening_ports()}")
        print(f"off: nothing of the server loaded, no listening socket, {app.threads()} threads")
    finally:
        app.stop()


def check_port_in_use(tockwell, env, artifacts):
    with socket.socket() as taken:
        taken.bind(("127.0.0.1", 0))
        taken.listen()
        port = taken.getsockname()[1]
        app = App(tockwell, env, artifacts, "in-use",
                  ["--remote", "--remote-bind", "127.0.0.1", "--remote-port", str(port)])
        try:
            wait_for("the port-in-use message",
                     lambda: f"port {port} is already in use" in app.read("stderr"), 30)
            if app.read("stdout").strip():
                raise Failure(f"links printed although the port is taken: {app.read('stdout')}")
            if app.listening_ports():
                raise Failure(f"listening on another port: {app.listening_ports()}")
            if not app.alive():
                raise Failure("the app ended on a port in use")
            print(f"port in use: {app.read('stderr').strip()}")
        finally:
            app.stop()


def text_of(driver, element_id):
    return driver.execute_script(f"return document.getElementById('{element_id}').textContent")


def visible(driver, element_id):
    return driver.execute_script(f"return !document.getElementById('{element_id}').hidden")


def check_refusals(port, view, control, log):
    view_path = view.split(str(port), 1)[1]
    control_path = control.split(str(port), 1)[1]
    token = control_path.rsplit("/", 1)[1]
    wrong = token[:-1] + ("A" if token[-1] != "A" else "B")
    own_origin = f"http://127.0.0.1:{port}"

    cases = [
        ("missing token", rc.get(port, "/control/"), 404),
        ("wrong token", rc.get(port, f"/control/{wrong}"), 404),
        ("view token on the control path", rc.get(port, "/control/" + view_path.rsplit("/", 1)[1]), 404),
        ("no path", rc.get(port, "/"), 404),
        ("another host name", rc.get(port, control_path, host=f"evil.example:{port}"), 404),
        ("a body", rc.http_request(port, f"POST {control_path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
                                   "Content-Length: 4\r\n\r\nbell".encode()), 404),
        ("oversized head", rc.get(port, control_path, extra=b"X-Pad: " + b"p" * 9000 + b"\r\n"), 431),
        ("malformed head", rc.http_request(port, b"GET /\n\n"), 400),
        ("two Host headers", rc.http_request(port, f"GET {control_path} HTTP/1.1\r\n"
                                             f"Host: 127.0.0.1:{port}\r\nHost: evil.example\r\n"
                                             "\r\n".encode()), 400),
        ("a command from another site's form", rc.http_request(
            port, f"POST {control_path}/api/bell HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
            "Origin: http://evil.example\r\nContent-Length: 0\r\n\r\n".encode()), 404),
        ("a command from another site's image", rc.http_request(
            port, f"GET {control_path}/api/bell HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
            "Referer: http://evil.example/page.html\r\n\r\n".encode()), 404),
        ("the page", rc.get(port, control_path), 200),
    ]
    for what, response, expected in cases:
        if rc.status_of(response) != expected:
            raise Failure(f"{what}: expected {expected}, got {response[:200]!r}")
        if expected == 404 and not response.endswith(b"\r\n\r\n"):
            raise Failure(f"{what}: a 404 with a body: {response!r}")
    page = rc.get(port, control_path)
    if token.encode() in page.split(b"\r\n\r\n", 1)[1]:
        raise Failure("the page itself carries the token")
    print("HTTP refusals: missing/wrong tokens and other sites' pages 404, oversized 431, "
          "malformed and two Hosts 400")

    for what, origin, path in (("foreign origin", "http://evil.example", control_path),
                               ("no origin", None, control_path),
                               ("wrong token", own_origin, f"/control/{wrong}")):
        ws = rc.WebSocket(port, path, origin)
        if ws.status != 404:
            raise Failure(f"live page with {what}: expected 404, got {ws.response!r}")
        ws.close()

    def closed_with(what, send, expected_code=None):
        ws = rc.WebSocket(port, control_path if "view" not in what else view_path, own_origin)
        if ws.status != 101:
            raise Failure(f"{what}: no live page ({ws.response!r})")
        ws.next_frame()  # the state
        send(ws)
        frames = ws.frames_until_closed()
        ws.close()
        code = rc.close_code(frames)
        if expected_code is not None and code != expected_code:
            raise Failure(f"{what}: expected close code {expected_code}, got {code} ({frames[-3:]})")
        return frames

    closed_with("unknown command", lambda ws: ws.send_text("reset"), 1008)
    closed_with("command on the view link", lambda ws: ws.send_text("bell"), 1008)
    closed_with("binary frame", lambda ws: ws.send_raw(bytes([0x82, 0x81, 1, 2, 3, 4, 5])), 1008)
    # An unmasked frame from a client and a reserved opcode are protocol errors.
    closed_with("unmasked frame", lambda ws: ws.send_raw(bytes([0x81, 0x04]) + b"bell"))
    closed_with("reserved opcode", lambda ws: ws.send_raw(bytes([0x83, 0x80, 1, 2, 3, 4])))
    closed_with("oversized message", lambda ws: ws.send_raw(
        bytes([0x81, 0x80 | 126]) + (1000).to_bytes(2, "big") + b"\0\0\0\0" + b"a" * 1000))
    print("WebSocket refusals: foreign/missing origin and wrong token 404; unknown command, "
          "view-link command, binary, unmasked, reserved and oversized frames close")

    # A command the app refuses, or a card it cannot show, is answered with the reason
    # on the same connection, which stays open: the state still comes after it.
    def answer_to(message):
        ws = rc.WebSocket(port, control_path, own_origin)
        if ws.status != 101:
            raise Failure(f"{message}: no live page ({ws.response!r})")
        try:
            ws.next_frame()  # the state
            ws.send_text(message)
            answer = None
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                opcode, payload = ws.next_frame()
                if opcode == 0x8:
                    raise Failure(f"{message}: the connection closed ({payload!r})")
                if opcode != 0x1:
                    continue
                received = json.loads(payload)
                if received.get("type") != "state":
                    answer = received
                elif answer is not None:
                    return answer
            raise Failure(f"{message}: no answer and state before the deadline ({answer})")
        finally:
            ws.close()

    for message, command, reason in (
            ("next", "next", "no session programme is loaded"),
            ("card?text=%3Cb%3Ehi", "card", "cards are plain text: no '<' or '>'")):
        answer = answer_to(message)
        if answer != {"type": "refused", "command": command, "reason": reason}:
            raise Failure(f"{message}: answered {answer}")
    print("WebSocket refusals: a refused command and a bad card answered with the reason, "
          "the connection kept")

    # A flood: 40 presses of the bell at once; ten a second run, then the page is cut off.
    def flood(ws):
        for _ in range(40):
            ws.send_text("bell")
    frames = closed_with("command flood", flood, 1008)
    bells = [page_state(json.loads(p))["remindMe"] for op, p in frames if op == 0x1]
    changes = sum(1 for a, b in zip(bells, bells[1:]) if a != b) + 1
    if changes > 10:
        raise Failure(f"command flood: {changes} bell presses ran, at most 10 may")
    print(f"command flood: {changes} of 40 presses ran, then the connection was closed")
    log.ticking(3)


def page_state(doc):
    """A state message (the room's state document, short keys) in the names the page's
    readState gives its fields; any other message as it is."""
    if not isinstance(doc, dict) or doc.get("type") != "state":
        return doc
    return {"type": "state", "seq": doc.get("seq"), "ready": doc.get("ready", True),
            "mode": doc.get("ph", ""), "color": doc.get("col", "#000000"),
            "primary": doc.get("pri", ""), "running": doc.get("run", False),
            "remindMe": doc.get("bell", True), "overtimeFlash": doc.get("flash", False),
            "colorBlindSafe": doc.get("safe", False), "cardStatus": doc.get("card", "none"),
            "card": doc.get("cardT", "")}


def call_api(port, method, path, limit=10):
    """One endpoint call: (status, JSON body). A 429 from the links' rate limit (other
    checks may have used this second's budget) is tried again until the deadline."""
    deadline = time.monotonic() + limit
    while True:
        response = rc.http_request(port, f"{method} {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
                                   "Content-Length: 0\r\n\r\n".encode())
        status = rc.status_of(response)
        if status != 429 or time.monotonic() > deadline:
            break
        time.sleep(0.1)  # the next try, not a wait for the app
    body = response.split(b"\r\n\r\n", 1)[1] if b"\r\n\r\n" in response else b""
    try:
        return status, page_state(json.loads(body))
    except ValueError:
        return status, None


def check_endpoints(port, view, control, artifacts, driver):
    """The HTTP endpoints while a talk runs: the state on both links, a minute added and
    taken back, commands refused on the view link, bad input refused with nothing
    changed; and the overlay page, transparent outside the clock."""
    view_path = view.split(str(port), 1)[1]
    control_path = control.split(str(port), 1)[1]
    status, state = call_api(port, "GET", view_path + "/api/state")
    if status != 200 or state.get("type") != "state" or state.get("mode") != "Talk":
        raise Failure(f"view state: {status} {state}")

    def primary():
        return clock_seconds(call_api(port, "GET", control_path + "/api/state")[1]["primary"])
    before = primary()
    status, state = call_api(port, "POST", control_path + "/api/add?minutes=1")
    if status != 200:
        raise Failure(f"add a minute: {status} {state}")
    added = clock_seconds(state["primary"]) - before
    if not 45 <= added <= 61:
        raise Failure(f"add a minute moved the clock by {added} s")
    status, state = call_api(port, "GET", control_path + "/api/add?minutes=-1")
    if status != 200 or not -15 <= clock_seconds(state["primary"]) - before <= 0:
        raise Failure(f"take the minute back: {status} {state}")
    print(f"endpoints: +1 min moved the clock by {added} s, -1 min took it back")

    refusals = [
        ("a command on the view link", "POST", view_path + "/api/start", 403),
        ("a card on the view link", "GET", view_path + "/api/card/wrap-up", 403),
        ("minutes not a small whole number", "POST", control_path + "/api/add?minutes=1.5", 400),
        ("minutes out of range", "POST", control_path + "/api/add?minutes=60", 400),
        ("an unknown card", "POST", control_path + "/api/card/applause", 404),
        ("markup", "POST", control_path + "/api/card?text=%3Cb%3Ehi%3C%2Fb%3E", 400),
        ("a control character", "POST", control_path + "/api/card?text=a%0Ab", 400),
        ("text over the limit", "POST", control_path + "/api/card?text=" + "x" * 61, 400),
        ("an unknown endpoint", "POST", control_path + "/api/reboot", 404),
        ("the state by POST", "POST", control_path + "/api/state", 405),
    ]
    before = call_api(port, "GET", control_path + "/api/state")[1]
    for what, method, path, expected in refusals:
        status, body = call_api(port, method, path)
        if status != expected or not body or body.get("type") != "error":
            raise Failure(f"{what}: expected {expected}, got {status} {body}")
    after = call_api(port, "GET", control_path + "/api/state")[1]
    for key in ("mode", "running", "remindMe", "cardStatus"):
        if before[key] != after[key]:
            raise Failure(f"a refused request changed {key}: {before[key]} -> {after[key]}")
    print(f"endpoints: {len(refusals)} kinds of bad request refused, nothing changed")

    # The overlay: a transparent page with the clock and the phase name.
    driver.execute_cdp_cmd("Emulation.setDefaultBackgroundColorOverride",
                           {"color": {"r": 0, "g": 0, "b": 0, "a": 0}})
    driver.get(view + "?overlay")
    wait_for("the overlay's clock", lambda: text_of(driver, "phase") == "Talk" and
             text_of(driver, "primary") != "--:--", 20)
    shot = os.path.join(artifacts, "overlay.png")
    driver.save_screenshot(shot)
    corner = subprocess.run(["convert", shot, "-format", "%[fx:u.a]", "info:"],
                            capture_output=True, text=True).stdout.strip()
    if corner not in ("0", "0.0"):
        raise Failure(f"the overlay's corner is not transparent (alpha {corner})")
    opaque = subprocess.run(["convert", shot, "-alpha", "extract", "-format", "%[fx:mean]", "info:"],
                            capture_output=True, text=True).stdout.strip()
    if not 0.005 < float(opaque) < 0.5:
        raise Failure(f"the overlay's drawn share is {opaque}: no clock, or no transparency")
    driver.execute_cdp_cmd("Emulation.setDefaultBackgroundColorOverride", {})
    print(f"overlay: transparent corner, {float(opaque):.1%} of the picture drawn")


WHITE = (0xFF, 0xFF, 0xFF)
SAFE_BLUE = (0x56, 0xB4, 0xE9)  # the colour-blind safe palette's talk colour


def banner_pixels(screen, window):
    """White pixels along a row through the upper band of the window, where a cue
    card's banner lies (the header there is green, the background dark)."""
    y = window.y + window.height // 10
    return sum(1 for x in range(window.x, window.x + window.width)
               if close_to(screen.at(x, y), WHITE, 24))


def check_cards(env, window, screen, driver, log, artifacts):
    """A card from the control page appears on the app's window, Page Up on the app
    acknowledges it and the page says when; +1 min from the page moves the app's clock
    by a minute."""
    if banner_pixels(screen.grab(), window) > window.width // 10:
        raise Failure("a banner on the app's window before any card")
    driver.find_element("css selector", '#cues [data-card="wrap-up"]').click()
    wait_for("the page's card line", lambda: text_of(driver, "cardText") == "Wrap up" and
             text_of(driver, "cardSeen") == "Not seen yet", 10)
    wait_for("the banner on the app's window",
             lambda: banner_pixels(screen.grab(), window) > window.width // 2, 10)
    shutil.copy(os.path.join(artifacts, f"screen-{screen.count:02d}.png"),
                os.path.join(artifacts, "app-card.png"))
    driver.save_screenshot(os.path.join(artifacts, "page-card-sent.png"))
    # No window manager here: the test gives the app's window the focus itself.
    run(["xdotool", "windowfocus", "--sync", window.id], env)
    run(["xdotool", "key", "Prior"], env)
    wait_for("'Seen at' on the page",
             lambda: re.fullmatch(r"Seen at \d\d:\d\d:\d\d", text_of(driver, "cardSeen")), 10)
    wait_for("the banner to go",
             lambda: banner_pixels(screen.grab(), window) < window.width // 10, 10)
    driver.save_screenshot(os.path.join(artifacts, "page-card-seen.png"))
    if log.clock_at(time.time()) is None or "Talk" != text_of(driver, "phase"):
        raise Failure("Page Up changed the run")
    print(f"card: shown on the app, acknowledged with Page Up, the page says "
          f"'{text_of(driver, 'cardSeen')}'")

    before = clock_seconds(log.clock_at(time.time()))
    driver.find_element("css selector", '#cues [data-minutes="1"]').click()
    wait_for("the app's clock a minute on",
             lambda: clock_seconds(log.clock_at(time.time())) - before >= 50, 10)
    moved = clock_seconds(log.clock_at(time.time())) - before
    if moved > 61:
        raise Failure(f"+1 min moved the app's clock by {moved} s")
    driver.find_element("css selector", '#cues [data-minutes="-1"]').click()
    wait_for("the app's clock a minute back",
             lambda: clock_seconds(log.clock_at(time.time())) <= before, 10)
    print(f"+1 min from the page moved the app's clock by {moved} s; -1 min took it back")


def check_switches(screen, window, driver, artifacts):
    """The control page's colour-blind safe switch turns the app's header from green to
    the safe palette's blue and back; its overtime flash switch says what it is."""
    driver.find_element("id", "safe").click()
    wait_for("the page's safe colours", lambda: text_of(driver, "safe") == "Safe colours on", 10)
    wait_for("the app's header in the safe blue",
             lambda: header_colour_count(screen.grab(), window, SAFE_BLUE) > 100, 10)
    shutil.copy(os.path.join(artifacts, f"screen-{screen.count:02d}.png"),
                os.path.join(artifacts, "app-safe-colours.png"))
    driver.find_element("id", "safe").click()
    wait_for("the app's header green again",
             lambda: header_colour_count(screen.grab(), window, GREEN) > 100, 10)
    driver.find_element("id", "flash").click()
    wait_for("the page's flash switch on", lambda: text_of(driver, "flash") == "Flash on" and
             driver.find_element("id", "flash").get_attribute("aria-pressed") == "true", 10)
    driver.find_element("id", "flash").click()
    wait_for("the page's flash switch off", lambda: text_of(driver, "flash") == "Flash off", 10)
    print("switches: safe colours turned the app's header blue and back; flash on and off")


def check_commands(port, control):
    """Each command endpoint once, by GET or POST, with the state it answers."""
    control_path = control.split(str(port), 1)[1]
    bell = call_api(port, "GET", control_path + "/api/state")[1]["remindMe"]
    steps = [
        ("POST", "card?text=Water%20please", lambda s: s["cardStatus"] == "showing" and
         s["card"] == "Water please"),
        ("GET", "card/last-question", lambda s: s["card"] == "Last question"),
        ("POST", "card/clear", lambda s: s["cardStatus"] == "none"),
        ("POST", "bell", lambda s: s["remindMe"] != bell),
        ("GET", "bell", lambda s: s["remindMe"] == bell),
        ("POST", "overtime-flash", lambda s: s["overtimeFlash"]),
        ("GET", "overtime-flash", lambda s: not s["overtimeFlash"]),
        ("POST", "color-blind-safe", lambda s: s["colorBlindSafe"] and s["color"] == "#56b4e9"),
        ("GET", "color-blind-safe", lambda s: not s["colorBlindSafe"]),
        ("POST", "toggle", lambda s: s["mode"] == "Idle"),
        ("GET", "toggle", lambda s: s["mode"] == "Talk"),
        ("POST", "stop", lambda s: s["mode"] == "Idle"),
        ("GET", "stop", lambda s: s["mode"] == "Idle"),
        ("POST", "start", lambda s: s["mode"] == "Talk"),
        ("GET", "start", lambda s: s["mode"] == "Talk" and s["running"]),
    ]
    for method, endpoint, holds in steps:
        status, state = call_api(port, method, control_path + "/api/" + endpoint)
        if status != 200 or not state or not holds(state):
            raise Failure(f"{method} api/{endpoint}: {status} {state}")
    status, state = call_api(port, "POST", control_path + "/api/next")
    if status != 409:
        raise Failure(f"next without a programme: {status} {state}")
    print(f"endpoints: {len(steps)} commands answered with the state they made")


def check_connection_flood(app, port, control_path, log):
    """1000 connections at once: the app holds at most 32 of them (the browser's live
    page among them) and leaves the rest waiting in the kernel's listen queue until a
    place frees, and its clock keeps ticking meanwhile. (The kernel completes handshakes
    the app has not accepted yet, so the clients' side says little: the app's own
    sockets are counted, each time the test looks.)"""
    most = 0

    def held():
        nonlocal most
        count = app.established_connections(port)
        most = max(most, count)
        return count

    def page_served():
        held()
        try:
            return rc.status_of(rc.get(port, control_path)) == 200
        except OSError:  # waited in the queue past the client's time-out: try again
            return False

    sockets = []
    try:
        for _ in range(1000):
            s = socket.socket()
            s.setblocking(False)
            try:
                s.connect(("127.0.0.1", port))
            except BlockingIOError:
                pass
            sockets.append(s)
            if len(sockets) % 50 == 0:
                held()
        wait_for("the app to take its 32 places", lambda: held() >= 32, 60, step=0.05)
        updates_before = len(log.entries())

        def ticked_on():
            held()
            return len(log.entries()) - updates_before >= 5
        wait_for("the app's clock to tick on through the flood", ticked_on, 60, step=0.05)
    finally:
        for s in sockets:
            s.close()
    # The places come free and the waiting connections, left by their clients, are
    # taken and closed in turn: then the page is served again.
    wait_for("the page after the flood", page_served, 90)
    if most > 32:
        raise Failure(f"1000 connections: the app held {most} at once, at most 32 may be")
    print(f"1000 connections: the app held at most {most} at once; the clock ticked on")
    log.ticking(3)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "convert", "chromium", "chromedriver"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")

    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-remote-") as tmp:
        data_home = os.path.join(tmp, "data")
        os.makedirs(os.path.join(data_home, "tockwell"))
        settings = os.path.join(data_home, "tockwell", "settings_store.json")
        with open(settings, "w", encoding="utf-8") as f:
            f.write(json.dumps({"lumaret.presets": [PRESET]}))
        runtime = os.path.join(tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        update_log = os.path.join(tmp, "updates.log")

        xvfb, display = start_xvfb()
        app = driver = None
        try:
            env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data_home,
                       XDG_RUNTIME_DIR=runtime, HOME=tmp, QT_QPA_PLATFORM="xcb",
                       TOCKWELL_REMOTE_UPDATE_LOG=update_log)
            env.pop("QT_QUICK_BACKEND", None)
            check_off(options.tockwell, env, options.artifacts)
            check_port_in_use(options.tockwell, env, options.artifacts)

            port = free_port()
            app = App(options.tockwell, env, options.artifacts, "remote",
                      ["--remote", "--remote-bind", "127.0.0.1", "--remote-port", str(port)])
            links = wait_for("the two links on stdout",
                             lambda: len(app.read("stdout").split()) >= 2 and app.read("stdout").split(),
                             30)
            view, control = links[0], links[1]
            token_pattern = r"[A-Za-z0-9_-]{22}"
            if not re.fullmatch(rf"http://127\.0\.0\.1:{port}/view/{token_pattern}", view) or \
                    not re.fullmatch(rf"http://127\.0\.0\.1:{port}/control/{token_pattern}", control):
                raise Failure(f"unexpected links: {links}")
            for secret in (view.rsplit("/", 1)[1], control.rsplit("/", 1)[1]):
                if secret in app.read("stderr"):
                    raise Failure("a token was written to the log")
            print(f"links: {view} / {control}")
            log = UpdateLog(update_log)

            # The panel opens with the links; Escape closes it and the server stays.
            panel = run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                         "^Remote view"], env, limit=30).split()[0]
            screen = Screen(env, options.artifacts)
            screen.grab()
            # No window manager here: the test gives the panel the focus itself.
            run(["xdotool", "windowfocus", "--sync", panel], env)
            run(["xdotool", "key", "Escape"], env)
            wait_for("the panel to close", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^Remote view"],
                env=env, capture_output=True).returncode != 0, 10)

            window = app.main_window()
            wait_for("the idle header",
                     lambda: sum(1 for p in header_band(screen.grab(), window)
                                 if close_to(p, GREEN)) > 100, 20)
            idle_header = header_band(screen, window)

            driver = start_browser(tmp)
            driver.get(control)
            wait_for("the page's idle clock", lambda: text_of(driver, "primary") == "20:00", 20)
            if text_of(driver, "phase") != "Idle" or not visible(driver, "controls"):
                raise Failure(f"page: phase {text_of(driver, 'phase')!r}, controls "
                              f"{visible(driver, 'controls')}")
            driver.save_screenshot(os.path.join(options.artifacts, "page-idle.png"))

            driver.find_element("id", "startStop").click()
            wait_for("the page's Talk phase", lambda: text_of(driver, "phase") == "Talk", 10)
            wait_for("the app's Talk header", lambda: (
                lambda band: band != idle_header and
                sum(1 for p in band if close_to(p, GREEN)) > 100)(
                    header_band(screen.grab(), window)), 10)
            wait_for("the page's running clock", lambda: text_of(driver, "primary") < "20:00", 5)
            driver.save_screenshot(os.path.join(options.artifacts, "page-talk.png"))

            for _ in range(5):
                shown = text_of(driver, "primary")
                app_clock = log.clock_at(time.time())
                if app_clock is None or abs(clock_seconds(shown) - clock_seconds(app_clock)) > 1:
                    raise Failure(f"page shows {shown}, the app {app_clock}")
                wait_for("the page's clock to move on",
                         lambda: text_of(driver, "primary") != shown, 10, step=0.1)
            print(f"clock: the page shows the app's clock ({shown} / {app_clock})")

            def stored_remind_me():
                try:
                    with open(settings) as f:
                        return json.load(f).get("lumaret.remindMe", True)
                except (OSError, ValueError):
                    return None
            before = stored_remind_me()
            driver.find_element("id", "bell").click()
            wait_for("the bell switch in the settings file",
                     lambda: stored_remind_me() is (not before), 10)
            wait_for("the page's bell button",
                     lambda: text_of(driver, "bell") == ("Bell on" if not before else "Bell off"), 5)
            print(f"bell: lumaret.remindMe {before} -> {not before}")

            check_cards(env, window, screen, driver, log, options.artifacts)
            check_switches(screen, window, driver, options.artifacts)
            check_commands(port, control)

            check_endpoints(port, view, control, options.artifacts, driver)
            driver.get(control)
            wait_for("the control page again", lambda: text_of(driver, "phase") == "Talk", 20)
            check_refusals(port, view, control, log)
            check_connection_flood(app, port, control.split(str(port), 1)[1], log)

            # The page found its way back and still shows the app's clock.
            wait_for("the page after the floods", lambda: not visible(driver, "status") and
                     abs(clock_seconds(text_of(driver, "primary")) -
                         clock_seconds(log.clock_at(time.time()) or "0:0")) <= 1, 20)

            # A stopped app: the page says so after 3 s, and recovers when it runs again.
            app.process.send_signal(signal.SIGSTOP)
            stopped = time.monotonic()
            wait_for("Connection lost", lambda: visible(driver, "status"), 10)
            lost_after = time.monotonic() - stopped
            driver.save_screenshot(os.path.join(options.artifacts, "page-lost.png"))
            app.process.send_signal(signal.SIGCONT)
            wait_for("the page to recover", lambda: not visible(driver, "status"), 20)
            if lost_after < 2.5:
                raise Failure(f"'Connection lost' after only {lost_after:.1f} s")
            print(f"connection lost shown {lost_after:.1f} s after the app stopped; recovered")

            driver.find_element("id", "startStop").click()
            wait_for("the page's Idle phase", lambda: text_of(driver, "phase") == "Idle", 10)

            # A command the app refuses: the page shows the reason for a while.
            driver.find_element("css selector", '#cues [data-minutes="1"]').click()
            wait_for("the refusal on the page", lambda: visible(driver, "status") and
                     text_of(driver, "status") == "only while the timer runs", 10)
            driver.save_screenshot(os.path.join(options.artifacts, "page-refused.png"))
            wait_for("the refusal to go", lambda: not visible(driver, "status"), 20)
            if text_of(driver, "phase") != "Idle":
                raise Failure("a refused +1 min changed the run")
            print("refusal: +1 min while idle showed 'only while the timer runs' on the page")
            if not app.alive():
                raise Failure(f"tockwell ended with {app.process.returncode}")
        finally:
            if driver is not None:
                driver.quit()
            if app is not None:
                app.stop()
            stop_xvfb(xvfb)
    shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError, OSError) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        if not isinstance(error, Failure):
            traceback.print_exc()
        print("screenshots and the app's output are in the artifacts folder", file=sys.stderr)
        sys.exit(1)
