# Helpers for end-to-end tests that drive a built program on a private Xvfb display.
# Source this file; everything started through it is stopped when the script exits,
# whether it passes or fails. Without a window manager a window only gets the keyboard
# when it is focused explicitly, so every key sequence goes through e2e_keys/e2e_type.

e2e_pids=()
e2e_workdir=""

e2e_fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Exits with CTest's skip code when a tool is missing.
e2e_require()
{
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

e2e_cleanup()
{
    local pid
    for pid in "${e2e_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${e2e_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$e2e_workdir" ]; then
        rm -rf "$e2e_workdir"
    fi
}
trap e2e_cleanup EXIT

# A fresh folder for the test's files, removed on exit: $e2e_workdir. The programs' user
# data (the quiz's recovery copies) goes there too, so no run sees another's.
e2e_make_workdir()
{
    e2e_workdir="$(mktemp -d)"
    export XDG_DATA_HOME="$e2e_workdir/data"
}

# A fresh work folder, made the current one, and a display (its size as for
# e2e_start_display): how most tests begin.
e2e_start_in_workdir()
{
    e2e_make_workdir
    e2e_start_display "$@"
    cd "$e2e_workdir"
}

# Starts Xvfb on a free display, with a screen of the given size (1280x1024 unless told),
# and exports DISPLAY once it accepts connections. With a folder as second argument, the
# screen's pixels can be read there at any time, in the file Xvfb_screen0 (XWD format).
e2e_start_display()
{
    local numberFile="$e2e_workdir/display" waited=0 screenFiles=()
    [ -z "${2:-}" ] || screenFiles=(-fbdir "$2")
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp "${screenFiles[@]}" 3>"$numberFile" 2>/dev/null &
    e2e_pids+=("$!")
    while [ ! -s "$numberFile" ]; do
        [ "$waited" -lt 300 ] || e2e_fail "Xvfb did not start"
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(head -n1 "$numberFile")"
}

# Exits with CTest's skip code without Qt's GTK platform theme, through which a GNOME
# desktop's style reaches Qt programs.
e2e_require_gtk_theme()
{
    dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'install ok installed' \
        || { echo "SKIP: Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed"; exit 77; }
}

# Debian's own Python, which has the GObject bindings, whatever else is first on the path.
e2e_python=/usr/bin/python3

# For tests that read the programs over AT-SPI: skips without the AT-SPI client library,
# then runs the script (its path and arguments) again on a private D-Bus session, so the
# accessibility bus is the test's own. Returns only in that second run.
e2e_own_accessibility_bus()
{
    local script="$1"
    shift
    e2e_require Xvfb xdotool dbus-run-session "$e2e_python"
    "$e2e_python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
        || { echo "SKIP: the AT-SPI client library for Python is not installed"; exit 77; }
    if [ -z "${QUORVEL_OWN_DBUS_SESSION:-}" ]; then
        exec dbus-run-session -- env QUORVEL_OWN_DBUS_SESSION=1 bash "$script" "$@"
    fi
}

# Starts a program in the background; its process id is in $e2e_last_pid.
e2e_run()
{
    "$@" &
    e2e_last_pid="$!"
    e2e_pids+=("$e2e_last_pid")
}

# Prints the id of the first visible window whose title matches the regular expression.
# Stand for non-ASCII letters with ".*": xdotool may see the title in another encoding.
# Call it in an assignment (id="$(e2e_wait_window ...)") so a failure ends the script.
e2e_wait_window()
{
    local id
    id="$(timeout "${2:-10}" xdotool search --sync --onlyvisible --name "$1" | head -n1)" || true
    [ -n "$id" ] || e2e_fail "no window titled '$1'"
    echo "$id"
}

# Focuses the window, then presses the keys in turn (xdotool key names: Return, alt+e).
e2e_keys()
{
    local window="$1"
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers --delay 80 "$@"
}

# Focuses the window, then types the text.
e2e_type()
{
    xdotool windowfocus --sync "$1"
    xdotool type --clearmodifiers --delay 20 "$2"
}

# Waits for the process to end and fails unless it ends with status 0.
e2e_wait_exit()
{
    local pid="$1" waited=0 status=0
    while kill -0 "$pid" 2>/dev/null; do
        [ "$waited" -lt "$((${2:-10} * 10))" ] || e2e_fail "process $pid did not end"
        sleep 0.1
        waited=$((waited + 1))
    done
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || e2e_fail "process $pid ended with status $status"
}

# The file's bytes as decimal numbers, one line, separated by blanks.
e2e_bytes()
{
    od -An -v -tu1 "$1" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'
}

# Fails unless the whole window lies on the screen of the given size (WIDTHxHEIGHT).
e2e_check_on_screen()
{
    local window="$1" screenWidth="${2%x*}" screenHeight="${2#*x}" X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ "$((X + WIDTH))" -gt "$screenWidth" ] ||
        [ "$((Y + HEIGHT))" -gt "$screenHeight" ]; then
        e2e_fail "window $window at ${X},${Y} ${WIDTH}x${HEIGHT} does not lie on the ${2} screen"
    fi
}

# Starts the quiz (its path) in German and answers its opening question for a new check.
# Leaves the main window's id in $e2e_window and the process id in $e2e_last_pid. With a
# screen size (WIDTHxHEIGHT), the main window must lie on that screen.
e2e_start_quiz()
{
    local box
    LANG=C LC_ALL=C e2e_run "$1"
    box="$(e2e_wait_window '^Best.*tigung$')" # "Bestätigung"
    e2e_keys "$box" Return                      # "&Ja" is the default
    e2e_window="$(e2e_wait_window '^Quorvel Tarnik$')"
    [ -z "${2:-}" ] || e2e_check_on_screen "$e2e_window" "$2"
}

# Leaves the quiz (process id) through "B&eenden", saves its answers through Qt's save
# dialog under the path given and waits for the quiz to end. With a screen size
# (WIDTHxHEIGHT), the save dialog must lie wholly on that screen.
e2e_save_as()
{
    local main="$1" program="$2" path="$3" save
    e2e_keys "$main" alt+e # "B&eenden"
    save="$(e2e_wait_window '^Speichern unter$')"
    [ -z "${4:-}" ] || e2e_check_on_screen "$save" "$4"
    e2e_keys "$save" ctrl+a
    e2e_type "$save" "$path"
    e2e_keys "$save" Return
    e2e_wait_exit "$program"
}

# Starts the evaluation (its path) in German, opens the answer file through its open dialog
# and answers the picture question with the key given (Return: "&Ja", alt+n: "&Nein").
# Leaves the main window's id in $e2e_window and the process id in $e2e_last_pid. With a
# screen size (WIDTHxHEIGHT), the open dialog and the main window must lie on that screen.
e2e_evaluate()
{
    local evaluation="$1" file="$2" answer="$3" open confirm
    LANG=C LC_ALL=C e2e_run "$evaluation"
    open="$(e2e_wait_window 'ffnen$')" # "Öffnen"
    [ -z "${4:-}" ] || e2e_check_on_screen "$open" "$4"
    e2e_keys "$open" ctrl+a
    e2e_type "$open" "$file"
    e2e_keys "$open" Return
    confirm="$(e2e_wait_window '^Best.*tigung$')"
    e2e_keys "$confirm" "$answer"
    e2e_window="$(e2e_wait_window '^Quorvel Tarnik: Auswertung$')"
    [ -z "${4:-}" ] || e2e_check_on_screen "$e2e_window" "$4"
}

# Opens the review menu from the evaluation's main window (its id) through
# "&Einzelauswertung", past the message that names the detail report. Leaves the menu's id
# in $e2e_window.
e2e_open_review_menu()
{
    local message
    e2e_keys "$1" alt+e # "&Einzelauswertung"
    message="$(e2e_wait_window '^Quorvel Tarnik$')"
    e2e_keys "$message" Return # the message naming the report
    e2e_window="$(e2e_wait_window '^Quorvel Einzelauswertung Tarnik$')"
}
