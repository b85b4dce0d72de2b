#!/usr/bin/env bash
# Reads the running programs the way a screen reader does, over AT-SPI on a private D-Bus
# session: a chapter window's tick boxes with question, letter, caption and tick, its
# confirm button, and the six values of the result chart.
# Usage: e2e_screen_reader.sh <path to Quorvel> <path to QuorvelAuswertung>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

e2e_own_accessibility_bus "$0" "$@"

quiz="$1"
evaluation="$2"
e2e_start_in_workdir
# Qt answers over AT-SPI without waiting for a screen reader to announce itself.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C LC_ALL=C
read_aloud()
{
    "$e2e_python" "$here/atspi_read.py" "$@"
}

# A new check; chapter 6 opened from its button (Tab leads from chapter 1 to it), two of
# its boxes ticked: Space ticks, Enter moves on.
e2e_start_quiz "$quiz"
program="$e2e_last_pid"
main="$e2e_window"
e2e_keys "$main" Tab Tab Tab Tab Tab Return
chapter="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 6: ')"
e2e_keys "$chapter" space Return Return space
read_aloud chapter "Quorvel Tarnik" "Wiederholungsfragen zu Kapitel 6" 1a 1c

# Every box ticked, confirmed and saved: all ticked scores 87 % in chapter 6.
e2e_keys "$chapter" shift+Tab space Tab Tab space Tab space Tab space Tab space Tab space
read_aloud chapter "Quorvel Tarnik" "Wiederholungsfragen zu Kapitel 6" 1a 1b 1c 1d 2a 2b 2c 2d
e2e_keys "$chapter" Tab Return # from the last box on to "Alle Fragen beantwortet"
e2e_save_as "$main" "$program" "$e2e_workdir/Quorvel.dat"

e2e_evaluate "$evaluation" "$e2e_workdir/Quorvel.dat" alt+n
program="$e2e_last_pid"
main="$e2e_window"
read_aloud chart "Quorvel Tarnik" "Über- und Einblick: nicht bearbeitet" "Start: nicht bearbeitet" \
    "Planung: nicht bearbeitet" "Steuerung: nicht bearbeitet" "Abschluss: nicht bearbeitet" \
    "PM-SW-Werkzeuge: 87 %"
e2e_keys "$main" alt+c
e2e_wait_exit "$program"
echo "PASS: a screen reader hears the tick boxes, the confirm button and the chart"
