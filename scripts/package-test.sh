#!/usr/bin/env bash
# Packs a finished build as a Debian package and proves the package on this machine: lintian
# accepts it, dpkg installs it, every program it brings shows its first window on a private
# Xvfb display, and dpkg removes it again without leaving a file behind.
# Changes the machine's package database, so it needs root (or sudo); it refuses to start if
# the package or any of its files is on the machine already.
# Usage: package-test.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-${BUILD_DIR:-$root/build}}" && pwd)"
package=quorvel
started=$SECONDS

# shellcheck source=SCRIPTDIR/../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

step()
{
    echo "== package test: $*"
}

# Prints the package's state in dpkg's database; nothing when dpkg has never heard of it.
package_state()
{
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true
}

package_installed=0
remove_package()
{
    if [ "$package_installed" = 1 ]; then
        "${as_root[@]}" dpkg -P "$package" >/dev/null || true
    fi
}
trap 'remove_package; e2e_cleanup' EXIT

case "$(package_state)" in
    "" | not-installed) ;;
    *) e2e_fail "$package is on this machine already ($(package_state)); remove it first: dpkg -P $package" ;;
esac

e2e_make_workdir
step "building the package"
cpack --config "$build/CPackConfig.cmake" -B "$e2e_workdir/cpack" >"$e2e_workdir/cpack.log" 2>&1 \
    || { cat "$e2e_workdir/cpack.log"; e2e_fail "cpack could not build the package"; }
debs=("$e2e_workdir"/cpack/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    e2e_fail "cpack made no single .deb"
fi
deb="${debs[0]}"
dpkg-deb --field "$deb" Package Version Depends Recommends Installed-Size

changelogVersion="$(dpkg-parsechangelog -l "$root/resources/debian/changelog" -S Version)"
packageVersion="$(dpkg-deb --field "$deb" Version)"
[ "$changelogVersion" = "$packageVersion" ] \
    || e2e_fail "the changelog's newest entry is $changelogVersion, the package is $packageVersion"

step "lintian"
# Overridden tags are shown (O:) with their reasons (N:); any error (E:) or warning (W:)
# left fails the test. lintian's own --fail-on would count the overridden ones as well.
lintian --show-overrides --fail-on none "$deb" | tee "$e2e_workdir/lintian.log"
if grep -q '^[EW]: ' "$e2e_workdir/lintian.log"; then
    e2e_fail "lintian found errors or warnings that no override explains"
fi

while read -r path; do
    path="/${path#./}"
    [ -d "$path" ] && [ ! -L "$path" ] && continue
    if [ -e "$path" ] || [ -L "$path" ]; then
        e2e_fail "$path is on this machine already; installing would overwrite it"
    fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t)

step "installing"
package_installed=1
"${as_root[@]}" dpkg -i "$deb"
[ "$(package_state)" = installed ] || e2e_fail "dpkg did not install $package"
mapfile -t installedPaths < <(dpkg-query -L "$package")

step "starting every installed program"
e2e_start_display
display_pid="${e2e_pids[-1]}"
export HOME="$e2e_workdir/home" XDG_RUNTIME_DIR="$e2e_workdir/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
programs=0
for entry in "${installedPaths[@]}"; do
    [[ "$entry" == /usr/share/applications/*.desktop ]] || continue
    program="$(sed -n '/^Exec=/{s/^Exec=\([^ ]*\).*/\1/p;q}' "$entry")"
    icon="$(sed -n '/^Icon=/{s/^Icon=//p;q}' "$entry")"
    [ -x "/usr/bin/$program" ] || e2e_fail "$entry starts $program, which is not in /usr/bin"
    grep -qx "/usr/share/icons/hicolor/[^/]*/apps/$icon\.png" < <(printf '%s\n' "${installedPaths[@]}") \
        || e2e_fail "$entry shows the icon $icon, which the package does not bring"

    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "/usr/bin/$program" 2>"$e2e_workdir/$program.log" &
    pid=$!
    e2e_pids+=("$pid")
    window="$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)" || true
    if [ -z "$window" ]; then
        cat "$e2e_workdir/$program.log" >&2
        kill -0 "$display_pid" 2>/dev/null || e2e_fail "Xvfb ended while /usr/bin/$program started"
        e2e_fail "/usr/bin/$program showed no window"
    fi
    echo "/usr/bin/$program shows \"$(xdotool getwindowname "$window")\""
    kill "$pid" 2>/dev/null || e2e_fail "/usr/bin/$program ended by itself after showing its window"
    wait "$pid" 2>/dev/null || true
    programs=$((programs + 1))
done
[ "$programs" -gt 0 ] || e2e_fail "the package installs no desktop entry"

step "removing"
"${as_root[@]}" dpkg -r "$package"
for path in "${installedPaths[@]}"; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # dpkg keeps a folder only while another package owns it or something else lies in it.
        if ! dpkg-query -S "$path" >/dev/null 2>&1 && [ -z "$(ls -A "$path")" ]; then
            e2e_fail "dpkg -r left the empty folder $path behind"
        fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
        e2e_fail "dpkg -r left $path behind"
    fi
done
# Without configuration files dpkg -r forgets the package at once; otherwise purge them.
if [ "$(package_state)" = config-files ]; then
    "${as_root[@]}" dpkg -P "$package"
fi
package_installed=0
[ -z "$(package_state)" ] || [ "$(package_state)" = not-installed ] \
    || e2e_fail "dpkg still lists $package after purging it: $(package_state)"

step "passed in $((SECONDS - started)) s"
