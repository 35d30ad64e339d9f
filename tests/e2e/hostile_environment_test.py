#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real `tockwell` in environments that go wrong around it. Each case is one ctest
test (--case NAME):

  silent-sound-server  PULSE_SERVER names a socket that accepts connections and never
                       answers, and the app is stopped (SIGSTOP) for 20 s during a run:
                       the window keeps taking clicks while the bell waits, and the run
                       reaches Overtime on time all the same.
  closed-stderr        stdout and stderr are a pipe nobody reads: the app's messages
                       (the bell failing with no sound output) do not end it.
  hangup               SIGHUP shuts the app down in order (exit 0), and a SIGHUP the
                       app was started ignoring (nohup) stays ignored.
  no-display           no X display, or one where no server runs: the app says so and
                       how to run it on a virtual display, and exits 1 without aborting;
                       the offscreen platform needs no display.

Exit codes: 0 passed, 1 failed.
"""

import argparse
import os
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
from e2e_support import (GREEN, RED, Failure, Screen, Window, app_environment,  # noqa: E402
                         find_bell_button, find_start_button, header_colour_count, run,
                         run_test, settings_path, start_xvfb, stop_xvfb,
                         stored_settings, wait_for, write_settings)

ORANGE = (0xFF, 0x98, 0x00)  # Discussion


def no_core_dumps():
    """Runs in the child before exec: an abort must not leave a core file behind."""
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


class App:
    """A `tockwell` process with its output in the artifacts folder."""

    def __init__(self, options, env, name, stdout=None, preexec=None):
        self.log_path = os.path.join(options.artifacts, f"{name}.log")
        self.log = open(self.log_path, "w")
        out = stdout if stdout is not None else self.log

        def before_exec():
            no_core_dumps()
            if preexec:
                preexec()

        self.process = subprocess.Popen([options.tockwell], env=env, stdout=out,
                                        stderr=subprocess.STDOUT if stdout is None else out,
                                        preexec_fn=before_exec)

    def output(self):
        self.log.flush()
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def wait(self, limit):
        try:
            return self.process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise Failure(f"tockwell did not end within {limit} s")

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def expect_running(self, what):
        if self.process.poll() is not None:
            raise Failure(f"tockwell ended {what} (exit {self.process.returncode})")


def main_window(env):
    window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tockwell$"],
                    env, limit=30).split()[0]
    return Window(env, window_id)


def start_a_run(env, options):
    """Waits for the idle screen and presses start; returns (window, screen)."""
    window = main_window(env)
    screen = Screen(env, options.artifacts)
    wait_for("the idle header",
             lambda: header_colour_count(screen.grab(), window, GREEN) > 100, 30)
    start = wait_for("the start button", lambda: find_start_button(screen.grab(), window), 10)
    window.click(*start)
    return window, screen


class SilentSoundServer:
    """A unix socket that accepts connections and never answers."""

    def __init__(self, path):
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(16)
        self.clients = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.clients.append(client)  # kept open, unanswered

    def close(self):
        self.listener.close()
        for client in self.clients:
            client.close()


def silent_sound_server(options, env):
    # Talk 0, discussion 1 minute: the talk-end bell rings at the first tick, then the
    # discussion runs 60 s and Overtime begins.
    write_settings(env, '{"lumaret.presets":["0-1-0"]}')
    socket_path = os.path.join(env["XDG_RUNTIME_DIR"], "silent-sound-server")
    server = SilentSoundServer(socket_path)
    env = dict(env, PULSE_SERVER=f"unix:{socket_path}")
    app = App(options, env, "silent-sound-server")
    try:
        window, screen = start_a_run(env, options)
        started = time.monotonic()
        wait_for("the orange Discussion header",
                 lambda: header_colour_count(screen.grab(), window, ORANGE) > 100, 15)
        # The bell is waiting for the server now. A click must still be taken at once.
        bell = wait_for("the bell button", lambda: find_bell_button(screen.grab(), window,
                                                                   ORANGE), 10)
        window.click(*bell)

        def bell_stored_off():
            values = stored_settings(settings_path(env))[1]
            return values is not None and values.get("lumaret.remindMe") is False

        wait_for("the bell switch in the settings file while the bell waits",
                 bell_stored_off, 10)
        if not server.clients:
            raise Failure("the app never asked the sound server")

        # Stopped for 20 s: the clock must make the time up once it runs again. The
        # length of the stop is what the case is about, so this one waits on the clock.
        app.process.send_signal(signal.SIGSTOP)
        time.sleep(20)
        app.process.send_signal(signal.SIGCONT)
        app.expect_running("after SIGCONT")

        # Overtime begins 61 s after the start press (one tick into the talk, then
        # 60 s of discussion). The slack is for the screenshots on a busy machine;
        # a clock that lost the stop (20 s) or a bell's wait (30 s) is far outside it.
        due = 61
        slack = 6
        wait_for("the red Overtime header on time",
                 lambda: header_colour_count(screen.grab(), window, RED) > 100,
                 limit=started + due + slack - time.monotonic(), step=0.1)
        elapsed = time.monotonic() - started
        print(f"Overtime shown {elapsed:.1f} s after the start press (due at {due} s)")
        if elapsed < due - 1.5:
            raise Failure(f"Overtime came early: {elapsed:.1f} s after the start press")
        app.expect_running("during the run")
    finally:
        app.close()
        server.close()


def closed_stderr(options, env):
    write_settings(env, '{"lumaret.presets":["0-0-0"]}')
    read_end, write_end = os.pipe()
    os.close(read_end)  # nobody will read: every write fails
    app = App(options, env, "closed-stderr", stdout=write_end)
    os.close(write_end)
    try:
        window, screen = start_a_run(env, options)
        # At the first tick the bell fails (no sound output), which the app reports.
        def overtime():
            app.expect_running("with its output closed")
            return header_colour_count(screen.grab(), window, RED) > 100

        wait_for("the red Overtime header", overtime, 15)
        # The overtime clock moves on: the app kept running and painting after its
        # writes to the closed output failed.
        before = screen.grab().pixels

        def clock_moved_on():
            app.expect_running("with its output closed")
            return screen.grab().pixels != before

        wait_for("the overtime clock to move on", clock_moved_on, 15)
        app.process.send_signal(signal.SIGTERM)
        code = app.wait(20)
        if code != 0:
            raise Failure(f"tockwell exited with {code} on SIGTERM")
    finally:
        app.close()


def hangup(options, env):
    app = App(options, env, "hangup")
    try:
        main_window(env)
        app.process.send_signal(signal.SIGHUP)
        code = app.wait(20)
        if code != 0:
            raise Failure(f"tockwell exited with {code} on SIGHUP, not in order")
    finally:
        app.close()

    # nohup: started with SIGHUP ignored, the app keeps running through one.
    app = App(options, env, "hangup-ignored",
              preexec=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN))
    try:
        main_window(env)
        # With the signal still ignored once the app is up, the kernel drops a SIGHUP
        # when it is sent: there is nothing to wait for afterwards.
        if not sighup_ignored(app.process.pid):
            raise Failure("the app took over the SIGHUP it was started ignoring")
        app.process.send_signal(signal.SIGHUP)
        app.expect_running("on a SIGHUP it was started ignoring")
        app.process.send_signal(signal.SIGTERM)
        code = app.wait(20)
        if code != 0:
            raise Failure(f"tockwell exited with {code} on SIGTERM")
    finally:
        app.close()


def sighup_ignored(pid):
    """Whether the process `pid` ignores SIGHUP (its bit in /proc's SigIgn mask)."""
    with open(f"/proc/{pid}/status", encoding="utf-8") as f:
        for line in f:
            if line.startswith("SigIgn:"):
                return bool(int(line.split()[1], 16) & (1 << (signal.SIGHUP - 1)))
    return False


def free_display():
    """A display number no X server uses (no socket, no lock file)."""
    for number in range(600, 1000):
        if not (os.path.exists(f"/tmp/.X11-unix/X{number}")
                or os.path.exists(f"/tmp/.X{number}-lock")):
            return f":{number}"
    raise Failure("no free display number")


def no_display(options, env):
    nowhere = free_display()
    base = {k: v for k, v in env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    cases = [
        ("no display set, default platform", {}, "cannot connect to display"),
        ("no server on the display, default platform", {"DISPLAY": nowhere}, nowhere),
        ("no server on the display, xcb asked for",
         {"DISPLAY": nowhere, "QT_QPA_PLATFORM": "xcb"}, nowhere),
    ]
    failures = []
    for name, extra, named in cases:
        app = App(options, dict(base, **extra), "no-display")
        try:
            code = app.wait(60)
            out = app.output()
        finally:
            app.close()
        print(f"{name}: exit {code}: {out.strip()}")
        if code != 1:
            failures.append(f"{name}: exit {code}, not 1")
        for text in ("cannot connect to display", named, "xvfb-run"):
            if text not in out:
                failures.append(f"{name}: the message does not say {text!r}")

    # Offscreen needs no display: the app starts and shuts down in order.
    app = App(options, dict(base, QT_QPA_PLATFORM="offscreen", TOCKWELL_STARTUP_TRACE="1"),
              "offscreen")
    try:
        def event_loop_started():
            app.expect_running("on the offscreen platform")
            return "event loop starts" in app.output()

        wait_for("the app's event loop on the offscreen platform", event_loop_started, 60)
        app.process.send_signal(signal.SIGTERM)
        code = app.wait(20)
        if code != 0:
            failures.append(f"offscreen: exit {code} on SIGTERM")
    finally:
        app.close()
    if failures:
        raise Failure("; ".join(failures))


CASES = {
    "silent-sound-server": silent_sound_server,
    "closed-stderr": closed_stderr,
    "hangup": hangup,
    "no-display": no_display,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--case", required=True, choices=sorted(CASES))
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "convert"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
    options.artifacts = os.path.join(options.artifacts, options.case)
    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-hostile-") as tmp:
        xvfb, display = start_xvfb()
        try:
            CASES[options.case](options, app_environment(display, tmp))
        finally:
            stop_xvfb(xvfb)
    shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
