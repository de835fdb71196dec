#!/usr/bin/env bash
# Builds and runs every test: the suite of the default build (build/), the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), the Windows program and its tests cross-built with
# MinGW-w64 and run under Wine (build-windows/, scripts/build-windows.sh),
# then each fuzz target for FUZZ_SECONDS (default 60).
# The last line gives the totals: the tests CTest counted as passed and
# failed in the three builds, plus one per fuzz run.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
scripts/install-deps.sh test || exit 1

passed=0
failed=0
skipped=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# suite PRESET TITLE [BUILD COMMAND...]: configures and builds one preset
# (or runs the build command given), tests it, and adds what CTest reports
# to the totals. A build that fails ends the script.
suite() {
  local preset=$1
  echo "== $2"
  shift 2
  if [ $# -gt 0 ]; then
    "$@" || { echo "test.sh: building $preset failed" >&2; exit 1; }
  else
    cmake --preset "$preset" >/dev/null || { echo "test.sh: configuring $preset failed" >&2; exit 1; }
    cmake --build --preset "$preset" -j "$jobs" || { echo "test.sh: building $preset failed" >&2; exit 1; }
  fi
  ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"
  # "97% tests passed, 3 tests failed out of 399"
  local totals
  totals=$(sed -n 's/.* tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$log" | tail -1)
  if [ -z "$totals" ]; then
    echo "test.sh: CTest gave no totals for $preset" >&2
    failed=$((failed + 1))
    return
  fi
  local bad total notrun
  read -r bad total <<<"$totals"
  # Tests that did not run (skipped) are listed after their heading.
  notrun=$(sed -n '/^The following tests did not run:/,/^$/p' "$log" | grep -c ' - ' || true)
  passed=$((passed + total - bad - notrun))
  failed=$((failed + bad))
  skipped=$((skipped + notrun))
}

suite default "build and test"
suite asan "build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
suite windows "cross-build for Windows, test under Wine" scripts/build-windows.sh

echo "== fuzz"
scripts/fuzz.sh "${FUZZ_SECONDS:-60}" 2>&1 | tee "$log"
# "fuzz.sh: 2 clean, 0 failed"
fuzz=$(sed -n 's/^fuzz\.sh: \([0-9]*\) clean, \([0-9]*\) failed$/\1 \2/p' "$log" | tail -1)
if [ -n "$fuzz" ]; then
  read -r clean dirty <<<"$fuzz"
  passed=$((passed + clean))
  failed=$((failed + dirty))
else
  echo "test.sh: the fuzz runs did not finish" >&2
  failed=$((failed + 1))
fi

summary="Summary: $passed passed, $failed failed"
[ "$skipped" -gt 0 ] && summary+=", $skipped skipped"
echo "$summary"
[ "$failed" -eq 0 ]
