#!/usr/bin/env bash
# Runs clang-tidy with the project's check set over every source file of the build.
# TIDY_JOBS sets how many run at once (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
if ! command -v clang-tidy >/dev/null; then
    echo "tidy.sh: clang-tidy is not installed; bash scripts/setup-debian.sh installs it" >&2
    exit 127
fi
[ -f "$build/compile_commands.json" ] || "$root/scripts/build.sh"
files=$(cd "$root" && git ls-files '*.cpp' | grep -v '^bench/data/')
cd "$root"
printf '%s\n' $files | xargs -P "${TIDY_JOBS:-$(nproc)}" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null \
    | tee "$build/clang-tidy.log"
if grep -q -E 'warning:|error:' "$build/clang-tidy.log"; then
    echo "tidy.sh: clang-tidy found the problems above" >&2
    exit 1
fi
