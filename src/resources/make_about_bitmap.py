#!/usr/bin/env python3
"""Draws the About box picture, about.bmp: three cascaded windows on a teal
desktop over the outline of a hidden one. 56 x 112 pixels, 16 colours,
4 bits per pixel, bottom-up rows, uncompressed (BI_RGB).

    python3 make_about_bitmap.py [output]     (default: about.bmp beside it)
"""
import os
import struct
import sys

WIDTH, HEIGHT = 56, 112

# The sixteen standard colours, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, NAVY, TEAL, SILVER, GRAY, WHITE = 0, 4, 6, 7, 8, 15

pixels = [[TEAL] * WIDTH for _ in range(HEIGHT)]


def fill(x, y, w, h, colour):
    for row in range(y, y + h):
        for column in range(x, x + w):
            pixels[row][column] = colour


def frame(x, y, w, h, colour, dash=0):
    """A one-pixel outline; with `dash`, drawn `dash` on and `dash` off."""
    edge = [(x + i, y) for i in range(w)] + [(x + w - 1, y + i) for i in range(h)]
    edge += [(x + w - 1 - i, y + h - 1) for i in range(w)] + [(x, y + h - 1 - i) for i in range(h)]
    for n, (column, row) in enumerate(edge):
        if not dash or (n // dash) % 2 == 0:
            pixels[row][column] = colour


def window(x, y, w, h, active):
    frame(x, y, w, h, BLACK)
    fill(x + 1, y + 1, w - 2, h - 2, SILVER)
    fill(x + 2, y + 2, w - 4, 6, NAVY if active else GRAY)   # title bar
    fill(x + 4, y + 4, 10, 2, WHITE)                         # its caption
    for right in (w - 6, w - 11):                            # two caption buttons
        fill(x + right, y + 3, 4, 4, SILVER)
        pixels[y + 6][x + right + 3] = BLACK
    fill(x + 3, y + 10, w - 6, h - 13, WHITE)                # client area, sunken
    fill(x + 3, y + 10, w - 6, 1, GRAY)
    fill(x + 3, y + 10, 1, h - 13, GRAY)
    lengths = (w - 12, w - 16, w - 10, w - 19, w - 13, w - 17)
    for n, row in enumerate(range(y + 13, y + h - 5, 3)):   # lines of text
        fill(x + 6, row, lengths[n % len(lengths)], 1, GRAY if active else SILVER)


# A sunken panel: dark edges top and left, light ones bottom and right.
fill(0, 0, WIDTH, 1, GRAY)
fill(0, 0, 1, HEIGHT, GRAY)
fill(0, HEIGHT - 1, WIDTH, 1, WHITE)
fill(WIDTH - 1, 0, 1, HEIGHT, WHITE)

window(4, 5, 34, 30, active=False)
window(10, 20, 34, 30, active=False)
window(16, 35, 36, 32, active=True)

# A hidden window: only its outline and title bar remain.
frame(10, 78, 36, 26, WHITE, dash=2)
frame(12, 80, 32, 6, WHITE, dash=2)


BI_RGB = 0


def row_bytes(row):
    """One row, two pixels to a byte (the left one in the high half), padded
    to a 32-bit boundary."""
    packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))
    return packed + bytes(-len(packed) % 4)


def bitmap_bytes():
    rows = b"".join(row_bytes(row) for row in reversed(pixels))   # bottom-up
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, BI_RGB, len(rows), 2835, 2835, 16, 16)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    return header + info + palette + bytes(rows)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "about.bmp")
    with open(target, "wb") as out:
        out.write(bitmap_bytes())
