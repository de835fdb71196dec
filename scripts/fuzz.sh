#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets (preset "fuzz", clang, in
# build-fuzz/) and runs each one for SECONDS (default 60), single process,
# on a fresh working copy of its seeds in fuzz-corpus-work/ (the seeds in
# fuzz/corpus/ are never written). Fails when any target finds a crash, a
# sanitizer report, a contract violation or an input that hangs; the input
# is kept in fuzz-corpus-work/artifacts/. The last line counts the runs:
# "fuzz.sh: N clean, M failed".
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

targets=(parse_number_fuzzer format_number_fuzzer)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

work=$root/fuzz-corpus-work
mkdir -p "$work/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

clean=0
failed=()
for target in "${targets[@]}"; do
  case $target in
    parse_number_fuzzer) max_len=4096 ;;
    format_number_fuzzer) max_len=12 ;;
  esac
  rm -rf "${work:?}/$target"
  mkdir -p "$work/$target"
  cp fuzz/corpus/$target/* "$work/$target/"
  echo "== $target for ${seconds}s"
  status=0
  # -timeout is a hang guard: one input takes microseconds.
  "build-fuzz/fuzz/$target" "$work/$target" \
    -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/$target-" \
    >"$work/$target.log" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$target.log" | tail -1)
  if [ "$status" -eq 0 ]; then
    echo "   ok: ${execs:-?} inputs, ${rate:-?}/s"
    clean=$((clean + 1))
  else
    echo "!! $target failed (exit $status) after ${execs:-?} inputs; log: $work/$target.log" >&2
    grep -E -m1 -A3 'contract violation|runtime error|ERROR: AddressSanitizer|ERROR: libFuzzer: (timeout|out-of-memory)' \
      "$work/$target.log" | grep -vE '^ +#[0-9]+ 0x' >&2 || true
    grep -E -m2 'Test unit written|^Base64' "$work/$target.log" >&2 || true
    failed+=("$target")
  fi
done

echo "fuzz.sh: $clean clean, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
