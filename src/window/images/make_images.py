#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Render the button glyphs (24-bit BMP) and the application icon (RGBA PNG) from simple geometry."""
# Standard library only, so anyone can regenerate the art without extra packages.
# Every image is drawn by supersampling: each pixel averages an n x n grid of
# point samples, which gives anti-aliased edges without any graphics library.
# Output is deterministic: fixed sample grids, no timestamps, fixed zlib level.
# mainicon.svg beside it is written by hand from the same 48-unit icon geometry.
# Usage: python3 make_images.py   (writes next to this script)

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
MAGENTA = (255, 0, 255)


# ---------------------------------------------------------------- file writers

def write_bmp(name, rows):
    """Uncompressed 24-bit BMP, BITMAPINFOHEADER, bottom-up, rows padded to 4 bytes."""
    h, w = len(rows), len(rows[0])
    pad = (4 - (w * 3) % 4) % 4
    data = bytearray()
    for row in reversed(rows):                     # BMP stores the bottom row first
        for r, g, b in row:
            data += bytes((b, g, r))               # and pixels as BGR
        data += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + info + data)


def write_png(name, rows):
    """8-bit RGBA PNG with only IHDR, IDAT and IEND (no time or text chunks)."""
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)                              # filter type 0 (none) per row
        for px in row:
            raw += bytes(px)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
           + chunk(b"IEND", b""))
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)


# ------------------------------------------------------------ geometry helpers
# Signed distances: negative inside a shape, positive outside.

def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_segment(x, y, ax, ay, bx, by, half_width):
    """Thick line with round caps (a capsule)."""
    dx, dy = bx - ax, by - ay
    if dx == 0 and dy == 0:                        # degenerate: a round dot
        return math.hypot(x - ax, y - ay) - half_width
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) - half_width


def sd_round_rect(x, y, x0, y0, x1, y1, r):
    qx = abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - r)
    qy = abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - r)
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def in_convex(x, y, pts):
    """Point in a convex polygon given clockwise (in y-down screen coordinates)."""
    n = len(pts)
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
        if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
            return False
    return True


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def grid(n):
    """Offsets of an n x n sample grid inside one pixel."""
    return [((i + 0.5) / n, (j + 0.5) / n) for j in range(n) for i in range(n)]


def to_byte(v):
    return max(0, min(255, int(v + 0.5)))


# --------------------------------------------------------------- button glyphs
# Designed in 1x pixel units on a 24 x 24 canvas; the @2x files sample the same
# geometry at twice the density.  The disc touches the top edge and leaves the
# two bottom rows free; pure magenta marks everything outside it as transparent.

DISC_CX, DISC_CY, DISC_R = 12.0, 11.0, 11.0
WHITE = (255, 255, 255)


def symbol_hit(name, x, y):
    if name == "start":    # play triangle; centroid sits a little right of centre
        return in_convex(x, y, [(9.0, 6.0), (18.0, 11.0), (9.0, 16.0)])
    if name == "next":     # ">" chevron, stroke 2.5
        return (sd_segment(x, y, 10.0, 6.25, 14.75, 11.0, 1.25) <= 0
                or sd_segment(x, y, 14.75, 11.0, 10.0, 15.75, 1.25) <= 0)
    if name == "back":     # "<" chevron: Next's glyph mirrored about the disc's centre
        return symbol_hit("next", 2 * DISC_CX - x, y)
    if name == "stop":     # 8 x 8 square, pixel aligned at 1x
        return 8.0 <= x <= 16.0 and 7.0 <= y <= 15.0
    if name == "pause":    # two 3 x 10 bars, 2 px apart, pixel aligned at 1x
        return 6.0 <= y <= 16.0 and (8.0 <= x <= 11.0 or 13.0 <= x <= 16.0)
    if name == "auto":     # clock hands at twelve and three, stroke 2, round ends
        return (sd_segment(x, y, DISC_CX, DISC_CY, DISC_CX, DISC_CY - 7.0, 1.0) <= 0
                or sd_segment(x, y, DISC_CX, DISC_CY, DISC_CX + 5.5, DISC_CY, 1.0) <= 0)
    if name == "sheets":   # a page with three lines of text, pixel aligned at 1x
        page = 8.0 <= x <= 16.0 and 5.0 <= y <= 17.0
        text = 10.0 <= x <= 14.0 and any(top <= y <= top + 1.0 for top in (8.0, 11.0, 14.0))
        return page and not text
    if name == "result":   # a tick, stroke 2.5, as a teacher marks a right answer
        return (sd_segment(x, y, 7.5, 11.0, 10.5, 14.5, 1.25) <= 0
                or sd_segment(x, y, 10.5, 14.5, 16.5, 7.5, 1.25) <= 0)
    raise ValueError(name)


def face_colour(name, x, y, d):
    """Colour of the disc at a sample point inside it (d = signed distance to rim)."""
    if symbol_hit(name, x, y):
        return WHITE
    t = (y - (DISC_CY - DISC_R)) / (2 * DISC_R)    # 0 at the top, 1 at the bottom
    if name == "auto":
        # Flat face, no rim: only the lower part darkens a little.
        v = 135 - 40 * t ** 1.5
        return (v, v, v)
    if d > -1.2:                                   # ~1 px light rim, a touch darker low
        v = 220 - 30 * t
        return (v, v, v)
    # Mid grey in the upper half, falling away to near black at the bottom.
    v = 128 - 108 * t ** 1.7
    return (v, v, v)


def render_glyph(name, scale, n=8):
    # Samples outside the disc count as this dark edge colour, so edge pixels
    # darken instead of picking up magenta: no pink fringe once magenta is keyed out.
    edge = (75, 75, 75) if name == "auto" else (80, 80, 80)
    offsets = grid(n)
    size = 24 * scale
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            inside, acc = 0, [0.0, 0.0, 0.0]
            for ox, oy in offsets:
                x, y = (px + ox) / scale, (py + oy) / scale
                d = sd_circle(x, y, DISC_CX, DISC_CY, DISC_R)
                if d <= 0:
                    inside += 1
                    c = face_colour(name, x, y, d)
                else:
                    c = edge
                for k in range(3):
                    acc[k] += c[k]
            # Hard silhouette: a pixel is either exact magenta or fully opaque.
            if inside * 2 < len(offsets):
                row.append(MAGENTA)
            else:
                row.append(tuple(to_byte(a / len(offsets)) for a in acc))
        rows.append(row)
    return rows


# ------------------------------------------------------------ application icon
# A white monitor with a loading spinner on its dark screen.  Boxes are given in
# a 48 x 48 design space (the same numbers as mainicon.svg) as x0, y0, x1, y1,
# corner radius.  The 16 px icon gets its own, fuller layout so the screen is
# still big enough to show the spinner.

REGULAR = {"case": (3, 6, 45, 33, 3), "screen": (6, 9, 42, 30, 1),
           "neck": (21, 32, 27, 39, 0), "base": (12, 38, 36, 42, 1.5)}
TINY = {"case": (0, 3, 48, 36, 3), "screen": (6, 9, 42, 30, 1),
        "neck": (21, 33, 27, 39, 0), "base": (12, 39, 36, 42, 0)}
OUTLINE = (96, 102, 114)
FILLS = {"case": ((253, 253, 253), (222, 225, 230)),     # top and bottom colours
         "base": ((246, 247, 249), (210, 214, 220)),
         "neck": ((214, 218, 224), (190, 195, 203)),
         "screen": ((38, 44, 58), (22, 26, 34))}         # near black, faintly lit on top


def layout(size):
    """Boxes in pixels, edges snapped to whole pixels so outlines stay crisp.
    (round() takes ties to even, which keeps the 24 px layout symmetric.)"""
    design = TINY if size <= 16 else REGULAR
    u = size / 48.0
    boxes = {k: [round(v * u) for v in b[:4]] + [b[4] * u] for k, b in design.items()}
    outline = max(1, round(u))
    # Keep at least one white pixel between outline and screen at small sizes.
    c, s = boxes["case"], boxes["screen"]
    bezel = outline + 1
    s[0], s[1] = max(s[0], c[0] + bezel), max(s[1], c[1] + bezel)
    s[2], s[3] = min(s[2], c[2] - bezel), min(s[3], c[3] - bezel)
    return boxes, outline


# Pixel offsets of the spinner dots at the smallest sizes, clockwise from twelve.
DOT_RINGS = {16: [(0, -2), (2, -2), (2, 0), (2, 2), (0, 2), (-2, 2), (-2, 0), (-2, -2)],
             24: [(0, -3), (2, -2), (3, 0), (2, 2), (0, 3), (-2, 2), (-3, 0), (-2, -2)]}


def trail_grey(i, count):
    """Head of the spinner (i = 0, at twelve) is white; the dots behind it fade."""
    behind = (count - i) % count                  # steps behind, counter-clockwise
    return 255 - behind * (255 - 70) / (count - 1)


def spinner(screen, size):
    """Capsules (ax, ay, bx, by, half_width, grey), sized from the screen height."""
    cx, cy = (screen[0] + screen[2]) / 2, (screen[1] + screen[3]) / 2
    h = screen[3] - screen[1]
    if size in DOT_RINGS:
        # Too small for dashes: eight one-pixel dots, centred on a pixel (half a
        # pixel right of the screen centre) so each dot stays crisp.
        return [(cx + 0.5 + dx, cy + dy, cx + 0.5 + dx, cy + dy, 0.56, trail_grey(i, 8))
                for i, (dx, dy) in enumerate(DOT_RINGS[size])]
    count, r_in, r_out, half = 8, 0.17 * h, 0.35 * h, 0.062 * h
    out = []
    for i in range(count):
        a = math.radians(-90 + i * 360 / count)   # clockwise from twelve o'clock
        grey = trail_grey(i, count)
        co, si = math.cos(a), math.sin(a)
        out.append((cx + r_in * co, cy + r_in * si, cx + r_out * co, cy + r_out * si, half, grey))
    return out


def icon_colour(x, y, boxes, outline, dashes):
    """RGB of the topmost shape at pixel position (x, y), or None if transparent."""
    screen = boxes["screen"]
    if sd_round_rect(x, y, *screen) <= 0:
        for ax, ay, bx, by, half, grey in dashes:
            if sd_segment(x, y, ax, ay, bx, by, half) <= 0:
                return (grey, grey, grey)
        return mix(*FILLS["screen"], (y - screen[1]) / (screen[3] - screen[1]))
    for name in ("case", "base", "neck"):      # front to back
        box = boxes[name]
        d = sd_round_rect(x, y, *box)
        if d <= 0:
            if d > -outline:
                return OUTLINE
            return mix(*FILLS[name], (y - box[1]) / (box[3] - box[1]))
    return None


def render_icon(size):
    n = 8 if size <= 96 else 4                  # big sizes need fewer samples per pixel
    offsets = grid(n)
    boxes, outline = layout(size)
    dashes = spinner(boxes["screen"], size)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc, hits = [0.0, 0.0, 0.0], 0
            for ox, oy in offsets:
                c = icon_colour(px + ox, py + oy, boxes, outline, dashes)
                if c is not None:
                    hits += 1
                    for k in range(3):
                        acc[k] += c[k]
            if hits == 0:
                row.append((0, 0, 0, 0))
            else:   # each sample is opaque or empty, so alpha is plain coverage
                row.append(tuple(to_byte(a / hits) for a in acc)
                           + (to_byte(255 * hits / len(offsets)),))
        rows.append(row)
    return rows


# ------------------------------------------------------------------------ main

def main():
    for name in ("start", "next", "back", "stop", "auto", "pause", "sheets", "result"):
        write_bmp(name + ".bmp", render_glyph(name, 1))
        write_bmp(name + "@2x.bmp", render_glyph(name, 2))
    for size in (16, 24, 32, 48):
        write_png("mainicon-%d.png" % size, render_icon(size))
        write_png("mainicon-%d@2x.png" % size, render_icon(size * 2))
    write_png("mainicon-256.png", render_icon(256))


if __name__ == "__main__":
    main()
