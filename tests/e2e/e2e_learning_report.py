#!/usr/bin/env python3
"""The evaluation's learning report from its command line, without a display: written from a
fixture answer file and read back with pdftotext (captions of the questions answered wrong,
none of a chapter answered all right or not confirmed, all four options of each with what the
participant did and the verdict in words, the explanations of the wrong ones, the questions
wholly right and what ticking everything reaches, page numbers), then page by page for a
report of many pages (no question split, its chapter named on every page), then the failures,
each one German line, its exit status and no file written.
Usage: e2e_learning_report.py <path to QuorvelAuswertung>"""
import calendar
import os
import re
import shutil
import subprocess
import sys
import tempfile

from e2e_course import FIRST_SLOT, QUESTIONS, fail

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "catalogue")
SAVED = calendar.timegm((2026, 3, 14, 9, 26, 0))


def catalogue(chapter):
    """Per question of the chapter (1-6): its review caption, its four options and their
    explanations."""
    questions = []
    with open(os.path.join(CATALOGUE, "kapitel-%d.txt" % chapter), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("Frage: "):
                questions.append({"caption": line[len("Frage: "):], "options": [], "explanations": []})
            elif line.startswith("Auswertung: "):
                questions[-1]["caption"] = line[len("Auswertung: "):]
            elif line.startswith(("[x] ", "[ ] ")) and questions:
                questions[-1]["options"].append(line[4:])
            elif line.startswith("    ") and questions:
                questions[-1]["explanations"].append(line.strip())
    return questions


TITLES = ["Über- und Einblick", "Projektstart", "Projektplanung", "Projektsteuerung", "Projektabschluss",
          "PM-Software-Werkzeuge"]
RIGHT = "Richtig beantwortet."
MISSING = "Falsch beantwortet: Diese Antwort war anzukreuzen."
WRONG_TICK = "Falsch beantwortet: Diese Antwort war nicht anzukreuzen."


def squeezed(text):
    """Without white space and hyphens: the PDF breaks lines where it likes, and pdftotext
    joins a word broken after a hyphen without it."""
    return re.sub(r"[\s-]+", "", text)


def keyed(chapter):
    """Per option of the chapter (0-5), in slot order: whether the key ticks it."""
    return [letter in letters for letters in QUESTIONS[chapter] for letter in "abcd"]


def fixture():
    """Chapter 1 as the key but three options, chapter 2 all right, chapter 3 nothing ticked,
    chapter 4 ticked but not confirmed, chapter 5 everything ticked (7 reads as ticked),
    chapter 6 not confirmed. Returns the record and the wrong options as (chapter, option)."""
    record = bytearray(395)
    for chapter in range(6):
        for option, ticked in enumerate(keyed(chapter)):
            record[FIRST_SLOT[chapter] + option] = 1 if ticked and chapter in (0, 1, 3) else 0
    for option in (0, 9, 39):
        record[FIRST_SLOT[0] + option] ^= 1
    for option in range(20):
        record[FIRST_SLOT[4] + option] = 7
    for chapter in (0, 1, 2, 4):
        record[389 + chapter] = 1
    wrong = []
    for chapter in (0, 2, 4):
        for option, ticked in enumerate(keyed(chapter)):
            if (record[FIRST_SLOT[chapter] + option] != 0) != ticked:
                wrong.append((chapter, option))
    return bytes(record), wrong


def run(program, *arguments, env):
    return subprocess.run([program, *arguments], capture_output=True, env=env, timeout=60)


def check_report(program, work, env):
    record, wrong = fixture()
    answers = os.path.join(work, "Anna Müller.dat")
    with open(answers, "wb") as f:
        f.write(record)
    os.utime(answers, (SAVED, SAVED))
    report = os.path.join(work, "Lernbericht.pdf")
    result = run(program, "--lernbericht", report, answers, env=env)
    if result.returncode != 0 or result.stderr:
        fail("exit status %d: %s" % (result.returncode, result.stderr.decode()))
    with open(answers, "rb") as f:
        if f.read() != record or os.stat(answers).st_mtime != SAVED:
            fail("the answer file was changed")
    if not shutil.which("pdftotext"):
        print("pdftotext is not installed; the report's text is not checked")
        return
    text = subprocess.run(["pdftotext", report, "-"], capture_output=True, check=True).stdout.decode()
    flat = squeezed(text)

    for words in ["Lernbericht", "Antwortdatei: " + answers, "Gespeichert am 14.03.2026 um 09:26 Uhr",
                  "1. Über- und Einblick", "100 %", "nicht bearbeitet", "148 von 148 Antworten",
                  "Alle Antworten richtig beantwortet.", "Nicht bearbeitet."]:
        if squeezed(words) not in flat:
            fail("the report lacks '%s':\n%s" % (words, text[:3000]))
    texts = {chapter: catalogue(chapter + 1) for chapter in range(6)}
    wrong_questions = {(chapter, option // 4) for chapter, option in wrong}
    for chapter, question in sorted(wrong_questions):
        if squeezed(texts[chapter][question]["caption"]) not in flat:
            fail("chapter %d question %d answered wrong is missing" % (chapter + 1, question + 1))
    for chapter, option in wrong:
        if squeezed(texts[chapter][option // 4]["explanations"][option % 4]) not in flat:
            fail("chapter %d option %d: its explanation is missing" % (chapter + 1, option + 1))
    # All right in chapter 2, not confirmed in chapters 4 and 6: no question of theirs.
    for chapter in (1, 3, 5):
        for question, texts_of in enumerate(texts[chapter]):
            if squeezed(texts_of["caption"]) in flat:
                fail("chapter %d question %d is listed" % (chapter + 1, question + 1))
    for chapter, question in [(0, 1), (0, 3)]:
        if squeezed(texts[chapter][question]["caption"]) in flat:
            fail("chapter %d question %d, all right, is listed" % (chapter + 1, question + 1))

    check_options(squeezed(pdf_text(report, "-raw")), record, wrong_questions)
    check_front_page(report, record)
    check_pages(report, record, wrong_questions)


def pdf_text(report, *options):
    """The report's text; with -raw in the order it was drawn, so a cell's lines stay together."""
    return subprocess.run(["pdftotext", *options, report, "-"], capture_output=True, check=True).stdout.decode()


def check_options(flat, record, questions):
    """All four options of every question listed, each with the participant's choice and the
    verdict in words, counted over the report."""
    expected = {"nichtangekreuzt": 0, RIGHT: 0, MISSING: 0, WRONG_TICK: 0}
    for chapter, question in questions:
        for letter in range(4):
            option = 4 * question + letter
            ticked = record[FIRST_SLOT[chapter] + option] != 0
            key = keyed(chapter)[option]
            expected["nichtangekreuzt"] += not ticked
            expected[RIGHT if ticked == key else MISSING if key else WRONG_TICK] += 1
    found = {words: flat.count(squeezed(words)) for words in expected}
    if found != expected:
        fail("choices and verdicts: %r, expected %r" % (found, expected))


def check_front_page(report, record):
    """Per chapter: "X von N Fragen ganz richtig" where it is confirmed, and what ticking every
    box reaches."""
    front = pdf_text(report, "-layout", "-l", "1")
    for chapter in range(6):
        keys = keyed(chapter)
        everything = sum(keys) * 100 // len(keys)
        questions = len(keys) // 4
        whole = sum(all((record[FIRST_SLOT[chapter] + 4 * q + letter] != 0) == keys[4 * q + letter]
                        for letter in range(4)) for q in range(questions))
        confirmed = record[389 + chapter] != 0
        counted = "%d von %d Fragen ganz richtig" % (whole, questions) if confirmed else "–"
        row = re.search(r"^%d\. .*$" % (chapter + 1), front, re.MULTILINE)
        if not row or counted not in row.group(0) or not row.group(0).rstrip().endswith(" %d %%" % everything):
            fail("chapter %d's row should say '%s' and end with %d %%: %r"
                 % (chapter + 1, counted, everything, row and row.group(0)))


def check_pages(report, record, questions):
    """Every question listed stands whole on one page, which names its chapter, each option
    followed by the participant's choice and the verdict; every page after the first names a
    chapter; the pages are numbered."""
    text = pdf_text(report, "-raw")
    pages = [squeezed(page) for page in text.split("\f") if page.strip()]
    numbers = re.findall(r"Seite (\d+) von (\d+)", text)
    count = int(numbers[0][1]) if numbers else 0
    if count < 2 or numbers != [(str(page), str(count)) for page in range(1, count + 1)] or len(pages) != count:
        fail("page numbers: %r" % numbers)
    for number, page in enumerate(pages[1:], start=2):
        if squeezed("Fragen zu Kapitel") not in page:
            fail("page %d names no chapter" % number)
    for chapter, question in questions:
        texts = catalogue(chapter + 1)[question]
        holding = [number for number, page in enumerate(pages, start=1) if squeezed(texts["caption"]) in page]
        if len(holding) != 1:
            fail("chapter %d question %d stands on pages %r" % (chapter + 1, question + 1, holding))
        page = pages[holding[0] - 1]
        for letter, option in enumerate(texts["options"]):
            ticked = record[FIRST_SLOT[chapter] + 4 * question + letter] != 0
            key = keyed(chapter)[4 * question + letter]
            row = "%s) %s %s %s" % ("abcd"[letter], option, "angekreuzt" if ticked else "nicht angekreuzt",
                                    RIGHT if ticked == key else MISSING if key else WRONG_TICK)
            if squeezed(row) not in page:
                fail("chapter %d question %d: option %s with choice and verdict is not on its page %d"
                     % (chapter + 1, question + 1, "abcd"[letter], holding[0]))
        if squeezed("Fragen zu Kapitel %d: %s" % (chapter + 1, TITLES[chapter])) not in page:
            fail("page %d does not name chapter %d" % (holding[0], chapter + 1))


def check_many_pages(program, work, env):
    """Every chapter confirmed with nothing ticked: every question is listed, over many pages,
    so chapters go on from page to page."""
    record = bytes(389) + bytes([1] * 6)
    answers = os.path.join(work, "leer.dat")
    with open(answers, "wb") as f:
        f.write(record)
    report = os.path.join(work, "leer.pdf")
    result = run(program, "--lernbericht", report, answers, env=env)
    if result.returncode != 0 or result.stderr:
        fail("exit status %d: %s" % (result.returncode, result.stderr.decode()))
    if not shutil.which("pdftotext"):
        return
    questions = [(chapter, question) for chapter in range(6) for question in range(len(keyed(chapter)) // 4)
                 if not all(not key for key in keyed(chapter)[4 * question:4 * question + 4])]
    check_pages(report, record, questions)
    text = pdf_text(report, "-raw")
    check_options(squeezed(text), record, questions)
    if squeezed("(Fortsetzung)") not in squeezed(text):
        fail("no page goes on with a chapter")
    check_front_page(report, record)


def check_failures(program, work, env):
    """Each failure: one German line, its status, and no report written."""
    good = os.path.join(work, "Anna Müller.dat")
    short = os.path.join(work, "kurz.dat")
    with open(short, "wb") as f:
        f.write(bytes(394))
    other = os.path.join(work, "antworten.bin")
    shutil.copy(good, other)
    report = os.path.join(work, "neu.pdf")
    linked = os.path.join(work, "verweis.pdf")
    os.symlink(short, linked)
    missing = os.path.join(work, "fehlt.dat")
    cases = [
        ("a missing answer file", ["--lernbericht", report, missing], 1,
         "Die Antwortdatei %s lässt sich nicht lesen." % missing),
        ("a folder for the answer file", ["--lernbericht", report, work], 1,
         "Die Antwortdatei %s lässt sich nicht lesen." % work),
        ("a short answer file", ["--lernbericht", report, short], 1,
         "Die Datei %s ist zu kurz für eine Antwortdatei (394 von 395 Bytes)." % short),
        ("an answer file as the report", ["--lernbericht", short, good], 1,
         "%s ist eine Antwortdatei und wird nicht überschrieben." % short),
        ("the answer file itself as the report", ["--lernbericht", other, other], 1,
         "%s ist eine Antwortdatei und wird nicht überschrieben." % other),
        ("a link to another answer file as the report", ["--lernbericht", linked, good], 1,
         "%s verweist auf die Antwortdatei %s, die nicht überschrieben wird." % (linked, os.path.realpath(short))),
        ("a report in a missing folder", ["--lernbericht", os.path.join(work, "fehlt", "b.pdf"), good], 1,
         "Die Datei %s lässt sich nicht schreiben." % os.path.join(work, "fehlt", "b.pdf")),
        ("no report named", ["--lernbericht"], 2, "Nach „--lernbericht“ fehlt der Name der PDF-Datei."),
        ("no report named after the answer file", [good, "--lernbericht"], 2,
         "Nach „--lernbericht“ fehlt der Name der PDF-Datei."),
        ("no answer file", ["--lernbericht", report], 2,
         "Bitte genau eine Antwortdatei angeben (--help zeigt die Aufrufform)."),
        ("two answer files", ["--lernbericht", report, good, short], 2,
         "Bitte genau eine Antwortdatei angeben (--help zeigt die Aufrufform)."),
        ("no --lernbericht", ["-"], 2,
         "Bitte mit --lernbericht angeben, wohin der Lernbericht gespeichert werden soll."),
        ("an unknown option", ["--unbekannt", good], 2,
         "Unbekannte Option „--unbekannt“ (--help zeigt die Aufrufform)."),
        ("an unknown short option", ["-x", "--lernbericht", report, good], 2,
         "Unbekannte Option „-x“ (--help zeigt die Aufrufform)."),
        ("a value for --help", ["--help=ja", good], 2, "Der Aufruf ist fehlerhaft (--help zeigt die Aufrufform)."),
    ]
    for name, arguments, status, line in cases:
        before = {entry: os.path.getmtime(os.path.join(work, entry)) for entry in os.listdir(work)}
        result = run(program, *arguments, env=env)
        lines = result.stderr.decode().splitlines()
        if result.returncode != status or (line is not None and lines != ["QuorvelAuswertung: " + line]):
            fail("%s: status %d, %r" % (name, result.returncode, lines))
        if not lines:
            fail("%s: nothing said" % name)
        after = {entry: os.path.getmtime(os.path.join(work, entry)) for entry in os.listdir(work)}
        if after != before:
            fail("%s: a file was written" % name)

    result = run(program, "--help", env=env)
    if result.returncode != 0 or b"--lernbericht <Datei>" not in result.stdout:
        fail("--help: %r" % result.stdout)


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", TZ="UTC")
    try:
        check_report(program, work, env)
        check_many_pages(program, work, env)
        check_failures(program, work, env)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: the learning report holds every question answered wrong, whole, with verdicts and explanations")


if __name__ == "__main__":
    main()
