#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Benchmark of the conference fleet on loopback: Mosquitto from the shipped configuration
(tests/fleet/fleet_broker.py), BENCH_FLEET_ROOMS stand-in rooms (bench/fleet_rooms: the
app's own state writer and topics on libmosquitto, one connection each, a state message
a second each, spread over the second) and one board (`tockwell --board`) under Xvfb.

  Board: its CPU (seconds per minute) and resident memory with every room running, its
  window 1280x720 (4 columns of tiles, the rest scrolled away).
  Latency: from a room's publish of a state to the first frame the board's window swaps
  with it (the board's log of frames, TOCKWELL_BOARD_FRAME_LOG); median and 99th
  percentile, of the ON_SCREEN rooms whose tiles are on screen (the first three rows: a
  room scrolled away draws no frame of its own). Both clocks are the machine's wall clock.
  Bytes per state message: what the rooms sent, mean and largest (each room's talks go
  once, in a retained message of their own, which the state names by number).
  A room's CPU with the fleet on against off: the real `tockwell` running a talk
  (--start), with --fleet and without, taken in turns (A B A B), medians.

Environment: BENCH_FLEET_ROOMS (50), BENCH_FLEET_SECONDS (60: the board's window),
BENCH_FLEET_ROOM_SECONDS (30: each room run), BENCH_REPS (3), BUILD (build).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
sys.path.insert(0, os.path.join(ROOT, "tests", "fleet"))
# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
import e2e_support as e2e  # noqa: E402
import remote_view as rv  # noqa: E402
from e2e_support import start_xvfb, stop_xvfb, wait_for  # noqa: E402
from fleet_broker import Broker  # noqa: E402

BUILD = os.path.join(ROOT, os.environ.get("BUILD", "build"))
ROOMS = int(os.environ.get("BENCH_FLEET_ROOMS", "50"))
SECONDS = float(os.environ.get("BENCH_FLEET_SECONDS", "60"))
ROOM_SECONDS = float(os.environ.get("BENCH_FLEET_ROOM_SECONDS", "30"))
REPS = int(os.environ.get("BENCH_REPS", "3"))
CONFERENCE = "bench"
PASSWORD = "bench-room-pw"
WARM_UP = 5.0  # seconds after every room is on the board, before the window opens
# The rooms of the first three rows of four tiles, in the board's order (by name).
ON_SCREEN = 12


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def credentials(folder, user, password):
    path = os.path.join(folder, f"{user}.credentials")
    with open(path, "w") as f:
        f.write(f"{user}\n{password}\n")
    os.chmod(path, 0o600)
    return path


def board_frames(path):
    """{(room id, seq): wall-clock seconds of the first frame that showed it}."""
    import json
    shown = {}
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                try:
                    entry = json.loads(line)
                except ValueError:
                    continue
                key = (entry["id"], int(entry["seq"]))
                shown.setdefault(key, entry["t"] / 1e6)
    except OSError:
        pass
    return shown


def sent_states(path):
    """[(room id, seq, wall-clock seconds sent, bytes)]."""
    sent = []
    with open(path) as f:
        for line in f:
            room, seq, micros, size = line.split()
            sent.append((room, int(seq), int(micros) / 1e6, int(size)))
    return sent


def measure_board(display, tmp):
    ids = subprocess.check_output([os.path.join(BUILD, "bench", "fleet_rooms"), "--ids",
                                   str(ROOMS)], text=True).split()
    users = {room: PASSWORD for room in ids}
    users["board"] = "bench-board-pw"
    password_file = os.path.join(tmp, "rooms.pw")
    with open(password_file, "w") as f:
        f.write(PASSWORD + "\n")
    frames = os.path.join(tmp, "board-frames.log")
    rooms_log = os.path.join(tmp, "rooms.log")
    with Broker(users) as broker:
        address = f"mqtt://127.0.0.1:{broker.port}/{CONFERENCE}"
        env = e2e.app_environment(display, os.path.join(tmp, "board"))
        env["TOCKWELL_BOARD_FRAME_LOG"] = frames
        out = open(os.path.join(tmp, "board.out"), "w")
        board = subprocess.Popen(
            [os.path.join(BUILD, "tockwell"), "--board", address, "--fleet-credentials",
             credentials(tmp, "board", users["board"])], env=env, stdout=out,
            stderr=subprocess.STDOUT)
        rooms = None
        try:
            rv.wait_for_window(board.pid, env, lambda title: True, "board")
            total = WARM_UP + SECONDS + 30  # the rooms outlast the window
            rooms = subprocess.Popen(
                [os.path.join(BUILD, "bench", "fleet_rooms"), "--port", str(broker.port),
                 "--conference", CONFERENCE, "--rooms", str(ROOMS), "--seconds", str(total),
                 "--password-file", password_file, "--log", rooms_log])
            wait_for(f"{ROOMS} rooms on the board",
                     lambda: len({room for room, _ in board_frames(frames)}) >= ROOMS, 60)
            time.sleep(WARM_UP)  # the board settles: not a wait for a result
            cpu_before, begin = rv.cpu_seconds(board.pid), time.time()
            time.sleep(SECONDS)  # the measured window
            cpu = rv.cpu_seconds(board.pid) - cpu_before
            end = time.time()
            rss = resident_mib(board.pid)
        finally:
            e2e.end_app(board)
            out.close()
            if rooms is not None:
                rooms.terminate()
                rooms.wait()
    shown = board_frames(frames)
    names = {room: f"bench room {n}" for n, room in enumerate(ids, 1)}
    on_screen = set(sorted(ids, key=lambda room: names[room])[:ON_SCREEN])
    sent = [s for s in sent_states(rooms_log) if begin <= s[2] <= end]
    sizes = [size for *_, size in sent]
    sent = [s for s in sent if s[0] in on_screen]
    latencies = sorted((shown[(room, seq)] - at) * 1000.0 for room, seq, at, _ in sent
                       if (room, seq) in shown)
    return cpu * 60.0 / (end - begin), rss, latencies, len(sent), sizes


def room_cpu(display, tmp, fleet_address, fleet_credentials, turn):
    """CPU seconds per minute of a room running a talk, with or without the fleet."""
    env = e2e.app_environment(display, os.path.join(tmp, f"room-{turn}"))
    args = [os.path.join(BUILD, "tockwell"), "--start"]
    if fleet_address:
        args += ["--fleet", fleet_address, "--fleet-credentials", fleet_credentials,
                 "--fleet-room", "bench-room"]
    out = open(os.path.join(tmp, f"room-{turn}.out"), "w")
    process = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.STDOUT)
    try:
        rv.wait_for_window(process.pid, env, lambda title: True, "room")
        time.sleep(WARM_UP)  # the run settles: not a wait for a result
        before, begin = rv.cpu_seconds(process.pid), time.time()
        time.sleep(ROOM_SECONDS)  # the measured window
        return (rv.cpu_seconds(process.pid) - before) * 60.0 / (time.time() - begin)
    finally:
        e2e.end_app(process)
        out.close()


def main():
    subprocess.run(["cmake", "--build", BUILD, "-j", os.environ.get("JOBS", "2"), "--target",
                    "tockwell", "app", "fleet_rooms"], check=True, stdout=subprocess.DEVNULL)
    if not shutil.which("mosquitto", path=os.environ.get("PATH", "") + ":/usr/sbin"):
        print("Fleet: mosquitto is not installed (scripts/install-deps); skipped")
        return
    os.environ["PATH"] += os.pathsep + "/usr/sbin"
    xvfb, display = start_xvfb()
    tmp = tempfile.mkdtemp(prefix="tockwell-fleet-bench-")
    try:
        log(f"fleet: {ROOMS} rooms and a board, {SECONDS:.0f} s ...")
        cpu, rss, latencies, messages, sizes = measure_board(display, tmp)
        log(f"fleet: a room's CPU with the fleet on and off, {REPS} x {ROOM_SECONDS:.0f} s ...")
        on, off = [], []
        with Broker({"bench-room": PASSWORD}) as broker:
            address = f"mqtt://127.0.0.1:{broker.port}/{CONFERENCE}"
            room_credentials = credentials(tmp, "bench-room", PASSWORD)
            for turn in range(REPS):
                off.append(room_cpu(display, tmp, None, None, f"off-{turn}"))
                on.append(room_cpu(display, tmp, address, room_credentials, f"on-{turn}"))
    finally:
        stop_xvfb(xvfb)
        shutil.rmtree(tmp, ignore_errors=True)

    print(f"Fleet: {ROOMS} rooms publishing once a second and one board, on loopback, "
          f"{SECONDS:.0f} s")
    print(f"  board CPU {cpu:.2f} s/min, resident {rss:.0f} MiB")
    if latencies:
        print(f"  room state to the board's next frame, {len(latencies)} of the {messages} "
              f"states of the {ON_SCREEN} rooms on screen: "
              f"median {statistics.median(latencies):.1f} ms, 99th percentile "
              f"{rv.percentile(latencies, 99):.1f} ms (target 250 ms)")
    else:
        print("  room state to the board's next frame: no state matched a frame")
    if sizes:
        print(f"  bytes per state message (a room with a programme, talk and next talk, the "
              f"talks in their own message): mean "
              f"{statistics.mean(sizes):.0f}, largest {max(sizes)} (target 300)")
    ratio = statistics.median(on) / statistics.median(off) if statistics.median(off) else 0
    print(f"  a running room's CPU, fleet on {statistics.median(on):.3f} s/min against off "
          f"{statistics.median(off):.3f} s/min: {ratio:.2f}x (target 1.1x)")


if __name__ == "__main__":
    main()
