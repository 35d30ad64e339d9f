#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A Mosquitto broker for the fleet's tests, started from the configuration the docs ship
(docs/fleet/mosquitto.conf and docs/fleet/acl, used as they are: only the listener, the
paths and the certificates are the test's own) on a free loopback port, with a password
file generated for the users the test names.

As a module:
    with Broker({"board": "pw", "hall-a": "pw"}) as broker:
        broker.port ...; broker.kill(); broker.start()   # a crash and a restart
As a program (for tests in other languages):
    fleet_broker.py [--tls] [--port N] USER:PASSWORD...
prints "port N", "log FILE" (the broker's log) and with --tls "ca FILE" once the broker
takes connections, then keeps it running until its standard input closes or it is
terminated. A line "kill" on its standard input ends the broker as a crash would
(answered "killed"), "start" starts it again on the same port ("started")."""

import os
import pathlib
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONF = ROOT / "docs" / "fleet" / "mosquitto.conf"
ACL = ROOT / "docs" / "fleet" / "acl"


class BrokerError(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def make_certificates(folder):
    """A CA and a broker certificate it signed, for 127.0.0.1 and localhost."""
    def openssl(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True)
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
            "/CN=Tockwell test CA", "-keyout", "ca.key", "-out", "ca.crt")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
            "-keyout", "broker.key", "-out", "broker.csr")
    (folder / "san.ext").write_text("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    openssl("x509", "-req", "-in", "broker.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
            "-CAcreateserial", "-days", "2", "-extfile", "san.ext", "-out", "broker.crt")


class Broker:
    def __init__(self, users, tls=False, port=None):
        self.users = dict(users)
        self.tls = tls
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="tockwell-broker-"))
        self.port = port or free_port()
        self.process = None
        self.log_path = self.folder / "mosquitto.log"
        self.ca_file = str(self.folder / "ca.crt") if tls else None
        self._write_files()

    def _write_files(self):
        passwd = self.folder / "passwd"
        for user, password in self.users.items():
            subprocess.run(["mosquitto_passwd", "-b", *([] if passwd.exists() else ["-c"]),
                            str(passwd), user, password], check=True, capture_output=True)
        os.chmod(passwd, 0o600)
        if self.tls:
            make_certificates(self.folder)
        lines = []
        for line in CONF.read_text().splitlines():
            key = line.split(" ", 1)[0]
            if key == "password_file":
                line = f"password_file {passwd}"
            elif key == "acl_file":
                line = f"acl_file {ACL}"
            elif key == "persistence_location":
                line = f"persistence_location {self.folder}/"
            elif key == "listener":
                line = f"listener {self.port} 127.0.0.1"
            elif key in ("certfile", "keyfile", "cafile"):
                if not self.tls:
                    continue
                name = {"certfile": "broker.crt", "keyfile": "broker.key", "cafile": "ca.crt"}[key]
                line = f"{key} {self.folder / name}"
            lines.append(line)
        # Started as root, mosquitto would become the user "mosquitto", who cannot read
        # the test's private folder.
        if os.geteuid() == 0:
            lines.append("user root")
        lines.append(f"log_dest file {self.log_path}")
        lines.append("log_type all")
        (self.folder / "mosquitto.conf").write_text("\n".join(lines) + "\n")

    def start(self, limit=20):
        """Starts the broker (again) on the same port, and waits until it takes connections."""
        self.process = subprocess.Popen(
            ["mosquitto", "-c", str(self.folder / "mosquitto.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise BrokerError("mosquitto ended at start:\n" + self.log())
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    return self
            except OSError:
                time.sleep(0.05)  # the next try, not a wait for a result
        raise BrokerError("mosquitto takes no connections:\n" + self.log())

    def kill(self):
        """Ends the broker at once, as a crash would."""
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def stop(self):
        self.kill()
        shutil.rmtree(self.folder, ignore_errors=True)

    def log(self):
        try:
            return self.log_path.read_text(errors="replace")
        except OSError:
            return ""

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def main(argv):
    tls = "--tls" in argv
    argv = [arg for arg in argv if arg != "--tls"]
    port = None
    if "--port" in argv:
        at = argv.index("--port")
        port = int(argv[at + 1])
        del argv[at:at + 2]
    users = dict(arg.split(":", 1) for arg in argv)
    broker = Broker(users, tls=tls, port=port)
    signal.signal(signal.SIGTERM, lambda *_: (broker.stop(), sys.exit(0)))
    try:
        broker.start()
        print(f"port {broker.port}", flush=True)
        print(f"log {broker.log_path}", flush=True)
        if tls:
            print(f"ca {broker.ca_file}", flush=True)
        for line in sys.stdin:  # until the test closes it
            if line.strip() == "kill":
                broker.kill()
                print("killed", flush=True)
            elif line.strip() == "start":
                broker.start()
                print("started", flush=True)
    finally:
        broker.stop()


if __name__ == "__main__":
    main(sys.argv[1:])
