#!/usr/bin/env python3
"""Reads a running Quorvel program over AT-SPI, as a screen reader does, and checks what it hears.

Usage:
  atspi_read.py chapter <program> <window title start> <ticked boxes, such as 1a 2c...>
      The chapter window's tick boxes: each names its question, letter and caption and reads
      out its question, and exactly the given boxes are ticked; the confirm button is there
      by its name.
  atspi_read.py chart <program> <six expected values>
      The result chart reads out six chapter values, in order ("Start: 46 %").
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(predicate, root, what, timeout=15.0):
    """The first node below root that fits, waiting while the program builds its tree."""
    deadline = time.monotonic() + timeout
    while True:
        for node in walk(root):
            try:
                if predicate(node):
                    return node
            except gi.repository.GLib.Error:
                continue
        if time.monotonic() > deadline:
            fail(f"no {what} found over AT-SPI")
        time.sleep(0.3)


def application(name):
    desktop = Atspi.get_desktop(0)
    return find(lambda node: node.get_role() == Atspi.Role.APPLICATION and node.get_name() == name,
                desktop, f"application {name}")


def is_checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def box_id(box, spoken):
    """Question and letter of a tick box, as in "1a"."""
    match = spoken.match(box.get_name())
    return f"{match.group(1)}{match.group(2)}"


def read_chapter(program, title, ticked):
    window = find(lambda node: node.get_role() in (Atspi.Role.DIALOG, Atspi.Role.FRAME, Atspi.Role.WINDOW)
                  and node.get_name().startswith(title), application(program), f"window {title}")
    boxes = [node for node in walk(window) if node.get_role() == Atspi.Role.CHECK_BOX]
    if not boxes:
        fail("the chapter window has no tick boxes")
    spoken = re.compile(r"^Frage (\d+), Antwort ([a-d]): (.+)$")
    for index, box in enumerate(boxes):
        match = spoken.match(box.get_name())
        if not match:
            fail(f"tick box {index + 1} reads '{box.get_name()}'")
        question, letter = int(match.group(1)), match.group(2)
        if (question, letter) != (index // 4 + 1, "abcd"[index % 4]):
            fail(f"tick box {index + 1} says question {question}, answer {letter}")
        if not box.get_description():
            fail(f"tick box {index + 1} does not read out its question")
    # The last key press may still be on its way to the program.
    deadline = time.monotonic() + 5.0
    while True:
        wrong = [box.get_name() for box in boxes if is_checked(box) != (box_id(box, spoken) in ticked)]
        if not wrong:
            break
        if time.monotonic() > deadline:
            fail(f"these tick boxes read the wrong way round: {wrong}")
        time.sleep(0.2)
    buttons = [node.get_name() for node in walk(window) if node.get_role() == Atspi.Role.PUSH_BUTTON]
    if "Alle Fragen beantwortet" not in buttons:
        fail(f"no confirm button among {buttons}")
    print(f"read {len(boxes)} tick boxes and the buttons {buttons}")


def read_chart(program, expected):
    chart = find(lambda node: node.get_name() == "Quorvel-Auswertung" and node.get_description(),
                 application(program), "result chart")
    heard = chart.get_description().split(", ")
    if heard != expected:
        fail(f"the chart reads {heard}, expected {expected}")
    print(f"the chart reads {heard}")


def main(arguments):
    if len(arguments) >= 3 and arguments[0] == "chapter":
        read_chapter(arguments[1], arguments[2], set(arguments[3:]))
    elif len(arguments) == 8 and arguments[0] == "chart":
        read_chart(arguments[1], arguments[2:])
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
