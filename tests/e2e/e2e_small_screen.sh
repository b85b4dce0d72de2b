#!/usr/bin/env bash
# A whole check and its evaluation on a laptop screen of 1366 x 768, smaller than several
# windows are designed for: every window opens wholly on the screen, and every chapter is
# answered, confirmed, saved, evaluated and reviewed with the keyboard alone.
# Usage: e2e_small_screen.sh <path to Quorvel> <path to QuorvelAuswertung>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

quiz="$1"
evaluation="$2"
screen=1366x768
e2e_require Xvfb xdotool
e2e_start_in_workdir "$screen"

# The quiz: a new check; each chapter in turn gets its first box ticked and is confirmed:
# Shift+Tab leads from the first box round to "Abbrechen", then to the confirm button,
# which the window scrolls into view. After a confirmation the focus stands on the next
# chapter's button.
e2e_start_quiz "$quiz" "$screen"
program="$e2e_last_pid"
main="$e2e_window"
for chapter in 1 2 3 4 5 6; do
    e2e_keys "$main" Return
    window="$(e2e_wait_window "^Wiederholungsfragen zu Kapitel $chapter: ")"
    e2e_check_on_screen "$window" "$screen"
    e2e_keys "$window" space shift+Tab shift+Tab Return
done
e2e_save_as "$main" "$program" "$e2e_workdir/Quorvel.dat" "$screen"
[ -f Quorvel.dat ] || e2e_fail "the quiz wrote no Quorvel.dat"
read -r -a flags <<<"$(od -An -v -tu1 -j389 -N6 Quorvel.dat)"
[ "${flags[*]}" = "1 1 1 1 1 1" ] || e2e_fail "not every chapter was confirmed: ${flags[*]}"

# The evaluation, then the review of every chapter from the menu: Tab leads from
# "S&chließen" to chapter 1, Enter opens a review and closes it again, and the focus
# moves on to the next chapter.
e2e_evaluate "$evaluation" "$e2e_workdir/Quorvel.dat" alt+n "$screen" # no snapshot picture
program="$e2e_last_pid"
main="$e2e_window"
e2e_open_review_menu "$main"
menu="$e2e_window"
e2e_check_on_screen "$menu" "$screen"
e2e_keys "$menu" Tab
for chapter in 1 2 3 4 5 6; do
    e2e_keys "$menu" Return
    review="$(e2e_wait_window "^Wiederholungsfragen zu Kapitel $chapter: ")"
    e2e_check_on_screen "$review" "$screen"
    e2e_keys "$review" Return
done
e2e_keys "$menu" alt+c
e2e_keys "$main" alt+c
e2e_wait_exit "$program"

for chapter in 1 2 3 4 5 6; do
    grep -q "^Fragen zu Kapitel $chapter: " Quorvel-Detail.txt || e2e_fail "chapter $chapter was not reviewed"
done
echo "PASS: a whole check and its evaluation on a $screen screen"
