#!/usr/bin/env python3
"""The trainer's key from the course overview's command line, without a display: every
option of the catalogue files read back from the CSV and compared with what this script
reads from the catalogue files itself; the key alone, and never over an answer file.
Usage: e2e_course_key.py <path to QuorvelKurs> <catalogue folder>"""
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile

HEADER = ["Kapitel", "Frage", "Antwort", "Fragetext", "Antworttext", "Ankreuzen", "Erklärung"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def collapsed(text):
    return re.sub(" {2,}", " ", text)


def expected_rows(catalogue):
    """One row per option, as the catalogue files give caption, option, tick and explanation."""
    rows = []
    for chapter in range(1, 7):
        caption, question, letter = None, 0, 0
        with open(os.path.join(catalogue, "kapitel-%d.txt" % chapter), encoding="utf-8") as f:
            for line in f.read().splitlines():
                if line.startswith("Frage: "):
                    caption, question, letter = collapsed(line[len("Frage: "):]), question + 1, 0
                elif line[:4] in ("[x] ", "[ ] "):
                    rows.append([str(chapter), str(question), "abcd"[letter], caption, collapsed(line[4:]),
                                 "ja" if line[1] == "x" else "nein", None])
                    letter += 1
                elif line.startswith("    ") and rows and rows[-1][6] is None:
                    rows[-1][6] = collapsed(line.strip())
    return rows


def run(program, *arguments, env):
    return subprocess.run([program, *arguments], capture_output=True, env=env, timeout=60)


def check(program, catalogue, work, env):
    key = os.path.join(work, "Lösungen.csv")
    result = run(program, "--key", key, env=env)
    if result.returncode != 0 or result.stderr:
        fail("--key: status %d, %r" % (result.returncode, result.stderr))
    with open(key, "rb") as f:
        data = f.read()
    if not data.startswith(b"\xef\xbb\xbf") or data.count(b"\r\n") != 1 + 348 or data.count(b"\n") != 1 + 348:
        fail("--key: not the course overview's CSV form: %r" % data[:200])
    lines = list(csv.reader(io.StringIO(data.decode("utf-8-sig"), newline=""), delimiter=";"))
    if lines[0] != HEADER:
        fail("--key header: %r" % lines[0])
    expected = expected_rows(catalogue)
    if len(expected) != 348 or any(row[6] is None for row in expected):
        fail("the script read %d options from %s" % (len(expected), catalogue))
    for actual, wanted in zip(lines[1:], expected):
        if actual != wanted:
            fail("--key row differs:\n  %r\n  %r" % (actual, wanted))
    if len(lines) != 1 + 348:
        fail("--key: %d lines" % len(lines))
    # A text with the separator in it was quoted and came back whole.
    if not any(";" in line[6] for line in lines[1:]):
        fail("--key: no explanation with a ';' was read back")

    # The key stands alone, and is refused where an export would be.
    answers = os.path.join(work, "anna.dat")
    with open(answers, "wb") as f:
        f.write(bytes(395))
    cases = [
        ("with a folder", ["--key", key, work], 2, "--key steht allein, ohne Ordner und ohne weitere Optionen."),
        ("with another export", ["--key", key, "--csv", os.path.join(work, "t.csv"), work], 2,
         "--key steht allein, ohne Ordner und ohne weitere Optionen."),
        ("over an answer file", ["--key", answers], 1, "%s ist eine Antwortdatei und wird nicht überschrieben." % answers),
        ("into a missing folder", ["--key", os.path.join(work, "fehlt", "k.csv")], 1,
         "Die Datei %s lässt sich nicht schreiben." % os.path.join(work, "fehlt", "k.csv")),
    ]
    for name, arguments, status, line in cases:
        before = sorted(os.listdir(work))
        result = run(program, *arguments, env=env)
        lines = result.stderr.decode().splitlines()
        if result.returncode != status or lines != ["QuorvelKurs: " + line]:
            fail("%s: status %d, %r" % (name, result.returncode, lines))
        if sorted(os.listdir(work)) != before or os.path.getsize(answers) != 395:
            fail("%s: a file was written" % name)


def main():
    program, catalogue = sys.argv[1], sys.argv[2]
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
    work = tempfile.mkdtemp()
    try:
        check(program, catalogue, work, env)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: the trainer's key holds every option of the catalogue")


if __name__ == "__main__":
    main()
