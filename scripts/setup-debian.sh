#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quorvel needs.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail

packages=(
    cmake g++ make clang-tidy-22
    # The sanitizer round is built by clang with its sanitizer runtimes, and linked by lld.
    clang libclang-rt-14-dev lld
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
    libjpeg62-turbo-dev fonts-liberation2
    xvfb xauth xdotool e2fsprogs util-linux strace
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    dpkg-dev file lintian
    python3 poppler-utils appstream
    # Only for the tests: a dark GTK desktop as it reaches Qt programs. The package does
    # not depend on it.
    qt6-gtk-platformtheme
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
