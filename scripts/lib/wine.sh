#!/usr/bin/env bash
# Wine as the build, the tests and the benchmarks run it: the one place
# that says what Wine is told, the Wine prefix the Windows programs run in,
# and the Wine server that serves it. Sourced by the Wine end-to-end tests
# and the Windows start-up benchmark; run as a command (cmake/Wine.cmake
# does):
#   wine.sh prefix              makes the prefix WINEPREFIX names
#   wine.sh run PROGRAM [ARG]   runs a Windows program under Wine
#
# Wine's debug channels stay quiet, and a new prefix neither asks for nor
# installs Mono or Gecko, unless the caller's environment says otherwise.
# WINE names the Wine program (default: wine).
wine=${WINE:-wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# make_wine_prefix: makes the prefix WINEPREFIX names, unless a finished
# one is there. wineboot returns before the Wine server has written the new
# prefix to disk; "wineserver -w" waits until it has. The stamp, written
# last, marks a finished prefix, so a prefix cut short is made again.
wine_prefix_stamp=.tetraeder-ready
make_wine_prefix() {
  [ -n "${WINEPREFIX:-}" ] || { echo "make_wine_prefix: WINEPREFIX is not set" >&2; return 1; }
  [ -e "$WINEPREFIX/$wine_prefix_stamp" ] && return 0
  echo "Making the Wine prefix $WINEPREFIX"
  local out
  out=$("$wine" wineboot -i 2>&1) || { echo "$out" >&2; echo "wineboot -i failed" >&2; return 1; }
  wineserver -w || return 1
  touch "$WINEPREFIX/$wine_prefix_stamp"
}

# wait_for_wine_server SECONDS: waits (a hang guard of SECONDS) until the prefix's Wine server has ended, that is until no Wine program
# runs in the prefix any more. Wine's desktop process belongs to the
# display of the program that started it, so a program meant for another
# display waits for this first.
wait_for_wine_server() { timeout "$1" wineserver -w; }

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  case "${1:-}" in
    prefix) make_wine_prefix ;;
    run)
      shift
      exec "$wine" "$@"
      ;;
    *)
      echo "usage: $0 prefix | run PROGRAM [ARG...]" >&2
      exit 2
      ;;
  esac
fi
