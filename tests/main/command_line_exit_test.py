#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real `tockwell` on its command line, with no display at all: --version and --help end
with 0 and print what they should; a bad option or value prints one line and the usage hint on
the standard error stream and ends with 2. A screen that does not exist is found only once Qt
runs (here on its offscreen platform): the same line and hint, exit code 2, and no window.
Without its app library it says why (the file, the loader's words) and ends with 1."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def run(tockwell, args, env):
    return subprocess.run([tockwell, *args], env=env, capture_output=True, text=True, timeout=60)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    # The line --version prints, from the project's name and version.
    parser.add_argument("--version-line", required=True)
    options = parser.parse_args()
    failures = []

    with tempfile.TemporaryDirectory(prefix="tockwell-cli-") as tmp:
        # No display, no Qt platform: Qt would abort if it tried to open a window.
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(HOME=tmp, XDG_DATA_HOME=os.path.join(tmp, "data"),
                   XDG_RUNTIME_DIR=tmp)

        def check(args, code, out_start="", error_lines=None, run_env=env):
            result = run(options.tockwell, args, run_env)
            what = " ".join(args)
            if result.returncode != code:
                failures.append(f"{what}: exit code {result.returncode}, expected {code}; "
                                f"stderr: {result.stderr!r}")
            if not result.stdout.startswith(out_start):
                failures.append(f"{what}: stdout {result.stdout!r}")
            if error_lines is not None:
                lines = result.stderr.splitlines()
                if (len(lines) != 2 or not lines[0].startswith(error_lines)
                        or lines[1] != "Try 'tockwell --help' for more information."):
                    failures.append(f"{what}: stderr {result.stderr!r}")
            elif result.stderr:
                failures.append(f"{what}: unexpected stderr {result.stderr!r}")
            return result

        expected = options.version_line + "\n"
        result = check(["--version"], 0, expected)
        if result.stdout != expected:
            failures.append(f"--version printed {result.stdout!r}")
        check(["--help"], 0, "Usage: tockwell [options]")
        check(["--bogus"], 2, error_lines="tockwell: Unknown option 'bogus'.")
        check(["--preset", "twenty"], 2, error_lines="tockwell: 'twenty' is not a preset key")
        check(["--screen"], 2, error_lines="tockwell: Missing value after '--screen'.")
        check(["--compact", "--full-screen"], 2,
              error_lines="tockwell: --full-screen and --compact exclude each other")
        # The screens are known once Qt runs: on the offscreen platform there is one.
        offscreen = dict(env, QT_QPA_PLATFORM="offscreen")
        check(["--screen", "3"], 2, error_lines="tockwell: no screen '3'; the screens are: 0 ",
              run_env=offscreen)

        # Without its app library the runner says why, naming the file the engine looked
        # for and what the loader said, and ends with 1. A copy of the runner in a folder
        # without data/ (the engine library is found through the build's run path).
        lonely = os.path.join(tmp, "lonely")
        os.makedirs(lonely)
        lonely_tockwell = os.path.join(lonely, "tockwell")
        shutil.copy2(options.tockwell, lonely_tockwell)
        result = run(lonely_tockwell, [], offscreen)
        expected_start = ("Failed to create view controller: cannot load the app library "
                          f"{os.path.join(lonely, 'data', 'app.so')}: ")
        if result.returncode != 1:
            failures.append(f"without data/app.so: exit code {result.returncode}, expected 1")
        if not any(line.startswith(expected_start) and "No such file" in line
                   for line in result.stderr.splitlines()):
            failures.append(f"without data/app.so: stderr {result.stderr!r}")

    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
