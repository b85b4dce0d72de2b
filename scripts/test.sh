#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in the normal build, then the
# Debian package test on that build, then every test once more with AddressSanitizer and
# UndefinedBehaviorSanitizer in a clang build. QUORVEL_TIDY=1 also runs clang-tidy over the
# normal build, beside the tests and at low priority, and fails when it finds anything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Each round says how long it took, so a slow one shows in CI's log.
took() { echo "== $1 took $((SECONDS - round_start)) s"; round_start=$SECONDS; }
round_start=$SECONDS
"$root/scripts/setup-debian.sh"
took "set-up"

build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
took "normal build"

tidy_pid=
if [ "${QUORVEL_TIDY:-0}" = 1 ]; then
    BUILD_DIR="$build" nice -n 10 "$root/scripts/tidy.sh" >"$build/tidy.out" 2>&1 &
    tidy_pid=$!
fi

# The tests keep their files apart (own folders, own displays), so they run side by side.
ctest --test-dir "$build" --output-on-failure --timeout 300 --parallel "$(nproc)"
took "normal tests"

if [ "${QUORVEL_SKIP_PACKAGE_TEST:-0}" != 1 ]; then
    "$root/scripts/package-test.sh" "$build"
    took "package test"
fi

if [ "${QUORVEL_SKIP_SANITIZERS:-0}" != 1 ]; then
    sanitized="${SANITIZER_BUILD_DIR:-$root/build-sanitize}"
    # clang builds this round in two thirds of g++'s time and adds a second compiler's warnings;
    # lld links a test in a third of ld's time.
    BUILD_DIR="$sanitized" BUILD_TYPE=Debug "$root/scripts/build.sh" -DQUORVEL_SANITIZE=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
        -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
    took "sanitizer build"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --test-dir "$sanitized" --output-on-failure --timeout 600 --parallel "$(nproc)"
    took "sanitizer tests"
fi

if [ -n "$tidy_pid" ]; then
    status=0
    wait "$tidy_pid" || status=$?
    took "the rest of clang-tidy"
    cat "$build/tidy.out"
    exit "$status"
fi
