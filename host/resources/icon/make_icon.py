#!/usr/bin/env python3
"""Draws Quibra's program icon and writes host/resources/icon/quibra.ico
(16x16 and 32x32, 32-bit with alpha and a matching AND mask).

The picture: a window in front of another one, the front one with a blue
title bar and a dashed frame inside it, the place a placement puts a window.
Shapes are drawn at eight times the size and averaged down, so their edges
are smoothed. Run it after changing the drawing and commit both files:
    python3 host/resources/icon/make_icon.py
"""
import os
import struct

SCALE = 8


def blend(under, over):
    """`over` (r, g, b, a in 0..1) painted on `under`."""
    a = over[3] + under[3] * (1 - over[3])
    if a == 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = lambda i: (over[i] * over[3] + under[i] * under[3] * (1 - over[3])) / a
    return (mix(0), mix(1), mix(2), a)


def rgb(text, alpha=1.0):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


class Canvas:
    def __init__(self, size):
        self.size = size
        self.fine = size * SCALE
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * self.fine for _ in range(self.fine)]

    def rect(self, left, top, right, bottom, colour, inside=None):
        """Fills [left, right) x [top, bottom), given in icon pixels."""
        x0, y0 = round(left * SCALE), round(top * SCALE)
        x1, y1 = round(right * SCALE), round(bottom * SCALE)
        for y in range(max(y0, 0), min(y1, self.fine)):
            row = self.pixels[y]
            for x in range(max(x0, 0), min(x1, self.fine)):
                if inside is None or inside(x / SCALE, y / SCALE):
                    row[x] = blend(row[x], colour)

    def window(self, left, top, right, bottom, bar, body, edge, title_height):
        self.rect(left + 0.6, top + 0.6, right + 0.6, bottom + 0.6, (0, 0, 0, 0.18))  # shadow
        self.rect(left, top, right, bottom, edge)
        self.rect(left + 1, top + 1, right - 1, top + title_height, bar)
        self.rect(left + 1, top + title_height, right - 1, bottom - 1, body)

    def dashed_frame(self, left, top, right, bottom, colour, dash, width=1.0):
        on = lambda t: int(t // dash) % 2 == 0
        self.rect(left, top, right, top + width, colour, lambda x, y: on(x - left))
        self.rect(left, bottom - width, right, bottom, colour, lambda x, y: on(x - left))
        self.rect(left, top, left + width, bottom, colour, lambda x, y: on(y - top))
        self.rect(right - width, top, right, bottom, colour, lambda x, y: on(y - top))

    def pixels_down(self):
        """The picture at icon size, rows from the top, as (b, g, r, a) bytes."""
        out = []
        n = SCALE * SCALE
        for y in range(self.size):
            row = []
            for x in range(self.size):
                r = g = b = a = 0.0
                for fy in range(y * SCALE, (y + 1) * SCALE):
                    for fx in range(x * SCALE, (x + 1) * SCALE):
                        pr, pg, pb, pa = self.pixels[fy][fx]
                        r += pr * pa
                        g += pg * pa
                        b += pb * pa
                        a += pa
                if a == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(int(round(c / a * 255)) for c in (b, g, r)) + (int(round(a / n * 255)),))
            out.append(row)
        return out


BLUE = rgb("2a62c9")
DARK_BLUE = rgb("173a7a")
GREY_BAR = rgb("8c96a5")
GREY_BODY = rgb("dde2e9")
GREY_EDGE = rgb("5b6472")
WHITE = rgb("ffffff")
ORANGE = rgb("e8791e")


def draw(size):
    c = Canvas(size)
    if size == 32:
        c.window(1, 2, 20, 18, GREY_BAR, GREY_BODY, GREY_EDGE, 5)
        c.window(8, 9, 31, 29, BLUE, WHITE, DARK_BLUE, 6)
        c.dashed_frame(11, 18, 28, 26, ORANGE, 2.0)
    else:
        c.window(0, 1, 10, 9, GREY_BAR, GREY_BODY, GREY_EDGE, 3)
        c.window(4, 5, 16, 15, BLUE, WHITE, DARK_BLUE, 4)
        c.dashed_frame(6, 10, 14, 13, ORANGE, 3.0)
    return c.pixels_down()


def icon_image(rows):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes(p) for row in reversed(rows) for p in row)
    stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colour + mask


def main():
    images = [icon_image(draw(size)) for size in (16, 32)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip((16, 32), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    out += b"".join(images)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "quibra.ico")
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
