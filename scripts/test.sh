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
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
scripts/configure.sh build-asan -DTETRAEDER_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzz"
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi
