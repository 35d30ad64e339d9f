#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Debian package, as a user gets it: `cpack -G DEB` in the build folder makes it,
lintian finds no error in it, its files are where Debian puts them, and the `tockwell`
unpacked from it into a scratch root (`dpkg -x`) starts on a virtual X display to its
first frame (the idle header's green). The unpacked program finds its libraries and
data by its own layout beside itself; the Qt libraries and Roboto are the system's.

Exit codes: 0 passed, 1 failed.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

# The shared end-to-end helpers, without a bytecode cache written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e_support import (GREEN, Failure, Screen, Window, app_environment, end_app,  # noqa: E402
                          header_colour_count, run, run_test, start_xvfb, stop_xvfb,
                          wait_for)

APP_ID = "org.tockwell.Tockwell"
# Where the package puts things, against the root it is unpacked into.
EXPECTED = [
    ("the runner", "usr/lib/tockwell/tockwell"),
    ("the engine library", "usr/lib/tockwell/liblumaret_engine.so"),
    ("the app library", "usr/lib/tockwell/data/app.so"),
    ("the bell", "usr/share/tockwell/assets/ding.wav"),
    ("the bell, through the app's assets folder", "usr/lib/tockwell/data/lumaret_assets/assets/ding.wav"),
    ("the desktop entry", f"usr/share/applications/{APP_ID}.desktop"),
    ("the metainfo", f"usr/share/metainfo/{APP_ID}.metainfo.xml"),
    ("the scalable icon", f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg"),
    ("the 48 px icon", f"usr/share/icons/hicolor/48x48/apps/{APP_ID}.png"),
    ("the copyright file", "usr/share/doc/tockwell/copyright"),
    ("the changelog", "usr/share/doc/tockwell/changelog.gz"),
    ("the manual page", "usr/share/man/man1/tockwell.1.gz"),
]
# The system's Roboto is used: the bundled copy is not in the package.
ABSENT = [("the bundled fonts", "usr/share/tockwell/fonts")]


def build_package(build, work):
    """Runs cpack on the build folder; returns the path of the .deb."""
    out = subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                          "-B", work], capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        raise Failure(f"cpack failed:\n{out.stdout}\n{out.stderr}")
    debs = glob.glob(os.path.join(work, "*.deb"))
    if len(debs) != 1:
        raise Failure(f"cpack made {debs}, expected one .deb")
    return debs[0]


def check_lintian(deb):
    """lintian's errors fail the test; its warnings are printed."""
    out = subprocess.run(["lintian", "--fail-on", "error", "--no-tag-display-limit", deb],
                         capture_output=True, text=True, timeout=600)
    print(out.stdout.strip() or "lintian: no tags")
    errors = [line for line in out.stdout.splitlines() if line.startswith("E:")]
    if out.returncode != 0 or errors:
        raise Failure(f"lintian found errors (exit {out.returncode}):\n" +
                      "\n".join(errors) + out.stderr)


def check_control(deb):
    depends = run(["dpkg-deb", "--field", deb, "Depends"], os.environ).strip()
    print(f"Depends: {depends}")
    for needed in ("fonts-roboto-unhinted", "libqt6quick6", "qml6-module-qtquick-controls",
                   "libqt6httpserver6", "libqt6multimedia6", "libc6"):
        if needed not in depends:
            raise Failure(f"the package does not depend on {needed}: {depends}")


def check_layout(root):
    for what, path in EXPECTED:
        if not os.path.exists(os.path.join(root, path)):
            raise Failure(f"{what} is missing: /{path}")
    for what, path in ABSENT:
        if os.path.exists(os.path.join(root, path)):
            raise Failure(f"{what} are in the package: /{path}")
    link = os.path.join(root, "usr/bin/tockwell")
    if not os.path.islink(link) or os.path.isabs(os.readlink(link)):
        raise Failure("/usr/bin/tockwell is not a relative link")
    if os.path.realpath(link) != os.path.realpath(os.path.join(root, "usr/lib/tockwell/tockwell")):
        raise Failure(f"/usr/bin/tockwell points to {os.readlink(link)}")


def check_start(root, artifacts, tmp):
    """The unpacked program opens its window and draws the idle screen; the app library
    it runs is the unpacked one."""
    xvfb, display = start_xvfb()
    env = app_environment(display, tmp)
    app = None
    log_path = os.path.join(artifacts, "tockwell.log")
    log = open(log_path, "w")
    try:
        app = subprocess.Popen([os.path.join(root, "usr/bin/tockwell")], env=env, stdout=log,
                               stderr=subprocess.STDOUT)
        window_id = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tockwell$"],
                        env, limit=60).split()[0]
        window = Window(env, window_id)
        screen = Screen(env, artifacts)
        wait_for("the idle header", lambda: header_colour_count(screen.grab(), window, GREEN) > 100, 60)
        with open(f"/proc/{app.pid}/maps") as f:
            maps = f.read()
        app_library = os.path.realpath(os.path.join(root, "usr/lib/tockwell/data/app.so"))
        if app_library not in maps:
            raise Failure("the running app library is not the unpacked one")
        if app.poll() is not None:
            raise Failure(f"tockwell ended with {app.returncode}")
    finally:
        end_app(app)
        log.close()
        stop_xvfb(xvfb)
    with open(log_path) as f:
        output = f.read()
    if "Roboto" in output:
        raise Failure(f"the fonts were not found: {output}")
    print(f"the unpacked tockwell showed its window ({window.width}x{window.height}) "
          "and the idle screen")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the build folder to package")
    parser.add_argument("--artifacts", required=True)
    options = parser.parse_args()
    for tool in ("cpack", "lintian", "dpkg-deb", "dpkg-shlibdeps", "Xvfb", "xdotool", "import"):
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
    shutil.rmtree(options.artifacts, ignore_errors=True)
    os.makedirs(options.artifacts)
    with tempfile.TemporaryDirectory(prefix="tockwell-package-") as tmp:
        deb = build_package(options.build, os.path.join(tmp, "cpack"))
        print(f"package: {os.path.basename(deb)}")
        check_lintian(deb)
        check_control(deb)
        root = os.path.join(tmp, "root")
        run(["dpkg", "-x", deb, root], os.environ, limit=120)
        check_layout(root)
        check_start(root, options.artifacts, os.path.join(tmp, "run"))
    shutil.rmtree(options.artifacts, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    run_test(main)
