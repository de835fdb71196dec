# The interleaved start-up rounds of the calculator and its floor, and their
# report; sourced by scripts/bench_startup.sh and
# scripts/bench_startup_windows.sh with their arguments [RUNS] [WARMUP]:
# RUNS measured starts of each (default 15) after WARMUP unmeasured ones
# (default 2), the memory read SETTLE_MS after mapping (default 500). The
# sourcing script may set ratio_target, the most each ratio program/floor
# may be (default 1.10), before it sources this. Before run_rounds, it
# defines start_probe PROGRAM (runs the
# start-up probe on one start of PROGRAM and prints its line) and sets app,
# floor, csv and work (a temporary folder, scripts/lib/x11.sh).
# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables above come from the sourcing script

ratio_target=${ratio_target:-1.10}
runs=${1:-15}
warmup=${2:-2}
# shellcheck disable=SC2034 # for the sourcing script's start_probe
settle_ms=${SETTLE_MS:-500}

programs=(tetraeder floor)
path_of() { if [ "$1" = floor ]; then echo "$floor"; else echo "$app"; fi; }

measure() {  # measure NAME PROGRAM -> appends "NAME,map_ms,rss_kib,size" to the CSV
  local line map rss size
  line=$(start_probe "$2" 2>>"$work/programs.log") || {
    echo "measuring $1 failed:" >&2
    tail -20 "$work/programs.log" >&2
    exit 1
  }
  map=$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  rss=$(sed -n 's/.*rss_kib=\([0-9]*\).*/\1/p' <<<"$line")
  size=$(sed -n 's/.*size=\([0-9x]*\).*/\1/p' <<<"$line")
  echo "$1,$map,$rss,$size" >>"$csv"
}

# WARMUP unmeasured starts of each, then RUNS of each, the order swapped
# every round.
run_rounds() {
  local i p order
  : >"$csv"
  for ((i = 0; i < warmup; i++)); do
    for p in "${programs[@]}"; do measure "warmup-$p" "$(path_of "$p")"; done
  done
  for ((i = 0; i < runs; i++)); do
    order=("${programs[@]}")
    if ((i % 2)); then order=("${programs[1]}" "${programs[0]}"); fi
    for p in "${order[@]}"; do measure "$p" "$(path_of "$p")"; done
  done
}

minimum() {  # minimum NAME COLUMN
  awk -F, -v n="$1" -v c="$2" '$1 == n { print $c }' "$csv" | sort -n | head -1
}

median() {  # median NAME COLUMN
  awk -F, -v n="$1" -v c="$2" '$1 == n { print $c }' "$csv" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# report MACHINE RUNS NOTE: the three header lines, then medians, fastest
# runs and the ratios program/floor against ratio_target.
report() {
  local p t tmin r size tr rr trmin
  echo
  echo "machine: $1"
  echo "runs: $2"
  echo "$3"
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
  trmin=$(awk -v a="$(minimum tetraeder 2)" -v f="$(minimum floor 2)" 'BEGIN { printf "%.3f", a / f }')
  printf '%-12s %24s %18s\n' "ratio" "$tr $(verdict "$tr") (fastest $trmin)" "$rr $(verdict "$rr")"
  echo "targets: time and memory each at most $ratio_target x the floor"
  echo "raw figures: $csv"
}
verdict() { awk -v x="$1" -v t="$ratio_target" 'BEGIN { print (x <= t ? "met" : "MISSED") }'; }
