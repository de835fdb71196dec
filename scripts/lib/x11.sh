# shellcheck shell=bash
# A script's own X server and the steps around it, sourced by the
# end-to-end tests and the start-up benchmarks: the check for the tools, a
# temporary folder and a private X server, waits that are hang guards, stopping
# only what the script started (at its exit, the last started first), and
# failing with the logs that tell why.
#
# A sourcing script calls start_session, then start_x_server; it adds the files
# worth showing on a failure to `fail_logs`, and each process it starts to
# the exit steps with stop_at_exit.

# skip MESSAGE: exit code 77, which CTest counts as skipped (the tests set
# SKIP_RETURN_CODE 77); scripts/test.sh, which installs every tool, fails
# on any skipped test.
skip() {
  echo "SKIP: $*"
  exit 77
}

# require_tools TOOL...: skipped when one of them is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install_deps.sh test installs it)"
  done
}

# require_python_module MODULE PACKAGE: skipped when /usr/bin/python3
# cannot import MODULE, which the Debian package PACKAGE holds.
require_python_module() {
  /usr/bin/python3 -c "import $1" 2>/dev/null ||
    skip "$2 is not installed (scripts/install_deps.sh test installs it)"
}

# wait_for SECONDS COMMAND...: waits up to SECONDS for COMMAND to succeed.
# Every wait is a hang guard of a minute, for something that must happen: a
# busy machine is slow, never that slow.
guard=60
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# stop PID: ends a process the script started, if it still runs.
stop() {
  if [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
  return 0
}

# at_exit COMMAND...: runs COMMAND when the script ends, after every exit
# step added later; start_session sets this up.
exit_steps=()
at_exit() {
  exit_steps+=("$(printf '%q ' "$@")")
}
run_exit_steps() {
  local i
  for ((i = ${#exit_steps[@]} - 1; i >= 0; i--)); do
    eval "${exit_steps[i]}" || true
  done
}

# stop_at_exit NAME: at the end, stops the process whose id the variable
# NAME holds then (empty once the script has waited for it itself).
stop_at_exit() {
  at_exit stop_named "$1"
}
stop_named() { stop "${!1}"; }

# start_session: the script's temporary folder, `work`, removed at the end
# after every other exit step.
start_session() {
  work=$(mktemp -d)
  trap run_exit_steps EXIT
  at_exit rm -rf "$work"
}

# fail MESSAGE: the message, then the end of each log in fail_logs (of
# each *.log in a folder named there), exit 1.
fail_logs=()
fail() {
  echo "FAIL: $*"
  local entry f
  for entry in "${fail_logs[@]}"; do
    if [ -d "$entry" ]; then set -- "$entry"/*.log; else set -- "$entry"; fi
    for f in "$@"; do
      [ -s "$f" ] && { echo "--- $f"; tail -n 200 "$f"; }
    done
  done
  exit 1
}

# start_x_server [SIZE] [--window-manager]: a private X server with one
# screen of SIZE (default 1280x1024) that answers only this script, with
# Openbox on it when asked (scripts/lib/session.py x-server, the one way the
# tests and benchmarks start an X server); sets DISPLAY and x_server_pid,
# and stops it at the end.
x11_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck disable=SC2120 # the size and --window-manager are optional
start_x_server() {
  local size=1280x1024
  if [[ ${1:-} =~ ^[0-9]+x[0-9]+$ ]]; then
    size=$1
    shift
  fi
  /usr/bin/python3 "$x11_lib/session.py" x-server --size "$size" --log-dir "$work/x-server" "$@" \
    >"$work/display" 2>"$work/x-server.log" &
  x_server_pid=$!
  stop_at_exit x_server_pid
  fail_logs+=("$work/x-server.log" "$work/x-server")
  # shellcheck disable=SC2317 # called by wait_for
  x_server_named() { grep -q '^:[0-9][0-9]*$' "$work/display" || ! kill -0 "$x_server_pid" 2>/dev/null; }
  wait_for $guard x_server_named || fail "the X server did not start"
  grep -q '^:[0-9][0-9]*$' "$work/display" || fail "the X server did not start"
  DISPLAY=$(head -n1 "$work/display")
  export DISPLAY
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
  echo "X server on $DISPLAY"
}

# expect_exit CODE WHAT: the program of app_pid must end by itself after
# WHAT, with exit code CODE.
expect_exit() {
  local end=$((SECONDS + guard))
  while kill -0 "$app_pid" 2>/dev/null; do
    [ $SECONDS -ge $end ] && fail "the program did not end after $2"
    sleep 0.1
  done
  wait "$app_pid"
  local rc=$?
  app_pid=""
  [ "$rc" -eq "$1" ] || fail "exit code $rc after $2, expected $1"
}

# expect_exit_0 WHAT: the same with exit code 0.
expect_exit_0() { expect_exit 0 "$1"; }
