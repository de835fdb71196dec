# What every end-to-end script on its own X server needs, sourced by them:
# the check for the tools, a private Xvfb, waits that are hang guards,
# stopping only what the script started, and failing with the logs that
# tell why. A sourcing script sets `work` (its temporary folder) before it
# starts Xvfb and adds the files worth showing on a failure to `fail_logs`.

# require_tools TOOL...: exit code 77 (skipped) when one of them is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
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
    kill "$1"
    wait "$1" 2>/dev/null
  fi
  return 0
}

# fail MESSAGE: the message, then the end of each log in fail_logs, exit 1.
fail_logs=()
fail() {
  echo "FAIL: $*"
  local f
  for f in "${fail_logs[@]}"; do
    [ -s "$f" ] && { echo "--- $f"; tail -n 200 "$f"; }
  done
  exit 1
}

# start_xvfb: a private Xvfb of 1280 x 1024 on a display number it chooses
# itself (written to fd 3); sets DISPLAY and xvfb_pid.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  fail_logs+=("$work/xvfb.log")
  wait_for $guard test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  echo "Xvfb on $DISPLAY (pid $xvfb_pid)"
}

# expect_exit_0 WHAT: the program of app_pid must end by itself after WHAT,
# with exit code 0.
expect_exit_0() {
  local end=$((SECONDS + guard))
  while kill -0 "$app_pid" 2>/dev/null; do
    [ $SECONDS -ge $end ] && fail "the program did not end after $1"
    sleep 0.1
  done
  wait "$app_pid"
  local rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "exit code $rc after $1"
}
