#!/usr/bin/env bash
# Enter on a row of the course overview opens that participant's answer file in the
# evaluation program: both built programs, the evaluation found on the search path as an
# installation puts it there. The evaluation must read the file (it then asks about saving
# its chart) and run with exactly that file as its argument.
# Usage: e2e_course_review.sh <path to QuorvelKurs> <path to QuorvelAuswertung>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

course="$1"
evaluation="$2"
e2e_require Xvfb xdotool
e2e_make_workdir
e2e_start_display
export LANG=C LC_ALL=C PATH="$(dirname "$evaluation"):$PATH"

# Two participants with chapter 6 confirmed; the one in the subfolder sorts last.
mkdir -p "$e2e_workdir/class/gruppe"
for file in anna.dat gruppe/carla.dat; do
    { head -c 394 /dev/zero; printf '\001'; } >"$e2e_workdir/class/$file"
done
chosen="$e2e_workdir/class/gruppe/carla.dat"

# The process, not started by this script, whose arguments are the evaluation and the file.
evaluation_of()
{
    local entry
    for entry in /proc/[0-9]*; do
        mapfile -d '' -t arguments <"$entry/cmdline" 2>/dev/null || continue
        if [ "${#arguments[@]}" -eq 2 ] && [ "$(basename "${arguments[0]}")" = QuorvelAuswertung ] &&
            [ "${arguments[1]}" = "$1" ]; then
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
review="$(evaluation_of "$chosen")"
[ -n "$review" ] || e2e_fail "no evaluation runs with $chosen"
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

e2e_keys "$window" alt+c
e2e_wait_exit "$program"
echo "PASS: Enter on a row opens the participant's file in the evaluation"
