#!/usr/bin/env bash
# bench_window.sh [benchmark options...]: builds the window benchmark
# (preset "bench", Release, in build-bench/) and runs it on Qt's offscreen
# platform: one megabyte pasted into the input field, the time from
# "Berechne" to the error dialog, and the time back to work after OK.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${BENCH_BUILD_JOBS:-2}" --target window_benchmark
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
QT_QPA_PLATFORM=offscreen exec build-bench/bench/window_benchmark "$@"
