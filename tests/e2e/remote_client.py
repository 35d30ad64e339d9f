# SPDX-License-Identifier: MIT
"""Raw HTTP and WebSocket clients for the remote view's tests: they send exactly the
bytes a test needs, including the ones no browser would send."""

import base64
import os
import socket
import struct
import time


def http_request(port, head, limit=10):
    """Sends `head` (bytes) to 127.0.0.1:port and returns everything the server sends
    back before it closes the connection."""
    with socket.create_connection(("127.0.0.1", port), timeout=limit) as s:
        s.sendall(head)
        return read_until_closed(s, limit)


def read_until_closed(s, limit):
    chunks = []
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        try:
            chunk = s.recv(65536)
        except (ConnectionResetError, BrokenPipeError):
            break
        if not chunk:
            break
        chunks.append(chunk)
    return b"".join(chunks)


def get(port, path, host=None, extra=b""):
    host = host or f"127.0.0.1:{port}"
    return http_request(port, f"GET {path} HTTP/1.1\r\nHost: {host}\r\n".encode() + extra + b"\r\n")


def status_of(response):
    """The status code of an HTTP response, or None when the server sent nothing."""
    if not response:
        return None
    return int(response.split(b" ", 2)[1])


class WebSocket:
    """A minimal client: the opening handshake, masked text frames out, frames in."""

    def __init__(self, port, path, origin, limit=10):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=limit)
        key = base64.b64encode(os.urandom(16)).decode()
        head = (f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
                f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                f"Sec-WebSocket-Version: 13\r\n")
        if origin:
            head += f"Origin: {origin}\r\n"
        self.sock.sendall((head + "\r\n").encode())
        self.buffer = b""
        while b"\r\n\r\n" not in self.buffer:
            chunk = self.sock.recv(4096)
            if not chunk:
                break
            self.buffer += chunk
        head_end = self.buffer.find(b"\r\n\r\n")
        self.response = self.buffer[:head_end] if head_end >= 0 else self.buffer
        self.buffer = self.buffer[head_end + 4:] if head_end >= 0 else b""
        self.status = status_of(self.response)

    def send_raw(self, data):
        self.sock.sendall(data)

    def send_text(self, text):
        payload = text.encode()
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        assert len(payload) < 126
        self.sock.sendall(bytes([0x81, 0x80 | len(payload)]) + mask + masked)

    def _fill(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise ConnectionError("closed")
            self.buffer += chunk

    def next_frame(self):
        """(opcode, payload) of the next frame; ConnectionError once closed."""
        self._fill(2)
        opcode, length = self.buffer[0] & 0x0F, self.buffer[1] & 0x7F
        offset = 2
        if length == 126:
            self._fill(4)
            length = struct.unpack(">H", self.buffer[2:4])[0]
            offset = 4
        elif length == 127:
            self._fill(10)
            length = struct.unpack(">Q", self.buffer[2:10])[0]
            offset = 10
        self._fill(offset + length)
        payload = self.buffer[offset:offset + length]
        self.buffer = self.buffer[offset + length:]
        return opcode, payload

    def frames_until_closed(self, limit=10):
        """Every frame until the server closes; the last is the close frame if any."""
        frames = []
        deadline = time.monotonic() + limit
        self.sock.settimeout(limit)
        try:
            while time.monotonic() < deadline:
                frames.append(self.next_frame())
                if frames[-1][0] == 0x8:
                    break
        except (ConnectionError, OSError):
            pass
        return frames

    def close(self):
        self.sock.close()


def close_code(frames):
    """The status code of the close frame among `frames`, or None."""
    for opcode, payload in frames:
        if opcode == 0x8 and len(payload) >= 2:
            return struct.unpack(">H", payload[:2])[0]
    return None
