#!/usr/bin/env bash
# Runs clang-tidy with the project's check set over every source file of the build.
# TIDY_JOBS sets how many run at once (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
# Version 22 checks in half of version 14's time: it no longer walks the system headers'
# declarations, whose findings nobody reads.
clang_tidy=clang-tidy-22
if ! command -v "$clang_tidy" >/dev/null; then
    echo "tidy.sh: $clang_tidy is not installed; bash scripts/setup-debian.sh installs it" >&2
    exit 127
fi
[ -f "$build/compile_commands.json" ] || "$root/scripts/build.sh"
# clang cannot read the compiler's precompiled headers: it checks every file with its own
# includes only, which also catches a file that leans on the precompiled ones.
mkdir -p "$build/tidy"
sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g' "$build/compile_commands.json" \
    >"$build/tidy/compile_commands.json"
cd "$root"
# Every check on every file. The analyser follows the test functions' paths in its shallow
# mode: each QCOMPARE is an early return, so the deep mode takes three times as long over a
# long test file, walking the tests' own branches, which the tests walk for real under the
# sanitizers.
shallow=(--extra-arg=-Xclang --extra-arg=-analyzer-config --extra-arg=-Xclang --extra-arg=mode=shallow)
# One file per run, so the runs side by side share the files out evenly.
tidy() { xargs -P "${TIDY_JOBS:-$(nproc)}" -n 1 "$clang_tidy" -p "$build/tidy" --quiet "$@" 2>/dev/null; }
{
    git ls-files '*.cpp' | grep -v -e '^bench/data/' -e '^tests/' | tidy
    git ls-files 'tests/*.cpp' | tidy "${shallow[@]}"
} | tee "$build/clang-tidy.log"
if grep -q -E 'warning:|error:' "$build/clang-tidy.log"; then
    echo "tidy.sh: clang-tidy found the problems above" >&2
    exit 1
fi
