#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Benchmarks of the remote view, on loopback with a headless Chromium.

  Latency: from the app's state update (its log of updates, which the app writes when
  TOCKWELL_REMOTE_UPDATE_LOG names a file) to the page's next frame after it showed
  that update, over a run with a press of the bell four times a second beside the
  ticks; median and 99th percentile. Both clocks are the machine's wall clock.
  CPU: the app's CPU seconds per minute while a talk runs, with the server off, and
  on with 0, 1 and 10 pages connected; taken in turns, medians.

Environment: BENCH_REMOTE_SECONDS (CPU window per run, 30), BENCH_REMOTE_REPS (2),
BENCH_REMOTE_LATENCY_SECONDS (75), BUILD (build).
"""
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import (Screen, Window, find_start_button, start_browser,  # noqa: E402
                         start_xvfb, stop_xvfb, wait_for)

BUILD = os.path.join(ROOT, os.environ.get("BUILD", "build"))
SECONDS = float(os.environ.get("BENCH_REMOTE_SECONDS", "30"))
REPS = int(os.environ.get("BENCH_REMOTE_REPS", "2"))
LATENCY_SECONDS = float(os.environ.get("BENCH_REMOTE_LATENCY_SECONDS", "75"))

# Records, for each new state the page shows, the wall-clock time of the next frame.
OBSERVE = """
window.benchShown = [];
new MutationObserver(function () {
  var seq = Number(document.body.dataset.seq);
  requestAnimationFrame(function () {
    window.benchShown.push([seq, performance.timeOrigin + performance.now()]);
  });
}).observe(document.body, {attributes: true, attributeFilter: ["data-seq"]});
"""
# A second control client in the page that presses the bell four times a second.
PRESS_BELL = """
var ws = new WebSocket("ws://" + location.host + location.pathname);
ws.onopen = function () { window.benchBell = setInterval(function () { ws.send("bell"); }, 250); };
window.benchBellSocket = ws;
"""


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cpu_seconds(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass
    return total / 1e9


def visible_windows(pid, env):
    """{window id: title} of the process's mapped windows."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                         capture_output=True, text=True, timeout=20).stdout.split()
    titles = {}
    for window in ids:
        name = subprocess.run(["xdotool", "getwindowname", window], env=env,
                              capture_output=True, text=True, timeout=20)
        if name.returncode == 0:
            titles[window] = name.stdout.strip()
    return titles


def wait_for_window(pid, env, is_wanted, what, timeout=60):
    """The first mapped window of the process whose title `is_wanted` accepts. Found by
    the process and the title's start, not the whole title: the system adds the app's
    name to a secondary window's title ("Remote view — Tockwell" on X11)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for window, title in visible_windows(pid, env).items():
            if is_wanted(title):
                return window
        time.sleep(0.2)
    raise RuntimeError(f"no {what} window within {timeout} s")


def is_panel(title):
    return title.startswith("Remote view")


def start_app(env, remote, tmp, extra_env=None):
    args = [os.path.join(BUILD, "tockwell")]
    port = None
    if remote:
        port = free_port()
        args += ["--remote", "--remote-bind", "127.0.0.1", "--remote-port", str(port)]
    out = open(os.path.join(tmp, "app.out"), "w")
    process = subprocess.Popen(args, env=dict(env, **(extra_env or {})), stdout=out,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    links = []
    if remote:
        def printed_links():
            with open(os.path.join(tmp, "app.out")) as f:
                words = f.read().split()
            return words if len(words) >= 2 else None

        links = wait_for("the remote view's links", printed_links, 30, step=0.1)
    window = wait_for_window(process.pid, env, lambda title: not is_panel(title), "main")
    if remote:
        # The panel is closed as a user would, so only the main window draws.
        panel = wait_for_window(process.pid, env, is_panel, "remote view panel")
        subprocess.run(["xdotool", "windowfocus", "--sync", panel], env=env, check=True)
        subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
    return process, window, links, out


def stop_app(process, out):
    os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    out.close()


def click_start(window_id, env):
    with tempfile.TemporaryDirectory() as shots:
        window = Window(env, window_id)
        screen = Screen(env, shots)
        button = wait_for("the start button", lambda: find_start_button(screen.grab(), window),
                          30)
        window.click(*button)


def measure_cpu(env, tmp, pages):
    """pages: None for the server off, else the number of view pages open."""
    process, window, links, out = start_app(env, pages is not None, tmp)
    driver = None
    try:
        click_start(window, env)
        if pages:
            driver = start_browser(tmp)
            driver.get(links[0])
            for _ in range(pages - 1):
                driver.switch_to.new_window("tab")
                driver.get(links[0])
        # Settling time, part of the measurement: the pages' first loads are over.
        time.sleep(5)
        before = cpu_seconds(process.pid)
        time.sleep(SECONDS)  # the measurement window
        return (cpu_seconds(process.pid) - before) * 60.0 / SECONDS
    finally:
        if driver is not None:
            driver.quit()
        stop_app(process, out)


def measure_latency(env, tmp):
    update_log = os.path.join(tmp, "updates.log")
    process, window, links, out = start_app(env, True, tmp,
                                            {"TOCKWELL_REMOTE_UPDATE_LOG": update_log})
    driver = start_browser(tmp)
    try:
        driver.get(links[1])
        wait_for("the page's clock", lambda: driver.execute_script(
            "return document.getElementById('primary').textContent") != "--:--", 30)
        driver.execute_script(OBSERVE)
        driver.find_element("id", "startStop").click()
        driver.execute_script(PRESS_BELL)
        time.sleep(LATENCY_SECONDS)  # the measurement window
        driver.execute_script("clearInterval(window.benchBell); window.benchBellSocket.close();")
        # The last updates under way reach the page: part of the measurement window.
        time.sleep(1)
        shown = driver.execute_script("return window.benchShown")
    finally:
        driver.quit()
        stop_app(process, out)
    updated = {}
    with open(update_log) as f:
        for line in f:
            seq, micros = line.split()[:2]
            updated[int(seq)] = int(micros) / 1000.0
    latencies = sorted(at - updated[seq] for seq, at in shown if seq in updated)
    return latencies, len(updated)


def percentile(values, p):
    return values[min(len(values) - 1, int(round(p / 100.0 * (len(values) - 1))))]


def main():
    subprocess.run(["cmake", "--build", BUILD, "-j", os.environ.get("JOBS", "2"), "--target",
                    "tockwell", "app", "remote"], check=True, stdout=subprocess.DEVNULL)
    xvfb, display = start_xvfb()
    tmp = tempfile.mkdtemp(prefix="tockwell-remote-bench-")
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=tmp, HOME=tmp, QT_QPA_PLATFORM="xcb")
    env.pop("QT_QUICK_BACKEND", None)
    try:
        log("remote view: latency ...")
        latencies, updates = measure_latency(env, tmp)
        configs = [("server off", None), ("server on, 0 pages", 0), ("server on, 1 page", 1),
                   ("server on, 10 pages", 10)]
        cpu = {name: [] for name, _ in configs}
        for rep in range(REPS):
            for name, pages in configs:
                log(f"[{rep + 1}/{REPS}] {name} ...")
                cpu[name].append(measure_cpu(env, tmp, pages))
    finally:
        stop_xvfb(xvfb)
        shutil.rmtree(tmp, ignore_errors=True)

    print(f"Remote view: latency from the app's state update to the page's next frame, "
          f"{len(latencies)} of {updates} updates")
    if latencies:
        print(f"  median {statistics.median(latencies):.1f} ms, 99th percentile "
              f"{percentile(latencies, 99):.1f} ms, max {latencies[-1]:.1f} ms (target 200 ms)")
    print(f"Remote view: CPU s per minute while a talk runs, medians of {REPS} runs of "
          f"{SECONDS:.0f} s")
    off = statistics.median(cpu["server off"])
    for name, _ in configs:
        value = statistics.median(cpu[name])
        print(f"  {name:24} {value:7.3f}  ({value / off if off else 0:.2f}x off)")


if __name__ == "__main__":
    main()
