#!/usr/bin/env bash
# bench_startup_web.sh [RUNS] [WARMUP] [SESSIONS]: the page for web browsers
# against its floor (bench/web_floor/: the same window and the compute action
# in plain JavaScript), side by side in each browser engine of ENGINES
# (default "chromium webkit firefox": headless Chromium, WebKitGTK's
# MiniBrowser and Firefox ESR, the last two on a private X server): the time from
# navigation to the first computed result (bench/web_startup.py), RUNS
# visits of each (default 21) after WARMUP (default 2), interleaved, the
# order swapped every round, once as repeat visits (cache and service
# worker on) and, in Chromium, once as first visits (both off); all of it in
# SESSIONS browsers of each engine one after the other (default 3). Prints
# the medians and the ratios page/floor per engine (target 1.25 for the
# repeat visit), and the size of
# the page's files compressed as a web server sends them (gzip -9; budget
# 150 KB). Raw figures: build-web/bench_startup_web.csv.
#
# Builds the page with the preset "web" (build-web/). Starts and stops only
# its own servers on 127.0.0.1, its own browsers and X server. Held to two
# cores as CI's machines: taskset -c 0,1 scripts/bench_startup_web.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=${1:-21}
warmup=${2:-2}
sessions=${3:-3}
read -r -a engines <<<"${ENGINES:-chromium webkit firefox}"

scripts/install_deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web -j "${BENCH_BUILD_JOBS:-2}" --target tetraeder_web

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "engines: $(/usr/bin/chromium --version 2>/dev/null); WebKitGTK $(dpkg-query -W -f='${Version}' libwebkit2gtk-4.1-0 2>/dev/null); $(/usr/bin/firefox-esr --version 2>/dev/null)"
echo "runs: $runs of each after $warmup warm-up visits, interleaved, in each of $sessions browsers (medians over all; the fastest visit beside)"
/usr/bin/python3 bench/web_startup.py build-web/web bench/web_floor build-web/bench_startup_web.csv \
  "$runs" "$warmup" "$sessions" "${engines[@]}"
echo "target: the repeat visit's ratio at most 1.25 in each engine"

total=0
for file in build-web/web/*; do
  total=$((total + $(gzip -9 -c "$file" | wc -c)))
done
echo "the page's files, each compressed with gzip -9: $total bytes ($(awk -v t="$total" 'BEGIN { printf "%.1f", t / 1024 }') KiB; budget 150 KB = 150000 bytes: $([ "$total" -le 150000 ] && echo met || echo MISSED))"
