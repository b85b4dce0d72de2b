#!/usr/bin/env bash
# Reviews chapter 1 through the real review menu of the built evaluation program, with
# the keyboard only, and checks the detail report written beside the answer file.
# Usage: e2e_detail.sh <path to QuorvelAuswertung>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

evaluation="$1"
e2e_require Xvfb xdotool iconv cmp
e2e_start_in_workdir

# Chapter 1 completed with option a of every question ticked, nothing else.
{
    head -c 41 /dev/zero
    for question in $(seq 10); do printf '\001\000\000\000'; done
    head -c 308 /dev/zero
    printf '\001'
    head -c 5 /dev/zero
} >Quorvel.dat

# German whatever the system locale says; non-ASCII letters of titles are matched by ".*"
# (see lib.sh). Windows are looked up into variables: a failed look-up inside "$(...)"
# used as an argument would not end the script.
e2e_evaluate "$evaluation" "$e2e_workdir/Quorvel.dat" alt+n # no snapshot picture
program="$e2e_last_pid"
main="$e2e_window"
e2e_open_review_menu "$main"

# The focus starts on "S&chließen"; Tab moves it to chapter 1, Enter opens its review and
# Enter closes the review again.
menu="$e2e_window"
e2e_keys "$menu" Tab Return
review="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 1: .*ber- und Einblick$')"
e2e_keys "$review" Return
e2e_keys "$menu" alt+c # closing the menu closes the report
e2e_keys "$main" alt+c
e2e_wait_exit "$program"

# Windows-1252, CR LF after every line, nothing else.
iconv -f UTF-8 -t WINDOWS-1252 <<'EOF' | sed 's/$/\r/' >expected.txt
Folgende Fragen sind bitte nochmals zu bedenken.
Gehen Sie bitte den Quorvel anhand dieser Auflistung
nochmal durch.

Fragen zu Kapitel 1: Über- und Einblick
1. Was haben Projekte gemeinsam?
Antwort c
Antwort d

2. Was unterscheidet Projekte von Routinearbeit?
Antwort a
Antwort b
Antwort c

3. Was gilt für das „magische Dreieck“?
Antwort a
Antwort c

4. Welche Aufgaben hat die Projektleitung?
Antwort a
Antwort b
Antwort c
Antwort d

5. Was sind die Erfolgsfaktoren für Projektarbeit aus der Praxis?
Antwort b
Antwort c
Antwort d

6. Welche Projektarten lassen sich unterscheiden?
Antwort b
Antwort c
Antwort d

7. Was gehört zum Projektmanagement?
Antwort c
Antwort d

8. Welche Vorteile bietet die Arbeit in Projekten gegenüber der Linienorganisation?
Antwort b
Antwort c
Antwort d

9. Welche Aussagen zu Projektphasen treffen zu?
Antwort a
Antwort b
Antwort c

10. Welche Aufgaben umfasst das Projektmanagement im Verlauf eines Projektes?
Antwort b
Antwort c
Antwort d

EOF
[ -f Quorvel-Detail.txt ] || e2e_fail "Quorvel-Detail.txt was not written beside the answer file"
cmp Quorvel-Detail.txt expected.txt || e2e_fail "the detail report differs from the expected one"
echo "PASS: chapter 1 was reviewed and the detail report written"
