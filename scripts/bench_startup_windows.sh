#!/usr/bin/env bash
# bench_startup_windows.sh [RUNS] [WARMUP]: start-up time and memory of the
# Windows program tetraeder.exe under Wine against the Windows floor (a bare
# window with the same eleven controls, built by the same form code:
# bench/win32_floor), on a private Xvfb display.
#
# Both programs run in one Wine prefix of the benchmark's own
# (build-windows-bench/wineprefix), with the Wine server and Wine's service
# processes kept running for the whole run by an idle Wine process, so each
# start is a warm start of the program itself, not of Wine. After WARMUP
# (default 2) unmeasured starts of each, the two programs are started RUNS
# times each (default 15), interleaved, the order swapped every round. Each
# start is timed from exec to the X server's MapNotify of the window titled
# "Tetraeder" (bench/startup_probe.cpp; Wine's windows are X11 windows), and
# the resident memory (VmRSS) of the program's Wine process is read 500 ms
# after mapping: the program, its Windows DLLs and Wine's libraries in that
# process, as Linux counts them; the Wine server and service processes,
# shared by every Wine program, are not counted. Prints medians and the
# ratios program/floor (targets 1.10 for both).
#
# Builds the Windows programs optimised (Release, build-windows-bench/) and
# the probe with the preset "bench" (build-bench/). Starts and stops only
# its own Xvfb and the processes it started, each by its PID. Raw figures go
# to build-windows-bench/bench_startup_windows.csv.
set -euo pipefail
runs=${1:-15}
warmup=${2:-2}
settle_ms=${SETTLE_MS:-500}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build="build-windows-bench"

scripts/install-deps.sh test
cmake --preset windows -B "$build" -DCMAKE_BUILD_TYPE=Release -DTETRAEDER_BUILD_TESTS=OFF \
  -DTETRAEDER_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${BENCH_BUILD_JOBS:-2}" --target tetraeder tetraeder_floor
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${BENCH_BUILD_JOBS:-2}" --target startup_probe
probe="build-bench/bench/startup_probe"
app=$root/$build/tetraeder.exe
floor=$root/$build/tetraeder_floor.exe

export WINEPREFIX=$root/$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY
if [ ! -e "$WINEPREFIX/.tetraeder-ready" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  wine wineboot -i >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.tetraeder-ready"
fi

tmp=$(mktemp -d)
xvfb_pid=
idle_pid=
cleanup() {
  if [ -n "$idle_pid" ]; then
    exec 5>&- || true
    kill "$idle_pid" 2>/dev/null || true
    wait "$idle_pid" 2>/dev/null || true
    timeout 60 wineserver -w || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# Another Wine program in this prefix would hold Wine's desktop on its own
# display.
timeout 60 wineserver -w

# Xvfb picks a free display number itself and reports it on a pipe once it
# accepts connections.
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/displayfd" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
display=
if ! read -r -t 15 display <"$tmp/displayfd" || [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"

# The idle Wine process: Wine's command interpreter waiting on a pipe that
# stays open until the end. It starts the Wine server and Wine's services
# on this display once, before anything is measured.
mkfifo "$tmp/idle"
wine cmd.exe <"$tmp/idle" >/dev/null 2>"$tmp/idle.log" &
idle_pid=$!
exec 5>"$tmp/idle"


measure() {  # measure NAME PROGRAM -> appends "NAME,map_ms,rss_kib,size" to the CSV
  local line map rss size
  line=$("$probe" --settle-ms "$settle_ms" --timeout-ms 60000 --title Tetraeder -- wine "$2" \
    2>>"$tmp/programs.log") || {
    echo "measuring $1 failed:" >&2
    tail -20 "$tmp/programs.log" >&2
    exit 1
  }
  map=$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  rss=$(sed -n 's/.*rss_kib=\([0-9]*\).*/\1/p' <<<"$line")
  size=$(sed -n 's/.*size=\([0-9x]*\).*/\1/p' <<<"$line")
  echo "$1,$map,$rss,$size" >>"$csv"
}

csv=$build/bench_startup_windows.csv
programs=(tetraeder floor)
path_of() { if [ "$1" = floor ]; then echo "$floor"; else echo "$app"; fi; }

: >"$csv"
for ((i = 0; i < warmup; i++)); do
  for p in "${programs[@]}"; do measure "warmup-$p" "$(path_of "$p")"; done
done
for ((i = 0; i < runs; i++)); do
  order=("${programs[@]}")
  if ((i % 2)); then order=("${programs[1]}" "${programs[0]}"); fi
  for p in "${order[@]}"; do measure "$p" "$(path_of "$p")"; done
done

minimum() {  # minimum NAME COLUMN
  awk -F, -v n="$1" -v c="$2" '$1 == n { print $c }' "$csv" | sort -n | head -1
}

median() {  # median NAME COLUMN
  awk -F, -v n="$1" -v c="$2" '$1 == n { print $c }' "$csv" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'); $(wine --version), Xvfb :$display"
echo "runs: $runs of each after $warmup warm-up runs, interleaved, Wine kept running; memory read ${settle_ms} ms after mapping"
echo "(medians; the fastest run in brackets)"
printf '%-12s %24s %18s %12s\n' program "time to window ms" "resident MiB" "window"
for p in "${programs[@]}"; do
  t=$(median "$p" 2)
  tmin=$(minimum "$p" 2)
  r=$(median "$p" 3)
  size=$(awk -F, -v n="$p" '$1 == n { print $4; exit }' "$csv")
  printf '%-12s %16.1f (%5.1f) %18.1f %12s\n' "$p" "$t" "$tmin" "$(awk -v r="$r" 'BEGIN { print r / 1024 }')" "$size"
done
tr=$(awk -v a="$(median tetraeder 2)" -v f="$(median floor 2)" 'BEGIN { printf "%.3f", a / f }')
rr=$(awk -v a="$(median tetraeder 3)" -v f="$(median floor 3)" 'BEGIN { printf "%.3f", a / f }')
verdict() { awk -v x="$1" 'BEGIN { print (x <= 1.10 ? "met" : "MISSED") }'; }
trmin=$(awk -v a="$(minimum tetraeder 2)" -v f="$(minimum floor 2)" 'BEGIN { printf "%.3f", a / f }')
printf '%-12s %24s %18s\n' "ratio" "$tr $(verdict "$tr") (fastest $trmin)" "$rr $(verdict "$rr")"
echo "targets: time and memory each at most 1.10 x the floor"
echo "raw figures: $csv"
