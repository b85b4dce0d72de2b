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
    dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'install ok installed' \
        || { echo "SKIP: Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed"; exit 77; }
fi
e2e_make_workdir
e2e_start_display
cd "$e2e_workdir"

# German whatever the system locale says.
LANG=C LC_ALL=C e2e_run "$quiz"
program="$e2e_last_pid"

box="$(e2e_wait_window '^Best.*tigung$')" # "Bestätigung"
e2e_keys "$box" Return                      # "&Ja" is the default
main="$(e2e_wait_window '^Quorvel Tarnik$')"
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
