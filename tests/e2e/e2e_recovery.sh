#!/usr/bin/env bash
# A quiz that is killed loses no answers: two chapters confirmed, the quiz killed with
# SIGKILL, restarted, restored and saved with exactly those ticks; then ticks in an open
# chapter, the quiz ended with SIGTERM, restored, confirmed and saved.
# Usage: e2e_recovery.sh <path to Quorvel>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

quiz="$1"
e2e_require Xvfb xdotool od stat
e2e_start_in_workdir
copies="$XDG_DATA_HOME/Quorvel Tarnik/recovery"

# Prints the inode of the one recovery copy once there is one other than the one given;
# every copy is written beside it and renamed over it, so a new inode means a new copy.
wait_for_new_copy()
{
    local previous="${1:-}" waited=0 inode
    while :; do
        inode="$(stat -c %i "$copies"/*.copy 2>/dev/null || true)"
        [ -n "$inode" ] && [ "$inode" != "$previous" ] && { echo "$inode"; return; }
        [ "$waited" -lt 100 ] || e2e_fail "no new recovery copy in $copies"
        sleep 0.1
        waited=$((waited + 1))
    done
}

# Fails unless the file holds 1 at the offsets given and 0 everywhere else.
expect_ticks()
{
    local file="$1" offset expected=()
    shift
    [ -f "$file" ] || e2e_fail "$file was not written"
    for offset in $(seq 0 394); do
        if [[ " $* " == *" $offset "* ]]; then expected+=(1); else expected+=(0); fi
    done
    [ "$(e2e_bytes "$file")" = "${expected[*]}" ] || e2e_fail "$file holds other bytes: $(e2e_bytes "$file")"
}

# --- Killed with SIGKILL after two confirmed chapters.
LANG=C LC_ALL=C e2e_run "$quiz"
program="$e2e_last_pid"
box="$(e2e_wait_window '^Best.*tigung$')"
e2e_keys "$box" Return # "Neuer Quorvel?": "&Ja"
main="$(e2e_wait_window '^Quorvel Tarnik$')"
e2e_keys "$main" Return # chapter 1
chapter="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 1: ')"
e2e_keys "$chapter" space alt+f
first="$(wait_for_new_copy)"
e2e_keys "$main" Tab Tab Tab Tab Return # from chapter 2 on to chapter 6
chapter="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 6: ')"
# Tick option 1, walk with Enter past option 8 to "Alle Fragen beantwortet" and press it.
e2e_keys "$chapter" space Return Return Return Return Return Return Return Return Return
wait_for_new_copy "$first" >/dev/null
kill -KILL "$program"
wait "$program" 2>/dev/null || true

LANG=C LC_ALL=C e2e_run "$quiz"
program="$e2e_last_pid"
box="$(e2e_wait_window '^Best.*tigung$')"
e2e_keys "$box" Return # restore: "&Ja"
main="$(e2e_wait_window '^Quorvel Tarnik$')"
e2e_save_as "$main" "$program" "$e2e_workdir/Ergebnis"
expect_ticks Ergebnis.dat 41 381 389 394
[ -z "$(ls "$copies")" ] || e2e_fail "saving left recovery files: $(ls "$copies")"

# --- Ended with SIGTERM while a chapter is open with two unconfirmed ticks.
LANG=C LC_ALL=C e2e_run "$quiz"
program="$e2e_last_pid"
box="$(e2e_wait_window '^Best.*tigung$')"
e2e_keys "$box" Return # nothing to restore: "Neuer Quorvel?"
main="$(e2e_wait_window '^Quorvel Tarnik$')"
e2e_keys "$main" Return
chapter="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 1: ')"
e2e_keys "$chapter" space Return space
kill -TERM "$program"
e2e_wait_exit "$program"
ls "$copies"/*.copy >/dev/null 2>&1 || e2e_fail "SIGTERM removed the recovery copy"

LANG=C LC_ALL=C e2e_run "$quiz"
program="$e2e_last_pid"
box="$(e2e_wait_window '^Best.*tigung$')"
e2e_keys "$box" Return # restore: "&Ja"
main="$(e2e_wait_window '^Quorvel Tarnik$')"
e2e_keys "$main" Return # chapter 1 shows the restored ticks; confirm them
chapter="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 1: ')"
e2e_keys "$chapter" alt+f
e2e_save_as "$main" "$program" "$e2e_workdir/Ergebnis2"
expect_ticks Ergebnis2.dat 41 42 389
echo "PASS: killed and terminated quizzes lost no answers"
