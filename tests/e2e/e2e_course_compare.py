#!/usr/bin/env python3
"""The course overview's comparison of two readings of a class on the command line: two
generated folders (the start and the end of a course) with participants in both, in one
only, renamed in letter case and clashing in letter case. Both comparison CSV files are
compared byte for byte with what this script works out on its own from the answer key, the
PDF's comparison section is read back with pdftotext, and wrong calls write nothing.
Usage: e2e_course_compare.py <path to QuorvelKurs>"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_course import csv_bytes, expected_row, fail, german_order, run  # noqa: E402


def decimal(value, decimals):
    """German, rounded half away from zero."""
    scaled = abs(value) * 10 ** decimals
    rounded = int(scaled + Fraction(1, 2))
    sign = "-" if value < 0 and rounded else ""
    return "%s%d,%0*d" % (sign, rounded // 10 ** decimals, decimals, rounded % 10 ** decimals)


def random_record(rng, complete):
    record = bytearray(395)
    for slot in range(41, 389):
        record[slot] = rng.choice([0, 1, 1])
    for chapter in range(6):
        record[389 + chapter] = 1 if complete or rng.random() < 0.7 else 0
    return bytes(record)


def write_folder(folder, files):
    for name, record in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(record)


def expected(before, after):
    """Both CSV files' lines, paired by path with letter case ignored; names that clash in
    letter case within one reading stay unpaired."""
    rows_before = {name: expected_row(name, record) for name, record in before.items()}
    rows_after = {name: expected_row(name, record) for name, record in after.items()}

    def keys(rows):
        counted = {}
        for name in rows:
            counted.setdefault(name.casefold(), []).append(name)
        return counted

    keys_before, keys_after = keys(rows_before), keys(rows_after)
    participants = []  # (name, row before or None, row after or None)
    paired_before = set()
    for name, row in rows_after.items():
        key = name.casefold()
        partner = None
        if len(keys_after[key]) == 1 and len(keys_before.get(key, [])) == 1:
            partner = rows_before[keys_before[key][0]]
            paired_before.add(keys_before[key][0])
        participants.append((name, partner, row))
    for name, row in rows_before.items():
        if name not in paired_before:
            participants.append((name, row, None))
    # Names that differ only in letter case: small letters first, as the German collation has them.
    participants.sort(key=lambda p: (german_order(p[0])[0], p[0].swapcase()))

    header = ["Datei"]
    for chapter in range(1, 7):
        header += ["Kapitel %d vorher" % chapter, "Kapitel %d nachher" % chapter]
    header += ["Gesamt vorher", "Gesamt nachher", "Differenz"]
    lines = [header]
    for name, was, now in participants:
        line = [name]
        for column in list(range(1, 7)) + [8]:
            line += [was[column] if was else "", now[column] if now else ""]
        complete = was and now and was[7] == "6" and now[7] == "6"
        line.append(str(int(now[8]) - int(was[8])) if complete else "")
        lines.append(line)

    chapters = [["Kapitel", "Paare", "Vorher", "Nachher", "Differenz", "Lernzuwachs", "Besser", "Schlechter"]]
    pairs = [(was, now) for _, was, now in participants if was and now]
    for chapter in list(range(1, 7)) + ["Gesamt"]:
        if chapter == "Gesamt":
            values = [(int(w[8]), int(n[8])) for w, n in pairs if w[7] == "6" and n[7] == "6"]
        else:
            values = [(int(w[chapter]), int(n[chapter])) for w, n in pairs if w[chapter] and n[chapter]]
        count = len(values)
        line = [str(chapter), str(count)]
        if count:
            sum_before = sum(v[0] for v in values)
            sum_after = sum(v[1] for v in values)
            line += [decimal(Fraction(sum_before, count), 1), decimal(Fraction(sum_after, count), 1),
                     decimal(Fraction(sum_after - sum_before, count), 1)]
            left = 100 * count - sum_before
            line.append(decimal(Fraction(sum_after - sum_before, left), 2) if left else "")
        else:
            line += ["", "", "", ""]
        line += [str(sum(1 for v in values if v[1] > v[0])), str(sum(1 for v in values if v[1] < v[0]))]
        chapters.append(line)
    return lines, chapters


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    try:
        check(program, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: the course overview compares two readings of a class")


def check(program, work):
    rng = random.Random(31)
    start, end = os.path.join(work, "Kursbeginn"), os.path.join(work, "Kursende")
    before, after = {}, {}
    for number in range(30):
        name = "Gruppe A/Teilnehmer %02d.dat" % number
        before[name] = random_record(rng, number % 3 != 0)
        after[name.lower() if number % 4 == 0 else name] = random_record(rng, number % 5 != 0)
    before["Gruppe A/Müller Jana.dat"] = random_record(rng, True)
    after["gruppe a/müller jana.dat"] = random_record(rng, True)
    before["nur vorher.dat"] = random_record(rng, True)
    after["nur nachher.dat"] = random_record(rng, True)
    # Two files of the later reading that differ only in letter case stay unpaired.
    before["Gruppe B/Ole.dat"] = random_record(rng, True)
    after["Gruppe B/Ole.dat"] = random_record(rng, True)
    after["gruppe b/ole.dat"] = random_record(rng, True)
    write_folder(start, before)
    write_folder(end, after)

    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
    people, chapters, report = (os.path.join(work, n) for n in ("vergleich.csv", "kapitel.csv", "bericht.pdf"))
    result = run(program, "--vorher", start, "--vergleich", people, "--vergleich-kapitel", chapters,
                 "--pdf", report, end, env=env)
    if result.returncode != 0:
        fail("exit status %d: %s" % (result.returncode, result.stderr.decode()))
    clash = ("QuorvelKurs: Nachher: „Gruppe B/Ole.dat“ und „gruppe b/ole.dat“ unterscheiden sich nur in der "
             "Groß- und Kleinschreibung und werden nicht verglichen.")
    if result.stderr.decode().splitlines() != [clash]:
        fail("standard error: %r" % result.stderr.decode())
    lines, chapter_lines = expected(before, after)
    for path, wanted in ((people, lines), (chapters, chapter_lines)):
        with open(path, "rb") as f:
            actual = f.read()
        if actual != csv_bytes(wanted):
            fail("%s differs:\n%s\nexpected:\n%s" % (os.path.basename(path), actual.decode("utf-8", "replace"),
                                                     csv_bytes(wanted).decode()))

    if shutil.which("pdftotext"):
        text = subprocess.run(["pdftotext", "-layout", report, "-"], capture_output=True, check=True).stdout.decode()
        for words in ["Vergleich mit der früheren Auswertung: " + start, "Kapitel vorher und nachher",
                      "Lernzuwachs", "Schlechter", "am stärksten gestiegen", "am stärksten gesunken",
                      "Mittelwert je Kapitel vorher und nachher", "unterscheiden sich nur in der",
                      "Differenz ÷ (100 − Vorher)", "Was die Kennzahlen bedeuten"]:
            if words not in text:
                fail("the PDF lacks '%s':\n%s" % (words, text[:4000]))
        # The chapter table's Gesamt row as the CSV has it, with the figures as the window shows them.
        gesamt = chapter_lines[-1]
        if " ".join(gesamt[:4]).replace(" ", "") not in text.replace(" ", ""):
            fail("the PDF's chapter table lacks %r:\n%s" % (gesamt, text[:4000]))
    else:
        print("pdftotext is not installed; the PDF's text is not checked")

    check_wrong_calls(program, work, start, end, env)


def check_wrong_calls(program, work, start, end, env):
    """A comparison without the earlier folder is a wrong call (status 2); an earlier folder
    without answer files ends with status 1. Neither writes anything."""
    empty = os.path.join(work, "leer")
    os.makedirs(empty)
    outputs = [os.path.join(work, "neu", n) for n in ("t.csv", "v.csv", "k.csv")]
    os.makedirs(os.path.join(work, "neu"))
    cases = [
        (["--vergleich", outputs[1], end], 2,
         "QuorvelKurs: --vergleich und --vergleich-kapitel brauchen mit --vorher den Ordner der früheren "
         "Auswertung."),
        (["--csv", outputs[0], "--vergleich-kapitel", outputs[2], end], 2,
         "QuorvelKurs: --vergleich und --vergleich-kapitel brauchen mit --vorher den Ordner der früheren "
         "Auswertung."),
        (["--vorher", empty, "--csv", outputs[0], "--vergleich", outputs[1], end], 1,
         "QuorvelKurs: Keine Antwortdateien in %s gefunden." % empty),
    ]
    for arguments, status, line in cases:
        result = run(program, *arguments, env=env)
        if result.returncode != status or result.stderr.decode().splitlines() != [line]:
            fail("%r: status %d, %r" % (arguments, result.returncode, result.stderr.decode()))
        if os.listdir(os.path.join(work, "neu")):
            fail("%r wrote %r" % (arguments, os.listdir(os.path.join(work, "neu"))))
    # --filter selects in both readings.
    result = run(program, "--vorher", start, "--vergleich", outputs[1], "--filter", "MÜLLER", end, env=env)
    with open(outputs[1], encoding="utf-8-sig") as f:
        rows = f.read().splitlines()
    if result.returncode != 0 or rows[0] != "Filter „MÜLLER“" or len(rows) != 3 or \
            not rows[2].startswith("gruppe a/müller jana.dat;"):
        fail("--filter: status %d, %r" % (result.returncode, rows))


if __name__ == "__main__":
    main()
