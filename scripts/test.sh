#!/usr/bin/env bash
# Builds and runs every test: the normal build, the same suite under
# AddressSanitizer + UndefinedBehaviorSanitizer, and each fuzz target for a
# while (FUZZ_SECONDS, default 60).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
scripts/install-deps.sh

echo "== build and test"
scripts/configure.sh build -DTETRAEDER_BUILD_BENCH=ON
cmake --build build -j "$jobs"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir build --output-on-failure -j "$jobs" | tee "$log"
passed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")

echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
scripts/configure.sh build-asan -DTETRAEDER_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" | tee "$log"
passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")))

if [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzz"
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
  passed=$((passed + $(find fuzz -maxdepth 1 -name '*_fuzzer.cpp' | wc -l)))
fi

# Both test runs and every fuzz target, counted together.
echo "Summary: $passed passed, 0 failed"
