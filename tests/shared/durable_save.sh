#!/usr/bin/env bash
# Watches the system calls of one save of an answer file that already exists: the new
# content must reach the disk before it is renamed over the old file, and the folder must
# be synced after the rename, so a power cut leaves the old or the new file, never an empty
# one. Usage: durable_save.sh <path to test_answer_file>
set -euo pipefail

tests="$1"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# LeakSanitizer cannot run under ptrace; the leak check belongs to the test's own run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
if ! strace -f -o "$log" -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,close \
    "$tests" 'writeReplacesWholeFile:longer file' >/dev/null 2>&1; then
    grep -q 'PTRACE\|ptrace' "$log" 2>/dev/null && { echo "SKIP: ptrace is not allowed"; exit 77; }
    [ -s "$log" ] || { echo "SKIP: strace cannot trace here"; exit 77; }
    echo "FAIL: the traced test failed" >&2
    exit 1
fi

# One line per step that matters, in the order the calls were made.
steps="$(awk '
    /openat\(.*Quorvel\.dat\.[A-Za-z0-9]+", .*O_CREAT/ && / = [0-9]+$/ { copy = $NF; print "create copy"; next }
    copy != "" && $0 ~ "fsync\\(" copy "\\) += 0" { print "sync copy"; next }
    copy != "" && $0 ~ "close\\(" copy "\\)" { copy = ""; next }
    /rename(at2?)?\(.*Quorvel\.dat\.[A-Za-z0-9]+".*Quorvel\.dat"/ && / = 0$/ { print "rename"; renamed = 1; next }
    renamed && /openat\(.*O_DIRECTORY/ && / = [0-9]+$/ { folder = $NF; next }
    folder != "" && $0 ~ "fsync\\(" folder "\\) += 0" { print "sync folder"; folder = ""; renamed = 0; next }
' "$log")"
expected="create copy
sync copy
rename
sync folder"
if [ "$steps" != "$expected" ]; then
    echo "FAIL: the save went" >&2
    echo "$steps" >&2
    exit 1
fi
echo "PASS: the copy is synced before the rename and the folder after it"
