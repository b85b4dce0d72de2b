#!/usr/bin/env python3
"""The course overview's command line on a generated class folder: good, short, unreadable
and nested answer files. Both CSV files are compared byte for byte with what this script
computes on its own from the answer key, and the PDF is read back with pdftotext.
Usage: e2e_course.py <path to QuorvelKurs>"""
import csv
import io
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unicodedata

# Letters to tick per question, chapter by chapter.
KEY = [
    "acd bc c bcd abcd abcd acd abcd bc abcd",
    "ac b bcd bcd b c a d b abd ac a bc bcd a b d a a abcd bc ab abcd abd ab a c c b b ac abcd abc c ad a abcd",
    "ac ab ad b abcd acd a ab cd c abcd abcd bd",
    "c a abcd b a c a a c abcd abcd ab abcd abcd acd cd abcd bc bd bcd",
    "abc cd acd bc abc",
    "abcd abc",
]
FIRST_SLOT = [41, 81, 229, 281, 361, 381]
QUESTIONS = [chapter.split() for chapter in KEY]


def right_options(record, chapter):
    """Per option of the chapter (slot order): answered right."""
    rights = []
    for question, letters in enumerate(QUESTIONS[chapter]):
        for letter in "abcd":
            slot = FIRST_SLOT[chapter] + 4 * question + "abcd".index(letter)
            rights.append((record[slot] != 0) == (letter in letters))
    return rights


def expected_row(name, record):
    cells, right, options, confirmed = [], 0, 0, 0
    for chapter in range(6):
        if record[389 + chapter] == 0:
            cells.append("")
            continue
        rights = right_options(record, chapter)
        cells.append(str(sum(rights) * 100 // len(rights)))
        right += sum(rights)
        options += len(rights)
        confirmed += 1
    total = str(right * 100 // options) if options else ""
    return [name] + cells + [str(confirmed), total]


def csv_bytes(lines):
    def field(text):
        if any(c in text for c in ';"\r\n'):
            return '"' + text.replace('"', '""') + '"'
        return text
    return b"\xef\xbb\xbf" + b"".join((";".join(field(f) for f in line) + "\r\n").encode() for line in lines)


def expected_items(records):
    lines = [["Kapitel", "Frage", "Antwort", "Ankreuzen", "Teilnehmer", "Richtig", "Anteil"]]
    for chapter in range(6):
        takers = [r for r in records if r[389 + chapter] != 0]
        rights = [right_options(r, chapter) for r in takers]
        for question, letters in enumerate(QUESTIONS[chapter]):
            for index, letter in enumerate("abcd"):
                count = sum(1 for r in rights if r[4 * question + index])
                share = str(count * 100 // len(takers)) if takers else ""
                lines.append([str(chapter + 1), str(question + 1), letter, "ja" if letter in letters else "nein",
                              str(len(takers)), str(count), share])
    return lines


def german_order(name):
    """The order German readers expect, as far as this script's names need it: letters
    before their case and accents (Ö beside O), then the name itself for a fixed order."""
    letters = "".join(c for c in unicodedata.normalize("NFD", name.casefold()) if not unicodedata.combining(c))
    return (letters, name)


def check_filter_and_chapters(program, work, folder, good, env):
    """--filter selects by part of the file's path, case ignored, in every export, and says
    so above the header; --chapters writes n and the figures per chapter and Gesamt."""
    table, chapters = os.path.join(work, "gruppe.csv"), os.path.join(work, "kapitel.csv")
    result = run(program, "--csv", table, "--chapters", chapters, "--filter", "GRUPPE 2", folder, env=env)
    if result.returncode != 0:
        fail("--filter: exit status %d: %s" % (result.returncode, result.stderr.decode()))
    with open(table, encoding="utf-8-sig", newline="") as f:
        lines = list(csv.reader(f, delimiter=";"))
    members = sorted(name for name in good if "gruppe 2" in name.lower())
    if lines[0] != ["Filter „GRUPPE 2“"] or sorted(line[0] for line in lines[2:]) != members:
        fail("--filter table: %r" % lines[:3])
    with open(chapters, encoding="utf-8-sig", newline="") as f:
        lines = list(csv.reader(f, delimiter=";"))
    if lines[1] != ["Kapitel", "Teilnehmer", "Mittelwert", "Median", "Standardabweichung", "Alpha", "Messfehler"]:
        fail("--chapters header: %r" % lines[:2])
    if [line[0] for line in lines[2:]] != ["1", "2", "3", "4", "5", "6", "Gesamt"]:
        fail("--chapters rows: %r" % lines)
    for chapter in range(6):
        takers = sum(1 for name in members if good[name][389 + chapter] != 0)
        if lines[2 + chapter][1] != str(takers):
            fail("--chapters: chapter %d has %s participants, not %d" % (chapter + 1, lines[2 + chapter][1], takers))
    complete = sum(1 for name in members if all(good[name][389:395]))
    if lines[8][1] != str(complete) or (complete >= 2 and "," not in lines[8][2]):
        fail("--chapters Gesamt: %r" % lines[8])
    check_groups(program, work, folder, lines[2:], env)


def check_groups(program, work, folder, group2_chapters, env):
    """--groups writes each first-level subfolder's figures and last those of the files in
    the class folder itself, "(ohne Gruppe)"; a group's rows are the chapter figures of its
    files, as --chapters gives them for a filter that takes just that folder. A filter that
    takes no file is said and nothing is written."""
    table, groups = os.path.join(work, "alle.csv"), os.path.join(work, "gruppen.csv")
    result = run(program, "--csv", table, "--groups", groups, folder, env=env)
    if result.returncode != 0:
        fail("--groups: exit status %d: %s" % (result.returncode, result.stderr.decode()))
    with open(groups, encoding="utf-8-sig", newline="") as f:
        lines = list(csv.reader(f, delimiter=";"))
    if lines[0] != ["Gruppe", "Kapitel", "Teilnehmer", "Mittelwert", "Median", "Standardabweichung", "Alpha",
                    "Messfehler"]:
        fail("--groups header: %r" % lines[0])
    order = ["gruppe 1", "gruppe 2", "(ohne Gruppe)"]
    if [line[0] for line in lines[1:]] != [group for group in order for _ in range(7)]:
        fail("--groups rows: %r" % [line[:2] for line in lines])
    if [line[1:] for line in lines[8:15]] != group2_chapters:
        fail("--groups: gruppe 2 %r differs from its chapter figures %r" % (lines[8:15], group2_chapters))
    # The files beside the subfolders (anna.dat, Bernd.DAT …) count in their own group.
    if all(int(line[2]) == 0 for line in lines[15:]):
        fail("--groups: no participant without a group: %r" % lines[15:])

    os.remove(table)
    result = run(program, "--csv", table, "--groups", groups, "--filter", "zzz", folder, env=env)
    if result.returncode != 1 or result.stderr.decode().splitlines() != [
            "QuorvelKurs: Keine Antwortdatei passt zum Filter „zzz“."]:
        fail("a filter that takes nothing: status %d, %r" % (result.returncode, result.stderr.decode()))
    if os.path.exists(table):
        fail("a filter that takes nothing: the table was written")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def run(program, *arguments, env):
    return subprocess.run([program, *arguments], capture_output=True, env=env, timeout=60)


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    try:
        check(program, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: the course overview's exports match the class folder")


def check(program, work):
    rng = random.Random(11)
    folder = os.path.join(work, "Klasse 7;b")
    good = {}

    def write(relative, data):
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    names = ["anna.dat", "Bernd.DAT", "gruppe 1/carla.dat", "gruppe 1/tief/dora.Dat", 'zitat "x".dat',
             "semi;kolon.dat", "lang.dat", "leer-bestätigt.dat", "nichts.dat"]
    for number in range(12):
        names.append("gruppe 2/teilnehmer-%02d.dat" % number)
    for name in names:
        record = bytearray(rng.choice([0, 0, 1, 2, 255]) for _ in range(395))
        for slot in range(41, 389):
            record[slot] = rng.choice([0, 1, 1, 7])
        for chapter in range(6):
            record[389 + chapter] = rng.choice([0, 1, 1, 1, 255])
        if name == "nichts.dat":
            record[389:395] = bytes(6)
        if name == "leer-bestätigt.dat":
            record = bytearray(389) + bytes([1] * 6)
        good[name] = bytes(record)
        tail = bytes(rng.randrange(256) for _ in range(105)) if name == "lang.dat" else b""
        write(name, good[name] + tail)

    short = {"kurz.dat": 394, "gruppe 1/leer.dat": 0}
    for name, size in short.items():
        write(name, bytes(size))
    os.mkfifo(os.path.join(folder, "rohr.dat"))
    os.symlink(os.path.join(work, "nirgends"), os.path.join(folder, "weg.dat"))
    write("notizen.txt", b"keine Antwortdatei")
    # A linked folder is not followed; its files would otherwise count twice.
    os.symlink(os.path.join(folder, "gruppe 2"), os.path.join(folder, "verweis"))

    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
    stamps_before = {name: os.stat(os.path.join(folder, name)).st_mtime_ns for name in good}
    table, items, report = (os.path.join(work, n) for n in ("tabelle.csv", "fragen.csv", "bericht.pdf"))
    result = run(program, "--csv", table, "--items", items, "--pdf", report, folder, env=env)
    if result.returncode != 0:
        fail("exit status %d: %s" % (result.returncode, result.stderr.decode()))

    rows = [expected_row(name, good[name]) for name in sorted(good, key=german_order)]
    header = ["Datei"] + ["Kapitel %d" % c for c in range(1, 7)] + ["Bearbeitet", "Gesamt"]
    with open(table, "rb") as f:
        actual = f.read()
    if actual != csv_bytes([header] + rows):
        fail("the table differs:\n" + actual.decode("utf-8", "replace"))
    with open(items, "rb") as f:
        actual = f.read().decode("utf-8-sig")
    # The first seven columns as the answer key gives them; the figures appended after them.
    parsed = list(csv.reader(io.StringIO(actual, newline=""), delimiter=";"))
    appended = ["Angekreuzt", "Angekreuzt oben", "Angekreuzt unten", "Lösungsquote", "Ganz richtig",
                "Trennschärfe", "Hinweis", "Fragetext", "Antworttext"]
    if parsed[0][7:] != appended or any(len(line) != 16 for line in parsed):
        fail("the item analysis's appended columns differ: %r" % parsed[0])
    if [line[:7] for line in parsed] != expected_items(list(good.values())):
        fail("the item analysis differs:\n" + actual[:2000])

    errors = sorted(result.stderr.decode().splitlines())
    expected_errors = sorted(["QuorvelKurs: kurz.dat: zu kurz: 394 Bytes", "QuorvelKurs: gruppe 1/leer.dat: zu kurz: 0 Bytes",
                              "QuorvelKurs: rohr.dat: nicht lesbar", "QuorvelKurs: weg.dat: nicht lesbar"])
    if errors != expected_errors:
        fail("standard error: %r" % errors)
    for name, stamp in stamps_before.items():
        if os.stat(os.path.join(folder, name)).st_mtime_ns != stamp:
            fail(name + " was changed")

    if shutil.which("pdftotext"):
        text = subprocess.run(["pdftotext", "-layout", report, "-"], capture_output=True, check=True).stdout.decode()
        for heading in ["Teilnehmer in", "Fragenanalyse (schwerste Fragen zuerst)", "Ganz richtig",
                        "Nicht auswertbare Dateien", "Seite 1 von", "gruppe 2/teilnehmer-11.dat", "zu kurz: 394 Bytes",
                        "Was die Kennzahlen bedeuten", "Cronbachs Alpha", "Messfehler"]:
            if heading not in text:
                fail("the PDF lacks '%s':\n%s" % (heading, text[:3000]))
        # The first page sums the class up: the chapter figures with their Gesamt row.
        first = subprocess.run(["pdftotext", "-layout", "-f", "1", "-l", "1", report, "-"], capture_output=True,
                               check=True).stdout.decode()
        for words in ["Zusammenfassung:", "Standardabweichung", "Alpha", "Gesamt", "Frage"]:
            if words not in first:
                fail("the first page lacks '%s':\n%s" % (words, first))
        check_filter_and_chapters(program, work, folder, good, env)
    else:
        print("pdftotext is not installed; the PDF's text is not checked")

    # Failures: one German line, a non-zero status, and nothing cut off left behind.
    result = run(program, "--csv", table, os.path.join(work, "fehlt"), env=env)
    lines = result.stderr.decode().splitlines()
    if result.returncode == 0 or lines != ["QuorvelKurs: Der Ordner %s lässt sich nicht lesen." % os.path.join(work, "fehlt")]:
        fail("missing folder: status %d, %r" % (result.returncode, lines))
    unwritable = os.path.join(work, "kein Ordner", "t.csv")
    result = run(program, "--csv", unwritable, os.path.join(folder, "gruppe 2"), env=env)
    lines = result.stderr.decode().splitlines()
    if result.returncode == 0 or lines != ["QuorvelKurs: Die Datei %s lässt sich nicht schreiben." % unwritable]:
        fail("unwritable export: status %d, %r" % (result.returncode, lines))

    check_refusals(program, work, folder, env)

    result = run(program, "--pdf", report, folder, env=env)
    if result.returncode == 0 or len(result.stderr.decode().splitlines()) != 1:
        fail("without --csv: status %d, %r" % (result.returncode, result.stderr))

    check_as_another_user(program, work, env)

    result = run(program, "--help", env=env)
    if result.returncode != 0 or b"--items <Datei>" not in result.stdout:
        fail("--help: %r" % result.stdout)
    result = run(program, "--version", env=env)
    if result.returncode != 0 or not result.stdout.startswith(b"QuorvelKurs "):
        fail("--version: %r" % result.stdout)


def check_refusals(program, work, folder, env):
    """Exports that cannot all be written are refused before any is written: one German
    line, a non-zero status, and no file made or changed."""
    empty = os.path.join(work, "leer")
    os.makedirs(os.path.join(empty, "unterordner"))
    answers = os.path.join(folder, "anna.dat")
    table = os.path.join(work, "neu.csv")
    cases = [
        ("an empty folder", ["--csv", table, "--pdf", os.path.join(work, "neu.pdf"), empty],
         "Keine Antwortdateien in %s gefunden." % empty),
        ("one file for two exports", ["--csv", table, "--items", os.path.join(work, ".", "neu.csv"), folder],
         "%s ist für zwei Ausgaben angegeben; jede braucht ihre eigene Datei." % os.path.join(work, ".", "neu.csv")),
        ("an answer file after a good path", ["--csv", table, "--pdf", answers, folder],
         "%s ist eine Antwortdatei und wird nicht überschrieben." % answers),
        ("a missing folder after a good path", ["--csv", table, "--pdf", os.path.join(work, "fehlt", "b.pdf"), folder],
         "Die Datei %s lässt sich nicht schreiben." % os.path.join(work, "fehlt", "b.pdf")),
    ]
    # Writing follows links, so a link that ends in an answer file is refused for every
    # export, also through a second link.
    link = os.path.join(work, "bericht.csv")
    second = os.path.join(work, "zweiter.pdf")
    os.symlink(answers, link)
    os.symlink(link, second)
    points = "%s verweist auf die Antwortdatei %s, die nicht überschrieben wird."
    cases.append(("a link to an answer file as --csv", ["--csv", link, folder], points % (link, os.path.realpath(answers))))
    for option in ("--items", "--chapters"):
        cases.append(("a link to an answer file as " + option, ["--csv", table, option, link, folder],
                      points % (link, os.path.realpath(answers))))
    cases.append(("a link to a link as --pdf", ["--csv", table, "--pdf", second, folder],
                  points % (second, os.path.realpath(answers))))
    for name, arguments, line in cases:
        before = sorted(os.listdir(work))
        result = run(program, *arguments, env=env)
        lines = result.stderr.decode().splitlines()
        if result.returncode == 0 or lines != ["QuorvelKurs: " + line]:
            fail("%s: status %d, %r" % (name, result.returncode, lines))
        if sorted(os.listdir(work)) != before or os.path.getsize(answers) != 395:
            fail("%s: a file was written" % name)
    shutil.rmtree(empty)
    os.remove(second)
    os.remove(link)


def check_as_another_user(program, work, env):
    """A file its reader may not open is named, and files of someone else are read all the
    same (the kernel refuses them the untouched access time, which only the owner may ask
    for). As root, who may open anything, the program runs as nobody through setpriv."""
    prefix = []
    if os.geteuid() == 0:
        if not shutil.which("setpriv"):
            print("setpriv is not installed; a file without read permission is not checked")
            return
        prefix = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
    shared = os.path.join(work, "freigegeben")
    os.makedirs(shared)
    os.chmod(work, 0o755)
    os.chmod(shared, 0o777)
    record = bytearray(395)
    record[394] = 1
    for slot in range(381, 388):
        record[slot] = 1
    for name, mode in (("offen.dat", 0o644), ("gesperrt.dat", 0o000)):
        path = os.path.join(shared, name)
        with open(path, "wb") as f:
            f.write(record)
        os.chmod(path, mode)
    table = os.path.join(shared, "t.csv")
    result = subprocess.run(prefix + [program, "--csv", table, shared], capture_output=True, env=env, timeout=60)
    if result.returncode != 0 or result.stderr.decode().splitlines() != ["QuorvelKurs: gesperrt.dat: nicht lesbar"]:
        fail("unreadable file: status %d, %r" % (result.returncode, result.stderr))
    with open(table, "rb") as f:
        header = ["Datei"] + ["Kapitel %d" % c for c in range(1, 7)] + ["Bearbeitet", "Gesamt"]
        if f.read() != csv_bytes([header, ["offen.dat", "", "", "", "", "", "100", "1", "100"]]):
            fail("the file readable by all was not scored")


if __name__ == "__main__":
    main()
