#!/usr/bin/env bash
# bench.sh core|window [benchmark options...]: builds one benchmark (preset
# "bench", Release, in build-bench/) and runs it; options go to Google
# Benchmark, e.g. --benchmark_filter=Parse or --benchmark_repetitions=5.
#   core    the numeric core against the run-time's conversions
#   window  the window (Qt's offscreen platform) with a megabyte pasted into it
set -euo pipefail
case "${1:-}" in
  core | window) name=$1 ;;
  *)
    echo "usage: $0 core|window [benchmark options...]" >&2
    exit 2
    ;;
esac
shift
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install_deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${BENCH_BUILD_JOBS:-2}" --target "${name}_benchmark"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
QT_QPA_PLATFORM=offscreen exec "build-bench/bench/${name}_benchmark" "$@"
