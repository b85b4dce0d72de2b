#!/usr/bin/env bash
# Enter on a row of the course overview opens that participant in the evaluation program:
# both built programs, the evaluation found on the search path as an installation puts it
# there. The participant's file may only be read and its name is Latin-1, as an archive made
# on Windows leaves it; the evaluation, which opens its file for writing, must read it all
# the same, from a private copy named after the participant, while the class folder stays as
# it was. The copy goes when the course overview ends.
# Usage: e2e_course_review.sh <path to QuorvelKurs> <path to QuorvelAuswertung>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

course="$1"
evaluation="$2"
e2e_require Xvfb xdotool
e2e_make_workdir
e2e_start_display
export LANG=C LC_ALL=C PATH="$(dirname "$evaluation"):$PATH"
export TMPDIR="$e2e_workdir/tmp"
mkdir -p "$TMPDIR"

# Two participants with chapter 6 confirmed; the one in the subfolder sorts last.
mkdir -p "$e2e_workdir/class/gruppe"
chosen="$e2e_workdir/class/gruppe/m"$'\xfc'"ller.dat"
for file in "$e2e_workdir/class/anna.dat" "$chosen"; do
    { head -c 394 /dev/zero; printf '\001'; } >"$file"
done
chmod 0444 "$chosen"
class_state()
{
    find "$e2e_workdir/class" -printf '%p %s %T@ %C@ %m\n' | sort
}
before="$(class_state)"

# The process, not started by this script, whose arguments are the evaluation and a file of
# that name outside the class folder.
evaluation_of()
{
    local entry
    for entry in /proc/[0-9]*; do
        mapfile -d '' -t arguments <"$entry/cmdline" 2>/dev/null || continue
        if [ "${#arguments[@]}" -eq 2 ] && [ "$(basename "${arguments[0]}")" = QuorvelAuswertung ] &&
            [ "$(basename "${arguments[1]}")" = "$1" ] && [[ "${arguments[1]}" == "$TMPDIR"/* ]]; then
            echo "${entry#/proc/}"
            return
        fi
    done
}

e2e_run "$course" "$e2e_workdir/class"
program="$e2e_last_pid"
window="$(e2e_wait_window '^Quorvel Kursauswertung$')"
# The Kapitel tab and back to Teilnehmer puts the keyboard into the table; Ctrl+End takes
# the last row, Enter opens it.
e2e_keys "$window" alt+k alt+t ctrl+End Return

confirm="$(e2e_wait_window '^Best.*tigung$')" # "Soll die Grafik abgespeichert werden?"
review="$(evaluation_of "müller.dat")"
[ -n "$review" ] || e2e_fail "no evaluation runs with a copy named müller.dat"
started=("${e2e_pids[@]}")
e2e_pids+=("$review") # stopped on exit should the test fail while it runs
e2e_keys "$confirm" alt+n
main="$(e2e_wait_window '^Quorvel Tarnik: Auswertung$')"
e2e_keys "$main" alt+c
for _ in $(seq 100); do
    kill -0 "$review" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$review" 2>/dev/null || e2e_fail "the evaluation did not close"
e2e_pids=("${started[@]}")

[ "$(class_state)" = "$before" ] || e2e_fail "the class folder changed"
[ -n "$(find "$TMPDIR" -name 'müller.dat')" ] || e2e_fail "the copy is gone while the course overview runs"

e2e_keys "$window" alt+c
e2e_wait_exit "$program"
left="$(find "$TMPDIR" -maxdepth 1 -name 'QuorvelKurs-*')"
[ -z "$left" ] || e2e_fail "copies left behind: $left"
[ "$(class_state)" = "$before" ] || e2e_fail "the class folder changed"
echo "PASS: Enter on a row opens a copy of the participant's file in the evaluation"
