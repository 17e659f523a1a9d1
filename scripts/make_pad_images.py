#!/usr/bin/env python3
"""Draws the jog pad pictures (two families of nine PNG files) into resources/.

Every picture is 160 x 160 pixels with straight alpha. The faces cover a disc; the pressed
pictures cover only their own part (an arrow triangle or the centre disc), so that the pad can
hit-test a part by the alpha of its picture.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 160
C = 80.0
ARROWS = {
    "up": [(80, 10), (52, 48), (108, 48)],
    "down": [(80, 150), (52, 112), (108, 112)],
    "left": [(10, 80), (48, 52), (48, 108)],
    "right": [(150, 80), (112, 52), (112, 108)],
}
CENTRE_R = 27.0
DISC_R = 78.0


def in_triangle(p, tri):
    (x, y) = p
    (x1, y1), (x2, y2), (x3, y3) = tri
    d1 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2)
    d2 = (x - x3) * (y2 - y3) - (x2 - x3) * (y - y3)
    d3 = (x - x1) * (y3 - y1) - (x3 - x1) * (y - y1)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def seg_dist(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def centre_mark(p, kind):
    """The white sign on the centre button: a tick for "ok", a cross for "cut"."""
    if kind == "ok":
        segs = [((66, 81), (76, 92)), ((76, 92), (95, 68))]
    else:
        segs = [((68, 68), (92, 92)), ((92, 68), (68, 92))]
    return any(seg_dist(p, a, b) <= 3.2 for a, b in segs)


def draw(family, part):
    disc, ring, arrow, pressed, ok, okon, cut, cuton = family["colours"]
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            p = (x + 0.5, y + 0.5)
            r = math.hypot(p[0] - C, p[1] - C)
            colour = None
            if part in ("face", "ok", "cut"):
                if r <= DISC_R:
                    colour = ring if r > DISC_R - 3 else disc
                    if any(in_triangle(p, t) for t in ARROWS.values()):
                        colour = arrow
                    if part != "face" and r <= CENTRE_R:
                        colour = ok if part == "ok" else cut
                        if centre_mark(p, part):
                            colour = (255, 255, 255)
            elif part in ARROWS:
                if in_triangle(p, ARROWS[part]):
                    colour = pressed
            elif part in ("okon", "cuton"):
                if r <= CENTRE_R:
                    colour = okon if part == "okon" else cuton
                    if centre_mark(p, "ok" if part == "okon" else "cut"):
                        colour = (255, 255, 255)
            if colour is None:
                row += bytes((0, 0, 0, 0))
            else:
                row += bytes((colour[0], colour[1], colour[2], 255))
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


FAMILIES = {
    "blackcatpad": {"colours": [(214, 214, 218), (70, 70, 78), (96, 96, 108), (40, 96, 190),
                                (52, 160, 80), (26, 104, 48), (200, 58, 52), (128, 28, 24)]},
    "tamberpad": {"colours": [(236, 229, 208), (120, 96, 64), (150, 118, 80), (224, 128, 32),
                              (70, 150, 96), (36, 98, 58), (196, 72, 44), (124, 40, 20)]},
}
SUFFIXES = {"face": "", "ok": "_ok", "okon": "_okon", "cut": "_cut", "cuton": "_cuton",
            "up": "_up", "down": "_down", "left": "_left", "right": "_right"}

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    for name, family in FAMILIES.items():
        for part, suffix in SUFFIXES.items():
            write_png(os.path.join(out, name + suffix + ".png"), draw(family, part))
