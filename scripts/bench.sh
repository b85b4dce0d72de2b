#!/usr/bin/env bash
# Builds the benchmarks (RelWithDebInfo, in build-bench/), runs them under Xvfb and prints
# one markdown table of medians. BENCH_RUNS sets the measured runs per figure (default 21).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"
runs="${BENCH_RUNS:-21}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target quorvel_bench bench_startup \
    bench_start_quiz bench_start_label bench_start_evaluation bench_start_chart \
    bench_start_quiz_question bench_start_question_floor bench_start_evaluation_open \
    bench_start_open_floor bench_course >/dev/null

bin="$build/bench"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_SCALE_FACTOR=1
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi
# The quiz keeps its recovery copies under the data folder; the benchmarks use one of their own.
XDG_DATA_HOME="$XDG_RUNTIME_DIR/data"
export XDG_DATA_HOME
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    bin="$1" runs="$2"
    echo "| Measure | Median | Target | Ratio, verdict | Peak memory |"
    echo "|---|---|---|---|---|"
    "$bin/bench_startup" "$runs" 1.2 "Quorvel to its first painted main window" "$bin/bench_start_quiz" \
        "minimal Qt Widgets program (one window, one label)" "$bin/bench_start_label"
    "$bin/bench_startup" "$runs" 1.2 "QuorvelAuswertung to its first painted main window" \
        "$bin/bench_start_evaluation" \
        "minimal Qt Charts program (one window, empty chart)" "$bin/bench_start_chart"
    "$bin/bench_startup" "$runs" 1.15 "Quorvel until its start question („Neuer Quorvel?“) is painted" \
        "$bin/bench_start_quiz_question" \
        "bare Qt program: a window of the same size, then QMessageBox::question" \
        "$bin/bench_start_question_floor"
    "$bin/bench_startup" "$runs" 1.15 "QuorvelAuswertung until its open dialog is painted" \
        "$bin/bench_start_evaluation_open" \
        "bare Qt program: a window of the same size, then a non-native QFileDialog (open)" \
        "$bin/bench_start_open_floor"
    "$bin/quorvel_bench" --runs "$runs"
    "$bin/bench_course" --runs "$runs"
' bench "$bin" "$runs"
