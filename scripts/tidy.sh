#!/usr/bin/env bash
# Runs clang-tidy with the project's check set over every source file of the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
[ -f "$build/compile_commands.json" ] || "$root/scripts/build.sh"
files=$(cd "$root" && git ls-files '*.cpp' | grep -v '^bench/data/')
cd "$root"
printf '%s\n' $files | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null \
    | tee "$build/clang-tidy.log"
! grep -q -E 'warning:|error:' "$build/clang-tidy.log"
