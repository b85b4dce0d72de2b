#!/usr/bin/env python3
"""Reads back from the screen how a running Quorvel program painted some of its controls:
each control is found over AT-SPI, and within it the text pixel that stands out most from
the control's ground (its commonest colour) must reach a contrast of 4.5 : 1.

Usage: painted_contrast.py <Xvfb screen file> <window title start> <control>...
  control: ROLE=NAME START, for example "check box=Frage 1, Antwort a" or
  "table cell=Kapitel 6: 100 Prozent"; an empty NAME START takes the role's first named
  control ("label=").
"""
import collections
import struct
import sys
import time

from atspi_read import Atspi, children, fail, find

INSET = 2  # keeps frames and grid lines out of the measured area
INDICATOR = 24  # a tick box's square and the gap after it, left of its caption
LEAST = 4.5


def luminance(rgb):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def read_screen(path):
    """The screen as a function of (x, y) to (red, green, blue), from Xvfb's XWD file."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, byte_order, bits, line = fields[0], fields[4], fields[5], fields[7], fields[11], fields[12]
    colours = fields[19]
    if bits != 32:
        fail(f"the screen file has {bits} bits a pixel, not 32")
    pixels = data[header_size + 12 * colours:]
    order = "little" if byte_order == 0 else "big"

    def pixel(x, y):
        if not (0 <= x < width and 0 <= y < height):
            fail(f"({x}, {y}) lies outside the {width} x {height} screen")
        value = int.from_bytes(pixels[y * line + 4 * x:y * line + 4 * x + 4], order)
        return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF
    return pixel


def window_titled(title):
    """The program's window, looked for among the windows of every application only."""
    deadline = time.monotonic() + 15.0
    while True:
        for program in children(Atspi.get_desktop(0)):
            for window in children(program):
                # A plain widget as a window is a "filler" to AT-SPI, not a frame.
                if window.get_name().startswith(title):
                    return window
        if time.monotonic() > deadline:
            fail(f"no window {title} found over AT-SPI")
        time.sleep(0.3)


def measure(screen_file, window, control):
    role, _, start = control.partition("=")
    node = find(lambda n: n.get_role_name() == role and n.get_name() and n.get_name().startswith(start),
                window, f"{role} '{start}'")
    box = node.get_extents(Atspi.CoordType.SCREEN)
    left = box.x + INSET + (INDICATOR if role == "check box" else 0)
    top, right, bottom = box.y + INSET, box.x + box.width - INSET, box.y + box.height - INSET
    if right <= left or bottom <= top:
        fail(f"{control}: no room to measure in {box.width} x {box.height}")
    pixel = read_screen(screen_file)
    colours = collections.Counter(pixel(x, y) for y in range(top, bottom) for x in range(left, right))
    ground = colours.most_common(1)[0][0]
    ink = max(colours, key=lambda colour: contrast(colour, ground))
    ratio = contrast(ink, ground)
    print(f"{control}: #{bytes(ink).hex()} on #{bytes(ground).hex()}, {ratio:.2f} : 1")
    return ratio


def main(arguments):
    if len(arguments) < 3:
        fail(__doc__)
    screen_file, title, controls = arguments[0], arguments[1], arguments[2:]
    window = window_titled(title)
    # A control is found once the program has made it; its painting may follow a moment later.
    for control in controls:
        deadline = time.monotonic() + 5.0
        while measure(screen_file, window, control) < LEAST:
            if time.monotonic() > deadline:
                fail(f"{control} is painted below {LEAST} : 1")
            time.sleep(0.2)


if __name__ == "__main__":
    main(sys.argv[1:])
