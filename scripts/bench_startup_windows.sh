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
# ratios program/floor (targets 1.05 for both).
#
# Builds the Windows programs optimised (Release, build-windows-bench/) and
# the probe with the preset "bench" (build-bench/). Starts and stops only
# its own Xvfb and the processes it started, each by its PID. Raw figures go
# to build-windows-bench/bench_startup_windows.csv.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck disable=SC2034 # read by startup_rounds.sh
ratio_target=1.05
# shellcheck source=scripts/lib/startup_rounds.sh
source "$root/scripts/lib/startup_rounds.sh" "$@"
build="build-windows-bench"

scripts/install_deps.sh windows bench
cmake --preset windows -B "$build" -DCMAKE_BUILD_TYPE=Release -DTETRAEDER_BUILD_TESTS=OFF \
  -DTETRAEDER_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${BENCH_BUILD_JOBS:-2}" --target tetraeder tetraeder_win32_floor
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${BENCH_BUILD_JOBS:-2}" --target startup_probe
probe="build-bench/bench/startup_probe"
app=$root/$build/tetraeder.exe
floor=$root/$build/tetraeder_win32_floor.exe

# shellcheck source=scripts/lib/x11.sh
source "$root/scripts/lib/x11.sh"
# shellcheck source=scripts/lib/wine.sh
source "$root/scripts/lib/wine.sh"
export WINEPREFIX=$root/$build/wineprefix
make_wine_prefix

start_session
# Another Wine program in this prefix would hold Wine's desktop on its own
# display.
wait_for_wine_server "$guard"
start_x_server

# The idle Wine process: Wine's command interpreter waiting on a pipe that
# stays open until the end. It starts the Wine server and Wine's services
# on this display once, before anything is measured. At the end the pipe
# closes, and the Wine server is waited for.
mkfifo "$work/idle"
"$wine" cmd.exe <"$work/idle" >/dev/null 2>"$work/idle.log" &
idle_pid=$!
exec 5>"$work/idle"
stop_idle_wine() {
  exec 5>&-
  stop "$idle_pid"
  wait_for_wine_server "$guard"
}
at_exit stop_idle_wine

start_probe() { "$probe" --settle-ms "$settle_ms" --timeout-ms 60000 --title Tetraeder -- "$wine" "$1"; }
csv=$build/bench_startup_windows.csv
run_rounds
report "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'); $("$wine" --version), Xvfb $DISPLAY" \
  "$runs of each after $warmup warm-up runs, interleaved, Wine kept running; memory read ${settle_ms} ms after mapping" \
  "(medians; the fastest run in brackets)"
