#!/usr/bin/env bash
# A check taken and saved in the built quiz program, then evaluated in the built evaluation
# program: the answer file chosen in the real open dialog, the picture asked for, and
# "S&chließen" writes the JPEG of the result window beside the answer file.
# Usage: e2e_evaluation.sh <path to Quorvel> <path to QuorvelAuswertung>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

quiz="$1"
evaluation="$2"
e2e_require Xvfb xdotool od
e2e_start_in_workdir

# The quiz: a new check, two ticks in chapter 1, confirmed, saved as Quorvel.dat.
e2e_start_quiz "$quiz"
program="$e2e_last_pid"
main="$e2e_window"
e2e_keys "$main" Return
chapter="$(e2e_wait_window '^Wiederholungsfragen zu Kapitel 1: ')"
e2e_keys "$chapter" space Return Return space alt+f
e2e_save_as "$main" "$program" "$e2e_workdir/Quorvel.dat"
[ -f Quorvel.dat ] || e2e_fail "the quiz wrote no Quorvel.dat"

# The evaluation; "&Ja" is the default: the picture is wanted.
e2e_evaluate "$evaluation" "$e2e_workdir/Quorvel.dat" Return
program="$e2e_last_pid"
main="$e2e_window"
eval "$(xdotool getwindowgeometry --shell "$main")" # WIDTH, HEIGHT of the window
e2e_keys "$main" alt+c # "S&chließen"
e2e_wait_exit "$program"

[ -f Quorvel.jpg ] || e2e_fail "no Quorvel.jpg beside the answer file"
read -r -a bytes <<<"$(e2e_bytes Quorvel.jpg)"
count="${#bytes[@]}"
[ "${bytes[*]:0:11}" = "255 216 255 224 0 16 74 70 73 70 0" ] || e2e_fail "Quorvel.jpg does not start as JFIF"
[ "${bytes[*]:count-2:2}" = "255 217" ] || e2e_fail "Quorvel.jpg does not end with the end-of-image marker"

# The baseline frame header holds the picture's height and width.
size=""
for ((i = 2; i + 8 < count; i++)); do
    if [ "${bytes[i]}" = 255 ] && [ "${bytes[i + 1]}" = 192 ]; then
        size="$((bytes[i + 7] * 256 + bytes[i + 8]))x$((bytes[i + 5] * 256 + bytes[i + 6]))"
        break
    fi
done
[ -n "$size" ] || e2e_fail "Quorvel.jpg has no baseline frame header"
[ "$size" = "${WIDTH}x$((HEIGHT - 100))" ] \
    || e2e_fail "the picture is $size, the window ${WIDTH}x${HEIGHT}"

# Named on the command line (as "Öffnen mit" and the course overview start it), the file
# opens at once: the first question is the picture's, no open dialog comes.
rm -f Quorvel.jpg
LANG=C LC_ALL=C e2e_run "$evaluation" Quorvel.dat
program="$e2e_last_pid"
confirm="$(e2e_wait_window '^Best.*tigung$')"
e2e_keys "$confirm" alt+n # "&Nein": no picture
main="$(e2e_wait_window '^Quorvel Tarnik: Auswertung$')"
e2e_keys "$main" alt+c
e2e_wait_exit "$program"
[ ! -f Quorvel.jpg ] || e2e_fail "a picture was written though none was wanted"
echo "PASS: the evaluation wrote its $size picture and opened a file named on its command line"
