#!/usr/bin/env bash
# The quiz's chapter window and the course overview on a dark GNOME desktop, whose style
# reaches Qt programs through Qt's GTK platform theme: question captions, tick boxes,
# buttons, the folder and status lines and the shaded table cells are read back from the
# screen and must stand out from their ground by 4.5 : 1.
# Usage: e2e_themes.sh <path to Quorvel> <path to QuorvelKurs>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

e2e_require_gtk_theme
e2e_own_accessibility_bus "$0" "$@"

quiz="$1"
course="$2"
e2e_make_workdir
mkdir "$e2e_workdir/screen"
e2e_start_display 1280x1024 "$e2e_workdir/screen"
cd "$e2e_workdir"
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C LC_ALL=C
painted()
{
    "$e2e_python" "$here/painted_contrast.py" "$e2e_workdir/screen/Xvfb_screen0" "$@"
}

# A new check, chapter 1 opened from its button.
e2e_start_quiz "$quiz"
main="$e2e_window"
e2e_keys "$main" Return
e2e_wait_window '^Wiederholungsfragen zu Kapitel 1: ' >/dev/null
painted "Wiederholungsfragen zu Kapitel 1" "label=" "check box=Frage 1, Antwort a" \
    "check box=Frage 2, Antwort d" "push button=Alle Fragen beantwortet"

# A class whose chapter 6 results run from 0 % to 100 %: question 1 wants a to d ticked,
# question 2 a to c.
mkdir class
"$e2e_python" - class <<'PY'
import sys
ticks = {"null": [7], "zwoelf": [], "siebenunddreissig": [0, 1], "hundert": [0, 1, 2, 3, 4, 5, 6]}
for name, ticked in ticks.items():
    record = bytearray(395)
    for option in ticked:
        record[381 + option] = 1
    record[394] = 1  # chapter 6 confirmed
    with open(f"{sys.argv[1]}/{name}.dat", "wb") as f:
        f.write(record)
PY
e2e_run "$course" "$e2e_workdir/class"
e2e_wait_window '^Quorvel Kursauswertung$' >/dev/null
painted "Quorvel Kursauswertung" "table cell=Kapitel 6: 0 %" "table cell=Kapitel 6: 12 %" \
    "table cell=Kapitel 6: 37 %" "table cell=Kapitel 6: 100 %" "label=Gewählter Ordner" \
    "label=Stand" "push button=Ordner wählen"
echo "PASS: the chapter window and the course overview read well on a dark desktop"
