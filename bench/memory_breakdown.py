#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where a process's resident memory goes: /proc/PID/smaps grouped into the chunks
that matter for Tockwell against the bare countdown, with RSS, PSS and private dirty
memory of each, in MiB.

  bench/memory_breakdown.py PID [PID ...]     one column set per process
  bench/memory_breakdown.py --libraries PID   every mapping, largest first
"""
import os
import re
import sys

# The first pattern a mapping's name matches decides its chunk.
CHUNKS = [
    ("heap (malloc)", r"^\[heap\]$"),
    ("QML JavaScript heap", r"JSGCHeap"),
    ("window buffer shared with X", r"memfd:xorg|SYSV|shm"),
    ("anonymous (malloc arenas, stacks)", r"^\[anon\]$|^\[stack"),
    ("Qt Quick Controls and Layouts", r"QuickTemplates2|QuickControls2|quickcontrols2|"
                                      r"QuickLayouts|qquicklayouts|quicktemplates2"),
    ("Qt Multimedia and sound libraries", r"Multimedia|pulse|sndfile|FLAC|vorbis|opus|"
                                          r"mpg123|mp3lame|ogg|asyncns"),
    ("images and SVG (plugins, Qt Svg)", r"Svg|qsvg|qgif|qico|qjpeg|libjpeg|iconengines"),
    ("fonts mapped", r"\.(ttf|otf|pcf)"),
    ("Tockwell's own code", r"app\.so|audio\.so|remote\.so|lumaret_engine|/tockwell$|"
                            r"bare_countdown$"),
    ("Qt Core, Gui, Qml, Quick, platform", r"libQt6|qt6/plugins|qt6/qml"),
    ("ICU", r"libicu"),
    ("other system libraries", r"\.so"),
]


def mappings(pid):
    """[(name, rss kB, pss kB, private dirty kB)] of every mapping."""
    result, current = [], None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                current = [parts[5] if len(parts) > 5 else "[anon]", 0, 0, 0]
                result.append(current)
            elif parts[0] == "Rss:":
                current[1] += int(parts[1])
            elif parts[0] == "Pss:":
                current[2] += int(parts[1])
            elif parts[0] == "Private_Dirty:":
                current[3] += int(parts[1])
    return result


def chunk_of(name):
    for chunk, pattern in CHUNKS:
        if re.search(pattern, name):
            return chunk
    return "other mappings"


def main():
    if sys.argv[1] == "--libraries":
        rows = {}
        for name, rss, pss, dirty in mappings(int(sys.argv[2])):
            key = os.path.basename(name) if name.startswith("/") else name
            row = rows.setdefault(key, [0, 0, 0])
            row[0] += rss
            row[1] += pss
            row[2] += dirty
        for key, (rss, pss, dirty) in sorted(rows.items(), key=lambda kv: -kv[1][0]):
            print(f"{key:48} {rss / 1024:7.2f} {pss / 1024:7.2f} {dirty / 1024:7.2f}")
        return
    pids = [int(p) for p in sys.argv[1:]]
    names = [chunk for chunk, _ in CHUNKS] + ["other mappings"]
    table = {pid: {name: [0, 0, 0] for name in names} for pid in pids}
    for pid in pids:
        for name, rss, pss, dirty in mappings(pid):
            row = table[pid][chunk_of(name)]
            row[0] += rss
            row[1] += pss
            row[2] += dirty
    header = "".join(f" | {open(f'/proc/{pid}/comm').read().strip()[:15]:>15} RSS/PSS/dirty"
                     for pid in pids)
    print(f"{'chunk':36}{header}")
    for name in names + ["total"]:
        cells = ""
        for pid in pids:
            if name == "total":
                rss, pss, dirty = (sum(r[i] for r in table[pid].values()) for i in range(3))
            else:
                rss, pss, dirty = table[pid][name]
            cells += f" | {rss / 1024:9.1f} {pss / 1024:5.1f} {dirty / 1024:5.1f}      "
        print(f"{name:36}{cells}")


if __name__ == "__main__":
    main()
