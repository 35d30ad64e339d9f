# SPDX-License-Identifier: MIT
"""What the end-to-end tests and the benchmarks share: a virtual X display, the
environment of a `tockwell` under test, screenshots and the app's window, the settings
file, waiting on a condition, and the exit codes of a test."""

import json
import os
import shutil
import signal
import subprocess
import sys
import time

SKIPPED = 77

GREEN = (0x4C, 0xAF, 0x50)  # Idle and Talk
RED = (0xF4, 0x43, 0x36)  # Overtime
SCREEN = (1280, 800)  # the virtual display, pixels
PHONE = (412, 915)  # the browser of the remote view tests: a phone in portrait, CSS pixels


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

        def answers_or_ended():
            return xvfb.poll() is not None or subprocess.run(
                ["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, timeout=20).returncode == 0

        wait_for(f"Xvfb on {display}", answers_or_ended, 20, step=0.05)
        if xvfb.poll() is None:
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


def wm_running(env):
    """Whether a window manager has announced itself on the display (EWMH)."""
    result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                            capture_output=True, text=True, timeout=20)
    return result.returncode == 0 and "window id" in result.stdout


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


def start_browser(tmp):
    """A headless Chromium with a phone's viewport, driven through Selenium; its
    profile and the driver's log under `tmp`."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 f"--user-data-dir={os.path.join(tmp, 'chromium')}",
                 f"--window-size={PHONE[0]},{PHONE[1]}"):
        options.add_argument(flag)
    service = Service(shutil.which("chromedriver"), log_output=os.path.join(tmp, "driver.log")) \
        if "log_output" in Service.__init__.__code__.co_varnames else Service(shutil.which("chromedriver"))
    driver = webdriver.Chrome(service=service, options=options)
    # Headless windows are at least 500 pixels wide: a phone's viewport is emulated.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": PHONE[0], "height": PHONE[1], "deviceScaleFactor": 2, "mobile": True})
    return driver


def end_app(process, limit=10):
    """Ends the app if it still runs: SIGTERM, as a session's end sends, then a kill
    after `limit` seconds."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=limit)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def run_test(main):
    """Runs an end-to-end test's `main` as the process: its exit code, or 1 after a
    failure, with where to look."""
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        print("screenshots and the app's output are in the artifacts folder", file=sys.stderr)
        sys.exit(1)
