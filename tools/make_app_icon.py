#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws Tockwell's application icon and writes it as a Windows .ico file.

One 48 x 48 image, 32 bits per pixel (BGRA with alpha), stored as a device-independent bitmap
inside the .ico container, which every Windows version reads. The picture is a green clock face
(ring, hour and minute hand, centre dot) on a dark rounded square in the app's background colour.
Only the Python standard library is used; run it again to regenerate the committed file:

    python3 tools/make_app_icon.py windows/host/resources/app_icon.ico
"""
import math
import struct
import sys

SIZE = 48  # pixels
SUPERSAMPLING = 4  # samples per pixel edge, for smooth edges

BACKGROUND = (0x1F, 0x1F, 0x1F)  # the app's dark background colour
GREEN = (0x4C, 0xAF, 0x50)  # the colour of the talk phase


def distance_to_segment(px, py, ax, ay, bx, by):
    abx, aby = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * abx + (py - ay) * aby) / (abx * abx + aby * aby)))
    return math.hypot(px - (ax + t * abx), py - (ay + t * aby))


def inside_rounded_square(x, y, size, radius):
    cx = min(max(x, radius), size - radius)
    cy = min(max(y, radius), size - radius)
    return math.hypot(x - cx, y - cy) <= radius


def sample(x, y):
    """The colour and coverage (0 or 1) of one point, coordinates in pixels from the top left."""
    if not inside_rounded_square(x, y, SIZE, 9.0):
        return None
    centre = SIZE / 2
    r = math.hypot(x - centre, y - centre)
    ring = abs(r - 17.0) <= 2.2
    # Hands: the minute hand straight up, the hour hand towards four o'clock.
    minute = distance_to_segment(x, y, centre, centre, centre, centre - 13.0) <= 1.7
    angle = math.radians(120)  # from twelve o'clock, clockwise
    hour = distance_to_segment(x, y, centre, centre, centre + 9.0 * math.sin(angle),
                               centre - 9.0 * math.cos(angle)) <= 2.0
    dot = r <= 3.0
    # A tick at twelve, three, six and nine.
    ticks = any(
        distance_to_segment(x, y, centre + 11.5 * dx, centre + 11.5 * dy, centre + 13.5 * dx,
                            centre + 13.5 * dy) <= 1.1 for dx, dy in ((0, -1), (1, 0), (0, 1),
                                                                      (-1, 0)))
    return GREEN if (ring or minute or hour or dot or ticks) else BACKGROUND


def render():
    """Rows from the top, each a list of (b, g, r, a) tuples."""
    rows = []
    n = SUPERSAMPLING
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            totals = [0, 0, 0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    colour = sample(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    if colour is None:
                        continue
                    covered += 1
                    for i in range(3):
                        totals[i] += colour[i]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                r, g, b = (round(t / covered) for t in totals)
                row.append((b, g, r, round(255 * covered / (n * n))))
        rows.append(row)
    return rows


def ico_bytes(rows):
    # The bitmap is stored bottom-up and twice as high as the image: colour rows, then the
    # 1-bit AND mask (all zero: the alpha channel decides), each mask row padded to 4 bytes.
    xor = b"".join(bytes(channel for pixel in row for channel in pixel) for row in reversed(rows))
    mask_row = ((SIZE + 31) // 32) * 4
    and_mask = bytes(mask_row * SIZE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(and_mask),
                         0, 0, 0, 0)
    image = header + xor + and_mask
    icon_dir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return icon_dir + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_app_icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as output:
        output.write(ico_bytes(render()))


if __name__ == "__main__":
    main()
