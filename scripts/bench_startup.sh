#!/usr/bin/env bash
# bench_startup.sh [RUNS] [WARMUP]: start-up time and memory of the
# calculator against the floor (a bare Qt window built from the same form,
# bench/qt_floor/qt_floor.cpp), on a private Xvfb display.
#
# After WARMUP (default 2) unmeasured starts of each, the two programs are
# started RUNS times each (default 15), interleaved, the order swapped every
# round. Each start is timed from exec to the X server's MapNotify of its
# window (bench/startup_probe.cpp), and its VmRSS is read 500 ms after the
# window is mapped, once the first paint is done. Prints the medians and
# the ratios calculator/floor; the targets are 1.10 for both.
#
# Builds with the preset "bench" (Release, build-bench/). Starts and stops
# only its own Xvfb and the programs it measures, each by its PID. Raw
# figures are written to build-bench/bench_startup.csv.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=scripts/lib/startup_rounds.sh
source "$root/scripts/lib/startup_rounds.sh" "$@"
build="build-bench"

scripts/install_deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${BENCH_BUILD_JOBS:-2}" --target tetraeder tetraeder_qt_floor startup_probe
floor=$build/bench/tetraeder_qt_floor
probe=$build/bench/startup_probe
app=$build/app/tetraeder

# shellcheck source=scripts/lib/x11.sh
source "$root/scripts/lib/x11.sh"
start_session
start_x_server

mkdir -m 700 "$work/runtime"
run_env=(env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" NO_AT_BRIDGE=1)

start_probe() { "${run_env[@]}" "$probe" --settle-ms "$settle_ms" -- "$1"; }
csv=$build/bench_startup.csv
run_rounds
report "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'); Xvfb $DISPLAY" \
  "$runs of each after $warmup warm-up runs, interleaved; memory read ${settle_ms} ms after mapping" \
  "(medians; the fastest run in brackets: on a busy machine the medians of both grow and their ratio shrinks)"
