#!/usr/bin/env python3
"""Draws the About box picture, about.bmp: three cascaded windows on a teal
desktop over the outline of a hidden one. 56 x 112 pixels, 16 colours,
4 bits per pixel, bottom-up rows, run-length encoded (BI_RLE4): the picture
is mostly long runs of one colour, and every program that loads the library
maps its resources.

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


BI_RLE4 = 2
MAX_RUN = 255


def absolute_cost(count):
    """Bytes of an absolute run of `count` pixels: its two-byte escape, then
    the pixels two to a byte, padded to a 16-bit boundary."""
    return 2 + (count + 3) // 4 * 2


def encode_row(row):
    """The shortest RLE4 encoding of one row, by dynamic programming over its
    pixels: an encoded run (a count and two colours that alternate) costs two
    bytes; an absolute run of three or more pixels costs absolute_cost."""
    width = len(row)
    best = [0] * (width + 1)        # bytes from pixel i to the row's end
    step = [None] * (width + 1)
    for start in range(width - 1, -1, -1):
        best[start] = None
        alternating = 1
        while (start + alternating < width and alternating < MAX_RUN
               and row[start + alternating] == row[start + alternating % 2]):
            alternating += 1
        for count in range(1, alternating + 1):
            cost = 2 + best[start + count]
            if best[start] is None or cost < best[start]:
                best[start], step[start] = cost, ("run", count)
        for count in range(3, min(MAX_RUN, width - start) + 1):
            cost = absolute_cost(count) + best[start + count]
            if cost < best[start]:
                best[start], step[start] = cost, ("absolute", count)
    encoded = bytearray()
    start = 0
    while start < width:
        kind, count = step[start]
        pixels = row[start:start + count]
        if kind == "run":
            second = pixels[1] if count > 1 else pixels[0]
            encoded += bytes([count, (pixels[0] << 4) | second])
        else:
            padded = pixels + [0] * (count % 2)
            packed = bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
            encoded += bytes([0, count]) + packed + bytes(len(packed) % 2)
        start += count
    return encoded


def bitmap_bytes():
    rows = bytearray()
    for row in reversed(pixels):                             # bottom-up
        rows += encode_row(row) + bytes([0, 0])              # end of line
    rows += bytes([0, 1])                                    # end of bitmap
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, BI_RLE4, len(rows), 2835, 2835, 16, 16)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    return header + info + palette + bytes(rows)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "about.bmp")
    with open(target, "wb") as out:
        out.write(bitmap_bytes())
