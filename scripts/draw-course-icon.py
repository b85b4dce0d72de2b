#!/usr/bin/env python3
"""Draws the course overview's icon, resources/quorvel-kurs.png (256 x 256 RGBA): three box
plots of a class's results on the navy tile that the other two icons share. Plain Python,
no imaging library; run again after a change."""
import os
import struct
import zlib

SIZE = 256
NAVY, CREAM, YELLOW, BLACK = (0, 0, 128, 255), (255, 251, 240, 255), (255, 255, 128, 255), (0, 0, 0, 255)
pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def rect(left, top, right, bottom, colour):
    for y in range(max(top, 0), min(bottom, SIZE)):
        for x in range(max(left, 0), min(right, SIZE)):
            pixels[y][x] = colour


def rounded(left, top, right, bottom, radius, colour):
    for y in range(top, bottom):
        for x in range(left, right):
            cx = min(max(x, left + radius), right - 1 - radius)
            cy = min(max(y, top + radius), bottom - 1 - radius)
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2:
                pixels[y][x] = colour


def box_plot(left, low, lower_quartile, median, upper_quartile, high):
    """Values are y coordinates; the box is 48 pixels wide."""
    centre = left + 24
    rect(centre - 3, high, centre + 3, low, CREAM)               # whisker
    rect(centre - 16, high, centre + 16, high + 6, CREAM)        # its caps
    rect(centre - 16, low - 6, centre + 16, low, CREAM)
    rect(left, upper_quartile, left + 48, lower_quartile, CREAM)  # the box
    rect(left + 4, median - 3, left + 44, median + 3, NAVY)      # the median


rounded(8, 8, 248, 248, 36, NAVY)
box_plot(34, 214, 184, 156, 122, 84)
box_plot(104, 196, 146, 114, 74, 44)
box_plot(174, 206, 154, 132, 104, 62)
rounded(148, 16, 238, 50, 6, BLACK)   # a mark, as on the evaluation's icon
rounded(151, 19, 235, 47, 4, YELLOW)


def png(rows):
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "quorvel-kurs.png")
with open(target, "wb") as f:
    f.write(png(pixels))
