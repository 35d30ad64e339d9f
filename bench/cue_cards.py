#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Benchmark of a cue card's way from the chair to the speaker's screen, on loopback.

  Latency: from just before the HTTP POST of a card (.../api/card/wrap-up, as the
  control page's button sends it) to the first frame the app's window swaps after the
  card arrived (the app's log of card frames, which it writes when
  TOCKWELL_CARD_FRAME_LOG names a file), over a running talk; a card every
  BENCH_CARD_INTERVAL seconds, each taken back before the next so every card draws
  its banner anew; median and 99th percentile. Both clocks are the machine's wall
  clock.

Environment: BENCH_CARDS (120), BENCH_CARD_INTERVAL (0.5 s), BUILD (build).
"""
import os
import shutil
import statistics
import sys
import tempfile
import time
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
import remote_view as rv  # noqa: E402
from e2e_support import start_xvfb, stop_xvfb, wait_for  # noqa: E402

CARDS = int(os.environ.get("BENCH_CARDS", "120"))
INTERVAL = float(os.environ.get("BENCH_CARD_INTERVAL", "0.5"))


def post(url):
    request = urllib.request.Request(url, data=b"", method="POST")
    with urllib.request.urlopen(request, timeout=10) as answer:
        return answer.status


def frame_times(path):
    """{card serial: wall-clock seconds of its first frame}."""
    times = {}
    try:
        with open(path) as f:
            for line in f:
                serial, micros = line.split()
                times[int(serial)] = int(micros) / 1e6
    except OSError:
        pass
    return times


def measure(env, tmp):
    frame_log = os.path.join(tmp, "card-frames.log")
    process, window, links, out = rv.start_app(env, True, tmp,
                                               {"TOCKWELL_CARD_FRAME_LOG": frame_log})
    control = links[1]
    sent = {}
    try:
        post(control + "/api/start")
        for serial in range(1, CARDS + 1):
            sent[serial] = time.time()
            post(control + "/api/card/wrap-up")
            wait_for(f"card {serial}'s frame", lambda: serial in frame_times(frame_log), 10,
                     step=0.01)
            time.sleep(INTERVAL / 2)  # pacing between cards, not a wait for the app
            post(control + "/api/card/clear")
            time.sleep(INTERVAL / 2)
    finally:
        rv.stop_app(process, out)
    frames = frame_times(frame_log)
    return sorted((frames[s] - at) * 1000.0 for s, at in sent.items() if s in frames)


def main():
    rv.subprocess.run(["cmake", "--build", rv.BUILD, "-j", os.environ.get("JOBS", "2"),
                       "--target", "tockwell", "app", "remote"], check=True,
                      stdout=rv.subprocess.DEVNULL)
    xvfb, display = start_xvfb()
    tmp = tempfile.mkdtemp(prefix="tockwell-card-bench-")
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=tmp, HOME=tmp, QT_QPA_PLATFORM="xcb")
    env.pop("QT_QUICK_BACKEND", None)
    try:
        rv.log(f"cue cards: {CARDS} cards ...")
        latencies = measure(env, tmp)
    finally:
        stop_xvfb(xvfb)
        shutil.rmtree(tmp, ignore_errors=True)
    print(f"Cue cards: from the card's HTTP POST to the app's next frame, {len(latencies)} cards")
    if latencies:
        print(f"  median {statistics.median(latencies):.1f} ms, 99th percentile "
              f"{rv.percentile(latencies, 99):.1f} ms, max {latencies[-1]:.1f} ms "
              f"(target 200 ms)")


if __name__ == "__main__":
    main()
