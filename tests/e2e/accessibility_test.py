#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a screen reader sees of the real `tockwell`, and the keyboard alone.

The app runs on a virtual X display with a session bus of its own and the
accessibility bus that at-spi-bus-launcher starts on it; Qt's bridge is switched on by
the environment, as a screen reader's session does. The test reads the app through
AT-SPI (pyatspi) as a screen reader would: it finds the start button by its role and
name and presses it through its action, reads the phase and the time left from the
large clock, stops the run again, then opens the presets drawer with P and walks its
controls with Tab, checking which one holds the focus after each press and that the
switches say whether they are on. Escape closes the drawer and Space starts the run
again: the keys are the clock's once more. The programme panel (L) is walked the same
way.

Nothing of the machine's session is used: its own home, runtime folder and buses.
Every wait polls a condition with a generous limit. Exit codes: 0 passed, 1 failed.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from e2e_support import (Failure, app_environment, end_app, run, run_test, start_xvfb,
                         stop_xvfb, wait_for)

LIMIT = 30  # seconds for anything to show up

# The bus launcher's place differs between distributions.
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/x86_64-linux-gnu/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/at-spi-bus-launcher")

# A field's role, as the bridge of this Qt names it.
FIELD = ("text", "entry")

# The drawer's controls in the order Tab reaches them: (roles, name). The preset box's
# name carries the chosen preset, so only its start is fixed.
DRAWER_ORDER = (
    (("combo box",), re.compile(r"^Preset ")),
    (("push button",), re.compile(r"^Delete preset$")),
    (FIELD, re.compile(r"^Talk minutes$")),
    (FIELD, re.compile(r"^Discussion minutes$")),
    (FIELD, re.compile(r"^Reminder@ minutes$")),
    (("push button",), re.compile(r"^Save as preset$")),
    (("check box",), re.compile(r"^Overtime flash$")),
    (("check box",), re.compile(r"^Colour-blind safe$")),
    (("combo box",), re.compile(r"^Language ")),
)

# The programme panel's controls, without a schedule loaded, from the field that has
# the keys when it opens.
PANEL_ORDER = (
    (FIELD, re.compile(r"^Schedule file or https:// address$")),
    (("push button",), re.compile(r"^Browse…$")),
    (("push button",), re.compile(r"^Open$")),
    (("push button",), re.compile(r"^Close the programme panel$")),
)


def start_session_bus(env, log):
    """A private session bus: (process, address)."""
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--print-address={write_end}"],
                           env=env, pass_fds=(write_end,), stdout=log, stderr=log,
                           start_new_session=True)
    os.close(write_end)
    address = b""
    os.set_blocking(read_end, False)
    deadline = time.monotonic() + LIMIT
    while not address.endswith(b"\n"):
        if time.monotonic() > deadline or bus.poll() is not None:
            raise Failure("the session bus did not start")
        try:
            chunk = os.read(read_end, 256)
        except BlockingIOError:
            time.sleep(0.05)
            continue
        if not chunk:
            time.sleep(0.05)
        address += chunk
    os.close(read_end)
    return bus, address.decode().strip()


def stop_group(process):
    """Ends a process started in a session of its own, with whatever it started."""
    if process is None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


class Reader:
    """The app as AT-SPI shows it. pyatspi connects to the buses named in this
    process's environment when it is imported, so it is imported here, once they run."""

    def __init__(self, pid, artifacts):
        import pyatspi
        self.atspi = pyatspi
        self.pid = pid
        self.artifacts = artifacts

    def app(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            try:
                if child is not None and child.get_process_id() == self.pid:
                    return child
            except Exception:  # an application that went away while listed
                continue
        return None

    def all(self):
        """Every showing object of the app's tree, read afresh, as (object, role, name)."""
        root = self.app()
        if root is None:
            return []
        root.clear_cache()
        found = []
        stack = [root]
        while stack:
            node = stack.pop()
            try:
                role = node.getRoleName()
                name = node.name or ""
                count = node.childCount
                states = node.getState()
            except Exception:  # gone while walking: the next poll reads it again
                continue
            if node is not root and not states.contains(self.atspi.STATE_SHOWING):
                continue
            found.append((node, role, name))
            stack.extend(node.getChildAtIndex(i) for i in reversed(range(count)))
        return found

    def find(self, role, pattern):
        roles = (role,) if isinstance(role, str) else role
        for node, node_role, name in self.all():
            if node_role in roles and pattern.search(name):
                return node
        return None

    def wait_find(self, what, role, pattern):
        try:
            return wait_for(what, lambda: self.find(role, pattern), LIMIT)
        except Failure:
            self.dump()
            raise

    def dump(self):
        """What the reader saw, for the artifacts."""
        with open(os.path.join(self.artifacts, "tree.txt"), "w", encoding="utf-8") as f:
            for _, role, name in self.all():
                f.write(f"{role}: {name}\n")

    def focused(self):
        """(object, role, name) of the object that has the keyboard focus, or None. A
        focus scope around it (the drawer) says it is focused too: the deepest one is
        the last of the tree's order."""
        found = None
        for node, role, name in self.all():
            try:
                if node.getState().contains(self.atspi.STATE_FOCUSED):
                    found = node, role, name
            except Exception:
                continue
        return found

    def checked(self, node):
        node.clear_cache()
        return node.getState().contains(self.atspi.STATE_CHECKED)

    def press(self, node):
        """Presses through the action interface, by the action's name where it has one."""
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("press") if "press" in names else 0)


def key(env, window_id, name):
    run(["xdotool", "windowfocus", "--sync", window_id], env)
    run(["xdotool", "key", "--clearmodifiers", name], env)


def walk_by_tab(reader, env, window_id, order, what, tab_first=True):
    """Tab reaches each of `order` in turn; the first without a Tab where `tab_first`
    is false (the control that has the keys when the view opens)."""
    seen = []
    for step, (role, pattern) in enumerate(order):
        if step > 0 or tab_first:
            key(env, window_id, "Tab")

        def reached():
            focus = reader.focused()
            return focus if focus and focus[1] in role and pattern.search(focus[2]) else None

        try:
            focus = wait_for(f"{what}: {role} {pattern.pattern} focused", reached, LIMIT)
        except Failure:
            now = reader.focused()
            raise Failure(f"{what}: after {seen} Tab did not reach {role} {pattern.pattern}; "
                          f"the focus is on {now[1:] if now else None}")
        seen.append(focus[2])
        print(f"{what}: {focus[1]} '{focus[2]}'")
    return seen


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "dbus-daemon"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
    launcher = next((path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)), None)
    if launcher is None:
        raise Failure("at-spi-bus-launcher is missing (scripts/install-deps installs at-spi2-core)")

    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-a11y-") as tmp:
        xvfb, display = start_xvfb()
        env = app_environment(display, tmp)
        bus = bus_launcher = app = None
        log = open(os.path.join(options.artifacts, "tockwell.log"), "w")
        buses_log = open(os.path.join(options.artifacts, "buses.log"), "w")
        try:
            bus, address = start_session_bus(env, buses_log)
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            # The accessibility bus and its registry, started now rather than when the
            # first client asks.
            bus_launcher = subprocess.Popen([launcher, "--launch-immediately"], env=env,
                                            stdout=buses_log, stderr=buses_log,
                                            start_new_session=True)
            # The reader in this process uses the same buses and display.
            for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"):
                os.environ[name] = env[name]
            os.environ.pop("NO_AT_BRIDGE", None)
            try:
                reader_module_check = subprocess.run(
                    [sys.executable, "-c", "import pyatspi"], capture_output=True, timeout=60)
            except subprocess.TimeoutExpired:
                raise Failure("importing pyatspi hung")
            if reader_module_check.returncode != 0:
                raise Failure("python3-pyatspi is missing (scripts/install-deps installs it): "
                              + reader_module_check.stderr.decode(errors="replace"))

            app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
            app = subprocess.Popen([options.tockwell], env=app_env, stdout=log,
                                   stderr=subprocess.STDOUT)
            window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Tockwell$"], env, limit=LIMIT).split()[0]
            reader = Reader(app.pid, options.artifacts)
            wait_for("the app on the accessibility bus", reader.app, LIMIT)

            # The start button by role and name; the large clock's phase and time.
            start = reader.wait_find("the start button", "push button", re.compile(r"^Start$"))
            clock = re.compile(r"^(Idle|Talk|Discussion|Overtime), (\d+):(\d\d)\b")
            idle = reader.wait_find("the idle clock", "label", re.compile(r"^Idle, a talk of \d+:\d\d$"))
            print(f"idle: '{idle.name}'")
            reader.press(start)
            talk = reader.wait_find("the clock in Talk", "label",
                                    re.compile(r"^Talk, \d+:\d\d left$"))
            print(f"running: '{talk.name}'")
            reader.wait_find("the header in Talk", "label", re.compile(r"^Phase Talk$"))

            def counting_down():
                node = reader.find("label", clock)
                match = clock.match(node.name) if node else None
                return match and match.group(1) == "Talk" and \
                    int(match.group(2)) * 60 + int(match.group(3)) < 20 * 60 and node.name
            print(f"counting: '{wait_for('the time left going down', counting_down, LIMIT)}'")

            stop = reader.wait_find("the stop button", "push button", re.compile(r"^Stop$"))
            reader.press(stop)
            reader.wait_find("the clock idle again", "label", re.compile(r"^Idle, "))
            reader.wait_find("the start button again", "push button", re.compile(r"^Start$"))

            # The drawer by its key; Tab walks its controls in order.
            key(env, window_id, "p")
            reader.wait_find("the open drawer", "push button", re.compile(r"^Save as preset$"))
            # Up to the last switch, which comes just before the language.
            walk_by_tab(reader, env, window_id, DRAWER_ORDER[:-1], "drawer")
            # The switch says whether it is on: Space switches it, the state follows.
            switch = reader.focused()[0]
            before = reader.checked(switch)
            key(env, window_id, "space")
            wait_for("the switch's new state",
                     lambda: reader.checked(reader.find("check box", DRAWER_ORDER[-2][1]))
                     != before, LIMIT)
            # Tab reaches the language, then goes round to the first control again.
            walk_by_tab(reader, env, window_id, DRAWER_ORDER[-1:] + DRAWER_ORDER[:1], "drawer")
            # Escape closes the drawer; the keys are the clock's again: Space starts.
            key(env, window_id, "Escape")
            wait_for("the drawer closed",
                     lambda: reader.find("push button", re.compile(r"^Save as preset$")) is None,
                     LIMIT)
            key(env, window_id, "space")
            reader.wait_find("Space starting the run", "push button", re.compile(r"^Stop$"))
            key(env, window_id, "space")
            reader.wait_find("Space stopping the run", "push button", re.compile(r"^Start$"))

            # The programme panel: its field has the keys, Tab walks on, Escape closes.
            key(env, window_id, "l")
            walk_by_tab(reader, env, window_id, PANEL_ORDER, "programme panel", tab_first=False)
            key(env, window_id, "Escape")
            wait_for("the panel closed",
                     lambda: reader.find(FIELD, PANEL_ORDER[0][1]) is None, LIMIT)
            key(env, window_id, "space")
            reader.wait_find("Space starting the run", "push button", re.compile(r"^Stop$"))
            if app.poll() is not None:
                raise Failure(f"tockwell ended with {app.returncode}")
        finally:
            end_app(app)
            stop_group(bus_launcher)
            stop_group(bus)
            log.close()
            buses_log.close()
            stop_xvfb(xvfb)
    shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
