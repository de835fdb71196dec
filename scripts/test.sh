#!/usr/bin/env bash
# test.sh [SUITE...]: builds and runs every test, after installing every
# tool the tests need (scripts/install_deps.sh test). The suites, all of
# them unless some are named:
#   default  the suite of the default build (build/)
#   asan     the same suite built with AddressSanitizer and
#            UndefinedBehaviorSanitizer (build-asan/)
#   windows  the Windows program and its tests cross-built with MinGW-w64
#            and run under Wine (build-windows/, scripts/build_windows.sh)
#   web      the page for web browsers compiled to WebAssembly: the core's
#            and the shared layer's tests under Node.js, the page in
#            Chromium, WebKitGTK and Firefox ESR (build-web/)
#   fuzz     each fuzz target for FUZZ_SECONDS (default 60)
# The totals come from CTest's JUnit report of each build, plus one per
# fuzz run. Every tool is installed, so a test that was skipped is a
# failure here: the script names it and ends non-zero. The last line gives
# the totals: "Summary: N passed, M failed[, K skipped]".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
jobs=$(nproc)

suites=("$@")
[ $# -gt 0 ] || suites=(default asan windows web fuzz)
for s in "${suites[@]}"; do
  case "$s" in
    default | asan | windows | web | fuzz) ;;
    *)
      echo "usage: $0 [default|asan|windows|web|fuzz]..." >&2
      exit 2
      ;;
  esac
done

scripts/install_deps.sh test || exit 1

passed=0
failed=0
skipped=0
skipped_tests=()
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# count_junit PRESET FILE: adds the tests of CTest's JUnit report FILE to
# the totals. A test CTest skipped (its skip return code or skip message,
# or disabled) counts as skipped and is remembered by name; one that did
# not run for another reason (a missing program, a failed fixture) counts
# as failed, as CTest counts it.
count_junit() {
  local preset=$1 junit=$2 counts p f s name why
  if [ ! -s "$junit" ]; then
    echo "test.sh: CTest wrote no results for $preset" >&2
    failed=$((failed + 1))
    return
  fi
  counts=$(python3 - "$junit" <<'EOF'
import sys
import xml.etree.ElementTree as ET

passed = failed = 0
skipped = []
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    status = case.get("status")
    skip = case.find("skipped")
    reason = skip.get("message", "") if skip is not None else status
    if status == "run":
        passed += 1
    elif status == "disabled" or (status == "notrun" and reason.startswith("SKIP_")):
        out = case.findtext("system-out") or ""
        said = [line for line in out.splitlines() if "SKIP" in line.upper()]
        skipped.append(f"{case.get('name')}\t{said[0].strip() + ' ' if said else ''}[{reason}]")
    else:
        failed += 1
print(passed, failed, len(skipped))
print("\n".join(skipped))
EOF
  ) || {
    echo "test.sh: CTest wrote no readable results for $preset" >&2
    failed=$((failed + 1))
    return
  }
  read -r p f s <<<"$(head -n1 <<<"$counts")"
  if [ $((p + f + s)) -eq 0 ]; then
    echo "test.sh: CTest ran no tests for $preset" >&2
    failed=$((failed + 1))
    return
  fi
  echo "test.sh: $preset: $p passed, $f failed, $s skipped"
  passed=$((passed + p))
  failed=$((failed + f))
  skipped=$((skipped + s))
  while IFS=$'\t' read -r name why; do
    [ -n "$name" ] && skipped_tests+=("$preset: $name: $why")
  done < <(tail -n +2 <<<"$counts")
}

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
  ctest --preset "$preset" -j "$jobs" --output-junit "$results/$preset.xml"
  count_junit "$preset" "$results/$preset.xml"
}

fuzz() {
  echo "== fuzz"
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}" 2>&1 | tee "$results/fuzz.log"
  # "fuzz.sh: 2 clean, 0 failed"
  local runs clean dirty
  runs=$(sed -n 's/^fuzz\.sh: \([0-9]*\) clean, \([0-9]*\) failed$/\1 \2/p' "$results/fuzz.log" | tail -1)
  if [ -n "$runs" ]; then
    read -r clean dirty <<<"$runs"
    passed=$((passed + clean))
    failed=$((failed + dirty))
  else
    echo "test.sh: the fuzz runs did not finish" >&2
    failed=$((failed + 1))
  fi
}

for s in "${suites[@]}"; do
  case "$s" in
    default) suite default "build and test" ;;
    asan) suite asan "build and test under AddressSanitizer + UndefinedBehaviorSanitizer" ;;
    windows) suite windows "cross-build for Windows, test under Wine" scripts/build_windows.sh ;;
    web) suite web "build for web browsers, test under Node.js and in Chromium, WebKitGTK and Firefox" ;;
    fuzz) fuzz ;;
  esac
done

if [ "$skipped" -gt 0 ]; then
  echo "test.sh: skipped, which counts as a failure (scripts/install_deps.sh test installs every tool the tests need):"
  printf '  %s\n' "${skipped_tests[@]}"
fi
summary="Summary: $passed passed, $failed failed"
[ "$skipped" -gt 0 ] && summary+=", $skipped skipped"
echo "$summary"
[ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
