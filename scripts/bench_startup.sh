#!/usr/bin/env bash
# bench_startup.sh [RUNS] [WARMUP]: start-up time and memory of the
# calculator against the floor (a bare Qt window built from the same form,
# bench/floor_window.cpp), on a private Xvfb display.
#
# After WARMUP (default 2) unmeasured starts of each, the two programs are
# started RUNS times each (default 15), interleaved, the order swapped every
# round. Each start is timed from exec to the X server's MapNotify of its
# window (bench/startup_probe.cpp), and its VmRSS is read 500 ms after the
# window is mapped, once the first paint is done. Prints the medians and
# the ratios calculator/floor; the targets are 1.10 for both.
#
# Builds with the preset "bench" (Release, build-bench/). Starts and stops
# only its own Xvfb and the programs it measures, each by its PID. Raw
# figures are written to build-bench/bench_startup.csv.
set -euo pipefail
runs=${1:-15}
warmup=${2:-2}
settle_ms=${SETTLE_MS:-500}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build-bench

scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${BENCH_BUILD_JOBS:-2}" --target tetraeder tetraeder_floor startup_probe
floor=$build/bench/tetraeder_floor
probe=$build/bench/startup_probe
app=$build/app/tetraeder

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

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

mkdir -m 700 "$tmp/runtime"
run_env=(env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" NO_AT_BRIDGE=1)

measure() {  # measure NAME PROGRAM -> appends "NAME map_ms rss_kib" to the CSV
  local line map rss size
  line=$("${run_env[@]}" "$probe" --settle-ms "$settle_ms" -- "$2" 2>>"$tmp/programs.log") || {
    echo "measuring $1 failed:" >&2
    tail -20 "$tmp/programs.log" >&2
    exit 1
  }
  map=$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  rss=$(sed -n 's/.*rss_kib=\([0-9]*\).*/\1/p' <<<"$line")
  size=$(sed -n 's/.*size=\([0-9x]*\).*/\1/p' <<<"$line")
  echo "$1,$map,$rss,$size" >>"$csv"
}

csv=$build/bench_startup.csv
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
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'); Xvfb :$display"
echo "runs: $runs of each after $warmup warm-up runs, interleaved; memory read ${settle_ms} ms after mapping"
echo "(medians; the fastest run in brackets: on a busy machine the medians of both grow and their ratio shrinks)"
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
