#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes Tockwell's application icon for the desktop's hicolor icon theme.

The same picture as the Windows icon (tools/make_app_icon.py: a green clock face on a dark
rounded square), as a scalable SVG and as PNG files of the usual sizes, drawn by that script's
sampler and written with the Python standard library only. Run it again to regenerate the
committed files:

    python3 tools/make_desktop_icons.py desktop/icons org.tockwell.Tockwell
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_app_icon as icon  # noqa: E402

PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)  # pixels


def rgba_rows(size):
    """Rows of (r, g, b, a), the 48-unit picture scaled to `size` pixels."""
    n = icon.SUPERSAMPLING
    unit = icon.SIZE / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            totals = [0, 0, 0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    colour = icon.sample((px + (sx + 0.5) / n) * unit, (py + (sy + 0.5) / n) * unit)
                    if colour is None:
                        continue
                    covered += 1
                    for i in range(3):
                        totals[i] += colour[i]
            if covered == 0:
                row += bytes(4)
            else:
                row += bytes(round(t / covered) for t in totals)
                row.append(round(255 * covered / (n * n)))
        rows.append(bytes(row))
    return rows


def png_bytes(size):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + row for row in rgba_rows(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def svg_text():
    c = icon.SIZE / 2
    bg = "#%02x%02x%02x" % icon.BACKGROUND
    green = "#%02x%02x%02x" % icon.GREEN
    angle = math.radians(120)
    hx, hy = c + 9.0 * math.sin(angle), c - 9.0 * math.cos(angle)
    ticks = "".join(
        f'<line x1="{c + 11.5 * dx:g}" y1="{c + 11.5 * dy:g}" x2="{c + 13.5 * dx:g}" '
        f'y2="{c + 13.5 * dy:g}" stroke-width="2.2"/>'
        for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{icon.SIZE}" height="{icon.SIZE}" '
        f'viewBox="0 0 {icon.SIZE} {icon.SIZE}">\n'
        f'  <rect width="{icon.SIZE}" height="{icon.SIZE}" rx="9" fill="{bg}"/>\n'
        f'  <g stroke="{green}" stroke-linecap="round" fill="none">\n'
        f'    <circle cx="{c:g}" cy="{c:g}" r="17" stroke-width="4.4"/>\n'
        f'    <line x1="{c:g}" y1="{c:g}" x2="{c:g}" y2="{c - 13:g}" stroke-width="3.4"/>\n'
        f'    <line x1="{c:g}" y1="{c:g}" x2="{hx:.3f}" y2="{hy:.3f}" stroke-width="4"/>\n'
        f'    {ticks}\n'
        '  </g>\n'
        f'  <circle cx="{c:g}" cy="{c:g}" r="3" fill="{green}"/>\n'
        '</svg>\n')


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_desktop_icons.py OUTPUT_FOLDER APP_ID")
    folder, app_id = sys.argv[1], sys.argv[2]
    scalable = os.path.join(folder, "hicolor", "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    with open(os.path.join(scalable, app_id + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg_text())
    for size in PNG_SIZES:
        apps = os.path.join(folder, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(apps, exist_ok=True)
        with open(os.path.join(apps, app_id + ".png"), "wb") as f:
            f.write(png_bytes(size))


if __name__ == "__main__":
    main()
