#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The conference fleet end to end: Mosquitto on a free loopback port, started from the
configuration and ACL the docs ship (tests/fleet/fleet_broker.py) with a password file of
its own, three rooms (the real `tockwell`, each with a programme) and one board
(`tockwell --board`) under Xvfb. Rooms one and two join from the command line; room three
from the fleet it remembered (fleet.json beside its settings, as the fleet panel writes it).

  - the board shows the three rooms;
  - a card written on the board for room two reaches room two's screen (its log of card
    frames), and room two's Page Up reaches the board as "seen";
  - the broker is killed and started again: the board shows every room again within 10 s;
  - a client without room two's rights (room one's user) cannot command room two: its card
    never shows, while the board's next card does;
  - the board's page for phones (`--remote`): served on the view link printed, refused on
    a wrong token and on the control link, its state carrying the three rooms and each
    room's talk (sent on the room's talks topic, apart from its state).

What the board shows is read from its log of frames (TOCKWELL_BOARD_FRAME_LOG: every tile
that changed, at the frame that shows it); what a room's screen shows, from its log of
card frames (TOCKWELL_CARD_FRAME_LOG)."""

import argparse
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "fleet"))
# Imports write no __pycache__ into the source tree.
sys.dont_write_bytecode = True
import e2e_support as e2e  # noqa: E402
from e2e_support import Failure, wait_for  # noqa: E402
from fleet_broker import Broker  # noqa: E402
import remote_client as rc  # noqa: E402

CONFERENCE = "e2e"
ROOMS = ["room-1", "room-2", "room-3"]
FIXTURE = os.path.join(ROOT, "tests", "programme", "fixtures", "schedule.csv")
# Generous: four Qt programs start at once on a shared machine.
START_LIMIT = 60


class BoardLog:
    """The board's frames, read from its log: the last line of each room, and every line."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                return [json.loads(line) for line in f if line.strip()]
        except (OSError, ValueError):
            return []

    def tiles(self, since=0.0):
        """{room id: its last line}, of the lines drawn after `since` (epoch seconds)."""
        last = {}
        for line in self.lines():
            if line["t"] / 1e6 >= since:
                last[line["id"]] = line
        return last


def card_frames(path):
    try:
        with open(path) as f:
            return [line.split() for line in f if line.strip()]
    except OSError:
        return []


def write_credentials(folder, user, password):
    path = os.path.join(folder, f"{user}.credentials")
    with open(path, "w") as f:
        f.write(f"{user}\n{password}\n")
    os.chmod(path, 0o600)
    return path


def remember_fleet(root, address, room, credentials):
    """fleet.json in the settings folder of the app whose folders are under `root`
    (e2e.app_environment), as the fleet panel leaves it after a Join."""
    folder = os.path.join(root, "data", "tockwell")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    with open(os.path.join(folder, "fleet.json"), "w", encoding="utf-8") as out:
        json.dump({"address": address, "room": room, "caFile": "",
                   "credentialsFile": credentials, "allowControl": False, "joined": True}, out)


def window_of(process, env):
    def found():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                env=env, capture_output=True, text=True, timeout=20)
        ids = result.stdout.split()
        return ids[-1] if ids else None
    return wait_for(f"the window of process {process.pid}", found, START_LIMIT)


def keys(env, window, *names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True, timeout=20)
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=env, check=True,
                       timeout=20)


def type_text(env, window, text):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True, timeout=20)
    subprocess.run(["xdotool", "type", "--delay", "20", text], env=env, check=True, timeout=30)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def check_board_page(out_path, port):
    """The board's page for phones on the link the board printed: served on the view
    link, refused elsewhere, and its state holds every room; the names of the rooms
    whose talk it shows."""
    with open(out_path) as f:
        links = re.findall(r"http://\S+", f.read())
    if len(links) != 1 or not links[0].endswith("?board"):
        raise Failure(f"the board printed {links}, not one board page link")
    path = links[0].split(str(port), 1)[1]
    view_path = path[:-len("?board")]
    token = view_path.rsplit("/", 1)[1]
    wrong = token[:-1] + ("A" if token[-1] != "A" else "B")
    page = rc.get(port, path)
    if rc.status_of(page) != 200 or b"<title>Tockwell board</title>" not in page:
        raise Failure(f"the board page: {page[:200]!r}")
    if b"innerHTML" in page:
        raise Failure("the board page writes markup")
    for what, refused in (("a wrong token", f"/view/{wrong}?board"),
                          ("the control path", f"/control/{token}?board")):
        status = rc.status_of(rc.get(port, refused))
        if status != 404:
            raise Failure(f"the board page with {what}: {status}, not 404")
    state = rc.get(port, view_path + "/api/state")
    body = json.loads(state.split(b"\r\n\r\n", 1)[1])
    # Each room with its talk: the talks come in a message of their own, which the
    # state names.
    names = sorted(room["name"] for room in body.get("board", {}).get("rooms", [])
                   if room.get("talk"))
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tockwell", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    if not shutil.which("mosquitto") and not os.path.exists("/usr/sbin/mosquitto"):
        print("mosquitto is not installed (scripts/install-deps)", file=sys.stderr)
        return e2e.SKIPPED
    os.makedirs(args.artifacts, exist_ok=True)
    os.environ["PATH"] += os.pathsep + "/usr/sbin"
    tmp = tempfile.mkdtemp(prefix="tockwell-fleet-e2e-")
    users = {name: f"{name}-pw" for name in ROOMS}
    users["board"] = "board-pw"
    processes = []
    xvfb = None
    broker = Broker(users)
    try:
        broker.start()
        address = f"mqtt://127.0.0.1:{broker.port}/{CONFERENCE}"
        xvfb, display = e2e.start_xvfb()

        def start(name, arguments, extra_env):
            env = e2e.app_environment(display, os.path.join(tmp, name))
            env.update(extra_env)
            out = open(os.path.join(args.artifacts, f"{name}.out"), "w")
            process = subprocess.Popen([args.tockwell, *arguments], env=env, stdout=out,
                                       stderr=subprocess.STDOUT)
            processes.append((process, out))
            return process, env

        rooms = {}
        for name in ROOMS:
            credentials = write_credentials(tmp, name, users[name])
            card_log = os.path.join(tmp, f"{name}-cards.log")
            fleet_arguments = ["--fleet", address, "--fleet-credentials", credentials,
                               "--fleet-room", name]
            if name == ROOMS[-1]:
                remember_fleet(os.path.join(tmp, name), address, name, credentials)
                fleet_arguments = []
            process, env = start(name, ["--schedule", FIXTURE, *fleet_arguments],
                                 {"TOCKWELL_CARD_FRAME_LOG": card_log})
            rooms[name] = {"process": process, "env": env, "cards": card_log}
        board_log = BoardLog(os.path.join(tmp, "board-frames.log"))
        remote_port = free_port()
        board, board_env = start("board", ["--board", address, "--fleet-credentials",
                                           write_credentials(tmp, "board", users["board"]),
                                           "--remote", "--remote-bind", "127.0.0.1",
                                           "--remote-port", str(remote_port)],
                                 {"TOCKWELL_BOARD_FRAME_LOG": board_log.path})

        # The board shows the three rooms, online.
        def every_room_online(since=0.0):
            tiles = board_log.tiles(since)
            return all(tiles.get(name, {}).get("presence") == "online" for name in ROOMS)
        wait_for("the board to show the three rooms online", every_room_online, START_LIMIT)
        board_window = window_of(board, board_env)
        wait_for("the board's page for phones to carry the three rooms and their talks",
                 lambda: check_board_page(os.path.join(args.artifacts, "board.out"),
                                          remote_port) == sorted(ROOMS), 30)
        for name in ROOMS:
            rooms[name]["window"] = window_of(rooms[name]["process"], rooms[name]["env"])

        # A card to room two: the tiles are in the order of their names (none is alarmed),
        # the first Right selects room one, the second room two.
        keys(board_env, board_window, "Right", "Right", "Return")
        type_text(board_env, board_window, "Lunch in 10 min")
        keys(board_env, board_window, "Return")
        wait_for("the card on room two's screen",
                 lambda: len(card_frames(rooms["room-2"]["cards"])) == 1, 30)
        wait_for("the board to show room two's card on screen",
                 lambda: board_log.tiles().get("room-2", {}).get("cardState") == "showing", 30)
        if board_log.tiles()["room-2"]["card"] != "Lunch in 10 min":
            raise Failure(f"room two's tile shows {board_log.tiles()['room-2']}")

        # The speaker acknowledges it with Page Up.
        keys(rooms["room-2"]["env"], rooms["room-2"]["window"], "Prior")
        wait_for("the board to show room two's card seen",
                 lambda: board_log.tiles().get("room-2", {}).get("cardState") == "seen", 30)

        # The broker crashes and comes back: every room shows again within 10 s.
        broker.kill()
        wait_for("the board to see the broker gone",
                 lambda: all(board_log.tiles().get(name, {}).get("presence") == ""
                             for name in ROOMS), 30)
        broker.start()
        restarted = time.time()
        wait_for("every room on the board again", lambda: every_room_online(restarted), 10)
        print(f"every room back on the board {time.time() - restarted:.1f} s after the "
              f"broker's restart", file=sys.stderr)

        # Room one's user may not command room two: the broker drops its card. The board's
        # next card, sent after it, does show.
        intruder = subprocess.run(
            ["mosquitto_pub", "-h", "127.0.0.1", "-p", str(broker.port), "-q", "1",
             "-u", "room-1", "-P", users["room-1"], "-i", "e2e-intruder",
             "-t", f"tockwell/v1/{CONFERENCE}/rooms/room-2/command",
             "-m", json.dumps({"v": 1, "cmd": "card", "text": "Intruder"})],
            capture_output=True, text=True, timeout=30)
        if intruder.returncode != 0:
            raise Failure(f"room one's user could not even log in: {intruder.stderr}")
        keys(board_env, board_window, "Return")
        type_text(board_env, board_window, "Second card")
        keys(board_env, board_window, "Return")
        wait_for("the board's second card on room two's screen",
                 lambda: board_log.tiles().get("room-2", {}).get("card") == "Second card"
                 and board_log.tiles()["room-2"].get("cardState") == "showing", 30)
        shown = [line.get("card") for line in board_log.lines() if line["id"] == "room-2"]
        if "Intruder" in shown:
            raise Failure("a card from a user without room two's rights reached it")
        if len(card_frames(rooms["room-2"]["cards"])) != 2:
            raise Failure(f"room two drew {card_frames(rooms['room-2']['cards'])} cards, not 2")
        for name in ("room-1", "room-3"):
            if card_frames(rooms[name]["cards"]):
                raise Failure(f"{name} showed a card meant for room two")
        subprocess.run(["import", "-window", board_window, os.path.join(args.artifacts, "board.png")],
                       env=board_env, timeout=30)
        return 0
    finally:
        for process, out in processes:
            e2e.end_app(process)
            out.close()
        if xvfb:
            e2e.stop_xvfb(xvfb)
        with open(os.path.join(args.artifacts, "mosquitto.log"), "w") as f:
            f.write(broker.log())
        broker.stop()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    e2e.run_test(main)
