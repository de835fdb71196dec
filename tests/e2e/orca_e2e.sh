#!/usr/bin/env bash
# End-to-end test with the screen reader itself: Debian's Orca on a private
# accessibility bus and its own Xvfb server (as accessibility_e2e.sh sets
# them up), its speech going only to its debug log (no speech server is
# started: SPEECHD_CMD names one that refuses), and the real program on it.
# Types 10 and presses "Berechne" twice: Orca must speak the results, once
# for each; then "abc" brings up the error dialog, which Orca reads, and no
# announcement comes with it. Prints what Orca spoke. Debian 12's Orca 43
# hears Qt 6.4's notification, Debian 13's Orca 48 Qt 6.8's announcement
# (app/qt/result_announcement.h).
#
#   orca_e2e.sh PROGRAM
#
# Orca refuses to start while another Orca of the same user runs anywhere
# on the machine; the test waits for it, and starts again when both began at once. Exit code 77 (skipped)
# when a tool is missing. Stops only the processes it started, by their
# process ids; the D-Bus session ends with the script.
set -uo pipefail
lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=scripts/lib/x11.sh
source "$lib/x11.sh"
# shellcheck source=scripts/lib/x11_windows.sh
source "$lib/x11_windows.sh"
# shellcheck source=scripts/lib/accessibility_bus.sh
source "$lib/accessibility_bus.sh"

program=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

require_tools Xvfb xdotool xprop dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher orca
require_python_module pyatspi python3-pyatspi

# Everything below runs in a D-Bus session of its own.
if [ -z "${TETRAEDER_A11Y_SESSION:-}" ]; then
  TETRAEDER_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

start_session
fail_logs=("$work/app.err" "$work/orca.log")
start_x_server
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

start_accessibility_bus ScreenReaderEnabled

# Orca's files are the test's own, as its settings and runtime folder are
# (start_accessibility_bus); it ends without its shutdown steps, which have
# nothing to keep and may hang. Its debug log goes to a terminal (script),
# so that each line is written when Orca writes it (Python buffers a file
# that is no terminal) and copied to orca.log.
mkdir -p "$work/home"
# What Orca has spoken, one line each.
spoken() { sed -n "s/^.*SPEECH OUTPUT: '\([^']*\)'.*$/\1/p" "$work/orca.log" 2>/dev/null; }
# Orca starts no second Orca of the same user anywhere on the machine (it
# asks pgrep), so a test run beside this one (another build's, another
# root's) that has its Orca running is waited for; should both start at
# the same moment, the one that finds the other ends at once and is
# started again.
other_orcas() { pgrep -u "$(id -u)" -x orca | grep -vx "${orca_pid:-0}"; }
# shellcheck disable=SC2317 # called by wait_for
no_other_orca() { ! other_orcas >/dev/null; }
# shellcheck disable=SC2317 # called by wait_for
spoke_or_ended() {
  [ -n "$(spoken)" ] || ! kill -0 "$terminal_pid" 2>/dev/null
}
orca_pid=""
for attempt in 1 2 3 4 5; do
  wait_for $((5 * guard)) no_other_orca ||
    fail "another Orca of this user (process $(other_orcas | tr '\n' ' ')) ran for five minutes"
  : >"$work/orca.log"
  HOME=$work/home XDG_DATA_HOME=$work/home/.local/share SPEECHD_CMD=/bin/false \
    script --quiet --flush --return --command "exec orca --debug-file=/dev/stdout" "$work/orca.log" \
    </dev/null >/dev/null 2>&1 &
  terminal_pid=$!
  stop_at_exit terminal_pid
  # Orca speaks once it has started and listens, past its look for others.
  wait_for $guard spoke_or_ended || fail "Orca did not start"
  if [ -n "$(spoken)" ]; then
    orca_pid=$(pgrep -P "$terminal_pid" -x orca) || fail "Orca spoke and ended"
    break
  fi
  wait "$terminal_pid" 2>/dev/null || true
  grep -q "Another screen reader process is already running" "$work/orca.log" ||
    fail "Orca ended at its start"
  echo "attempt $attempt: another Orca started at the same moment; waiting for it"
  # Not again at the same moment as the other.
  sleep $((RANDOM % 4))
done
[ -n "$orca_pid" ] || fail "Orca did not start in five attempts beside another Orca"
# At the end Orca is killed, and the terminal, which ends with it once it
# has collected it, waited for: no Orca of the test's outlives it.
# shellcheck disable=SC2317 # called at the end
stop_orca() {
  kill -KILL "$orca_pid" 2>/dev/null || true
  wait "$terminal_pid" 2>/dev/null || true
  terminal_pid=""
}
at_exit stop_orca

# shellcheck disable=SC2317 # called by wait_for
speaks_ok_button() { spoken | grep -q '^OK '; }
announcement="Volumen: 117.85; Seitenfläche: 43.30; Oberfläche: 173.21"
announced() { spoken | grep -cF "$announcement"; }
# shellcheck disable=SC2317 # called by wait_for
announced_times() { [ "$(announced)" -ge "$1" ]; }
# "." as decimal separator and no thousands separator.
LC_ALL=C.UTF-8 "$program" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
stop_at_exit app_pid

wait_for_main_window
wait_for $guard has_focus "$wid" || fail "the window has no keyboard focus"
berechne() { xdotool mousemove --window "$wid" 368 141 click 1; }
read_bus() { "$python" "$here/read_accessibility.py" tetraeder "$@" >/dev/null; }
field="Eingabe der Kantenlänge"

# Orca sees each key before the program does: the click waits until the
# field holds what was typed.
xdotool type --delay 60 "10"
read_bus wait-field "$field" 10 || fail "the input field does not hold 10"
berechne
wait_for $guard announced_times 1 || fail "Orca did not speak the results"
berechne
wait_for $guard announced_times 2 || fail "Orca did not speak the results of the second \"Berechne\""

xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 60 "abc"
read_bus wait-field "$field" abc || fail "the input field does not hold abc"
berechne
# Orca speaks in the order of the events: once it has read the dialog's
# focused OK button ("OK push button", "OK button"), all that came before
# has been spoken.
wait_for $guard speaks_ok_button || { spoken; fail "Orca did not read the error dialog's OK button"; }
echo "--- what Orca spoke:"
spoken
[ "$(announced)" -eq 2 ] || fail "Orca spoke the results $(announced) times, expected 2"

xdotool key Escape
expect_exit_0 Escape
echo "PASS: Orca spoke the results once for each \"Berechne\", and the error dialog"
