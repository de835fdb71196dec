#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang in build-fuzz
# and runs each one for SECONDS (default 60), single process, on a fresh
# working copy of its seeds in fuzz-corpus-work/ (the seeds in fuzz/corpus/
# are never written). Fails when any target finds a crash, a sanitizer
# report, a contract violation or an input that takes too long; the input
# is kept in fuzz-corpus-work/artifacts/.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build=build-fuzz
CC=clang CXX=clang++ scripts/configure.sh "$build" \
  -DTETRAEDER_BUILD_FUZZ=ON -DTETRAEDER_BUILD_APP=OFF -DTETRAEDER_BUILD_TESTS=OFF
if ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build/CMakeCache.txt"; then
  echo "fuzz.sh: $build is not configured with clang; remove it and run again." >&2
  exit 1
fi
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-2}" --target parse_number_fuzzer format_number_fuzzer

work=$root/fuzz-corpus-work
mkdir -p "$work/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
for target in parse_number_fuzzer format_number_fuzzer; do
  case $target in
    parse_number_fuzzer) max_len=4096 ;;
    format_number_fuzzer) max_len=12 ;;
  esac
  rm -rf "$work/$target"
  mkdir -p "$work/$target"
  cp fuzz/corpus/$target/* "$work/$target/"
  echo "== $target for ${seconds}s"
  status=0
  "$build/fuzz/$target" "$work/$target" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/$target-" \
    >"$work/$target.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|stat::peak_rss_mb)' \
    "$work/$target.log" || true
  if [ "$status" -ne 0 ]; then
    echo "!! $target failed (exit $status); log: $work/$target.log" >&2
    grep -E -A12 'contract violation|ERROR: (AddressSanitizer|libFuzzer)|runtime error|Test unit written' \
      "$work/$target.log" | head -60 >&2 || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: failures in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: no findings"
