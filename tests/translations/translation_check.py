# SPDX-License-Identifier: MIT
"""Finds what a shipped translation lacks. lupdate collects the marked texts of the sources
into temporary copies of the .ts files (the options the build's update_translations
target uses), so a text marked in the code but absent from a file shows up as an
unfinished entry there; then every message of every file must have a finished, non-empty
translation (each plural form) that keeps the source's placeholders."""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ET
from dataclasses import dataclass

# The build's update_translations target names lupdate's options; the check runs lupdate
# with the same ones (the aliases of the marking macros among them).
TRANSLATIONS_CMAKE = pathlib.Path(__file__).resolve().parents[2] / "src/translations/CMakeLists.txt"

# %1..%99 and %n; "%L1" is the locale-aware form of the same argument.
PLACEHOLDER = re.compile(r"%L?(\d+|n)")


@dataclass(frozen=True)
class Problem:
    language: str
    context: str
    source: str
    what: str

    def __str__(self):
        return f"{self.language}: {self.context}: \"{self.source}\": {self.what}"


def lupdate_options(cmake_file=TRANSLATIONS_CMAKE):
    """The words after LUPDATE_OPTIONS in the translations' CMake file, up to the next
    keyword of qt_add_translations."""
    words = re.sub(r"#.*", "", pathlib.Path(cmake_file).read_text(encoding="utf-8")).split()
    if "LUPDATE_OPTIONS" not in words:
        raise RuntimeError(f"{cmake_file} names no LUPDATE_OPTIONS")
    options = []
    for word in words[words.index("LUPDATE_OPTIONS") + 1:]:
        if re.fullmatch(r"[A-Z_]+|\)", word):
            break
        options.append(word.rstrip(")"))
        if word.endswith(")"):
            break
    return ["-silent", *options]


def find_lupdate(given=None):
    """The lupdate to run: the one the build names, else Qt 6's on the PATH or in
    Debian's Qt 6 folder; None when there is none."""
    candidates = [given] if given else []
    candidates += [shutil.which("lupdate6"), shutil.which("lupdate-qt6"),
                   "/usr/lib/qt6/bin/lupdate", shutil.which("lupdate")]
    for candidate in candidates:
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def language_of(ts_path):
    root = ET.parse(ts_path).getroot()
    return root.get("language") or pathlib.Path(ts_path).stem.split("_", 1)[-1]


def messages(ts_path):
    """(context, source, comment, translation element, numerus) of every message."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            yield (name, message.findtext("source", default=""),
                   message.findtext("comment", default=""), message.find("translation"),
                   message.get("numerus") == "yes")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def check_file(ts_path, known=None):
    """The problems of one .ts file. `known` holds the (context, source, comment) of the
    messages the shipped file had before lupdate: an unfinished message outside it is a
    text the file lacks."""
    language = language_of(ts_path)
    found = []
    for context, source, comment, translation, numerus in messages(ts_path):
        def problem(what):
            found.append(Problem(language, context, source, what))

        kind = translation.get("type") if translation is not None else None
        if kind in ("obsolete", "vanished"):
            continue
        if translation is None or (known is not None and (context, source, comment) not in known):
            problem("missing")
            continue
        if kind == "unfinished":
            problem("unfinished")
            continue
        texts = ([form.text or "" for form in translation.findall("numerusform")] if numerus
                 else [translation.text or ""])
        if not texts:
            problem("no plural forms")
        for index, text in enumerate(texts):
            where = f"plural form {index + 1}: " if numerus else ""
            expected = placeholders(source)
            found_here = placeholders(text)
            if numerus:
                # A plural form may say its count in words ("دقيقتان", two minutes): %n is
                # required in some form of the message, not in each.
                expected = [p for p in expected if p != "n"]
                found_here = [p for p in found_here if p != "n"]
            if not text.strip():
                problem(f"{where}empty")
            elif found_here != expected:
                problem(f"{where}placeholders {placeholders(text)} instead of "
                        f"{placeholders(source)}")
        if numerus and "%n" in source and texts and not any("%n" in t for t in texts):
            problem("no plural form says the count (%n)")
    return found


def check_translations(lupdate, source_dir, ts_files):
    """Runs lupdate over source_dir into temporary copies of ts_files and returns the
    problems of every copy."""
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        known = {}
        for ts_file in ts_files:
            copy = pathlib.Path(scratch) / pathlib.Path(ts_file).name
            shutil.copyfile(ts_file, copy)
            known[copy] = {(c, s, m) for c, s, m, _, _ in messages(ts_file)}
            copies.append(copy)
        # Headers are named from src/ ("controllers/home_controller.h"), as the build's
        # include path has it: lupdate needs them to give a class's texts its full context.
        command = [lupdate, *lupdate_options(), "-I", str(source_dir), str(source_dir),
                   "-ts", *map(str, copies)]
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f"lupdate failed ({run.returncode}):\n{run.stderr}")
        for copy in copies:
            found += check_file(copy, known[copy])
    return found
