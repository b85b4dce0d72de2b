#!/usr/bin/env bash
# Takes a short check in the built quiz program with the keyboard only: a new check,
# two ticks in chapter 1, confirmed, then saved through the real save dialog. Run with
# QT_QPA_PLATFORMTHEME=gtk3 it takes the check under GNOME's platform theme, whose tick
# boxes would tick on Enter themselves.
# Usage: e2e_quiz.sh <path to Quorvel>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

quiz="$1"
e2e_require Xvfb xdotool od
if [ "${QT_QPA_PLATFORMTHEME:-}" = gtk3 ]; then
    e2e_require_gtk_theme
fi
e2e_start_in_workdir

# German whatever the system locale says; "&Ja" starts a new check.
e2e_start_quiz "$quiz"
program="$e2e_last_pid"
main="$e2e_window"
e2e_keys "$main" Return # the focus starts on chapter 1

# Tick option a, walk with Enter to option c, tick it, confirm with the access key.
chapter="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 1: ')"
e2e_keys "$chapter" space Return Return space alt+f

e2e_save_as "$main" "$program" "$e2e_workdir/Ergebnis"

[ -f Ergebnis.dat ] || e2e_fail "Ergebnis.dat was not written (the extension is added)"
expected=()
for offset in $(seq 0 394); do
    case "$offset" in
        41 | 43 | 389) expected+=(1) ;;
        *) expected+=(0) ;;
    esac
done
actual="$(e2e_bytes Ergebnis.dat)"
[ "$actual" = "${expected[*]}" ] || e2e_fail "saved bytes differ: $actual"
echo "PASS: the check was taken and saved"
