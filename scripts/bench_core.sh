#!/usr/bin/env bash
# bench_core.sh [benchmark options...]: builds the core benchmark (preset
# "bench", Release, in build-bench/) and runs it. Options go to Google
# Benchmark, e.g. --benchmark_filter=Parse or --benchmark_repetitions=5.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${BENCH_BUILD_JOBS:-2}" --target core_benchmark
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
exec build-bench/bench/core_benchmark "$@"
