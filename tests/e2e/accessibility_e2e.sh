#!/usr/bin/env bash
# End-to-end test on the real accessibility bus: a private D-Bus session,
# the accessibility bus started in it through D-Bus activation
# (at-spi-bus-launcher) and switched on as a screen reader does, its own
# Xvfb server, and the real program on it. Types 10, presses "Berechne" and
# reads from the bus, as a screen reader would (pyatspi), the field named
# "Volumen" holding "117.85"; presses "Berechne" once more; then "abc" brings
# up the error dialog, which must appear as an alert with its text; Escape
# ends the program with exit code 0. Prints the tree the bus shows. A
# listener on the bus (listen_announcements.py) must have heard the results
# announced twice, once for each "Berechne" that computed, the focus kept,
# and not for the error, as KIND says the program's Qt does it:
# "announcement" (Qt 6.8 on) or "notification" (before).
#
#   accessibility_e2e.sh PROGRAM KIND
#
# Exit code 77 (skipped) when a tool is missing. Stops only the processes it
# started, by their process ids; the D-Bus session ends with the script.
set -uo pipefail
lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=scripts/lib/x11.sh
source "$lib/x11.sh"
# shellcheck source=scripts/lib/x11_windows.sh
source "$lib/x11_windows.sh"
# shellcheck source=scripts/lib/accessibility_bus.sh
source "$lib/accessibility_bus.sh"

program=$1
announcement_kind=$2
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

require_tools Xvfb xdotool xprop dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher
require_python_module pyatspi python3-pyatspi

# Everything below runs in a D-Bus session of its own.
if [ -z "${TETRAEDER_A11Y_SESSION:-}" ]; then
  TETRAEDER_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

start_session
fail_logs=("$work/app.err")
start_x_server
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

start_accessibility_bus

# A listener for what the program says after "Berechne", registered before
# the program starts (listen_announcements.py).
announcement="Volumen: 117.85; Seitenfläche: 43.30; Oberfläche: 173.21"
"$python" "$here/listen_announcements.py" tetraeder "$announcement_kind" "$announcement" 2 \
  "$work/listening" >"$work/announcements" 2>&1 &
listener_pid=$!
stop_at_exit listener_pid
fail_logs+=("$work/announcements")
wait_for $guard test -e "$work/listening" || fail "the listener did not register"

# "." as decimal separator and no thousands separator.
LC_ALL=C.UTF-8 "$program" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
stop_at_exit app_pid

wait_for_main_window
wait_for $guard has_focus "$wid" || fail "the window has no keyboard focus"
berechne() { xdotool mousemove --window "$wid" 368 141 click 1; }
read_bus() { "$python" "$here/read_accessibility.py" tetraeder "$@"; }

# The "0" in the input field is selected at start: typing replaces it.
xdotool type --delay 60 "10"
read_bus wait-field "Eingabe der Kantenlänge" 10 >/dev/null || fail "the input field does not hold 10"
berechne
echo "--- after 10 and \"Berechne\":"
read_bus wait-field Volumen 117.85 || fail "the bus shows no field \"Volumen\" holding 117.85"
# The same result once more is said once more.
berechne

# Four times Shift+Tab from "Berechne" to the input field; "abc" replaces
# its selected text; "Berechne" brings up the error dialog.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 60 "abc"
berechne
echo "--- the error dialog:"
read_bus wait-alert '"abc" is an invalid float.' || fail "the bus shows no alert with the error text"
echo "--- what the program said on the bus until its error dialog showed:"
wait "$listener_pid"
listened=$?
listener_pid=""
cat "$work/announcements"
[ "$listened" -eq 0 ] || fail "the results were not announced as $announcement_kind says"

# Escape answers Cancel: the program ends with exit code 0.
xdotool key Escape
expect_exit_0 Escape
echo "PASS: \"Volumen\" read as 117.85 and the error dialog as an alert, exit code 0"
