# SPDX-License-Identifier: MIT
"""The folders of src/ build in one direction: every `#include "..."` in src/ names
its header from src/ ("folder/file.h"), and a folder includes only its own headers and
those of the folders below it in LAYERS. A tie the table does not allow (sideways,
upwards, or two folders that include each other) fails with the file and line."""

import pathlib
import re
import sys
import unittest

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"

# What each folder may include besides itself. The order is the build's: a folder
# names only folders listed above it.
LAYERS = {
    # The lowest layer: small pieces that include nothing of ours; every folder may use them.
    "base": set(),
    "identity": set(),
    # The compiled translation files' library: includes nothing of ours.
    "translations": set(),
    "state": set(),
    "commands": set(),
    "platform": set(),
    "platform/settings": {"platform", "identity"},
    "platform/linux": {"platform", "identity"},
    "platform/windows": {"platform"},
    "platform/macos": {"platform"},
    "platform/qt": {"platform", "identity"},
    "timer": {"state", "platform", "identity"},
    "programme": {"state", "platform", "platform/settings"},
    "cues": {"state"},
    "fleet": {"commands", "cues", "state", "platform/settings"},
    "remote": {"timer", "cues", "commands", "state", "platform", "identity", "fleet"},
    "fleet/qt": {"fleet", "remote", "timer", "cues", "commands", "state", "platform", "identity"},
    "controllers": {"timer", "cues", "fleet", "programme", "state", "commands", "platform",
                    "identity"},
    "main": {"controllers", "remote", "timer", "commands", "state",
             "platform", "platform/settings", "platform/qt", "platform/windows", "programme", "cues",
             "identity", "fleet", "fleet/qt"},
}
for _folder in LAYERS:
    if _folder != "base":
        LAYERS[_folder].add("base")
# Headers from outside src/ that a folder may name by their bare name: the engine's C
# API (engine/include), which the app library implements, and the host plugins' C API.
OUTSIDE = {"main": {"lumaret_app.h", "startup_trace.h"}}
# Generated headers (by CMake, in the build folder).
GENERATED = {"identity/tockwell_identity.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path: pathlib.Path) -> str:
    parts = path.relative_to(SRC).parts[:-1]
    for depth in (2, 1):
        name = "/".join(parts[:depth])
        if name in LAYERS:
            return name
    raise AssertionError(f"{path}: a folder of src/ that LAYERS does not list")


def header_folder(include: str) -> str | None:
    parts = include.split("/")[:-1]
    for depth in (2, 1):
        name = "/".join(parts[:depth])
        if name in LAYERS:
            return name
    return None


def violations():
    found = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        folder = folder_of(path)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            include = match.group(1)
            where = f"{path.relative_to(SRC.parent)}:{number}: \"{include}\""
            if include in OUTSIDE.get(folder, set()):
                continue
            target = header_folder(include)
            if target is None or not ((SRC / include).is_file() or include in GENERATED):
                found.append(f"{where}: not a header named from src/")
            elif target != folder and target not in LAYERS[folder]:
                found.append(f"{where}: {folder} may not include {target}")
    return found


class IncludeDirectionsTest(unittest.TestCase):
    def test_the_table_has_no_cycle(self):
        order = list(LAYERS)
        for folder, allowed in LAYERS.items():
            for below in allowed:
                self.assertLess(order.index(below), order.index(folder),
                                f"{folder} may include {below}, listed after it")

    def test_every_include_follows_the_table(self):
        found = violations()
        self.assertEqual(found, [], "\n" + "\n".join(found))


if __name__ == "__main__":
    sys.exit(unittest.main())
