#!/usr/bin/env bash
# End-to-end test of the clipboard's hand-over: on its own Xvfb server with
# a stand-in clipboard manager (fake_clipboard_manager.py), the real program
# shows the error dialog for "abc", Ctrl+C copies the dialog's text, Cancel
# ends the program with exit code 0, and the text is still on the clipboard,
# now served by the manager, which got it from the program before it ended.
#
#   clipboard_handover_e2e.sh PROGRAM [silent]
#
# With "silent" the manager owns its selection but never answers: the
# program must still end after Cancel, with exit code 0.
#
# Exit code 77 (skipped) when Xvfb, xdotool, xclip, xprop, xwininfo or
# Python's Xlib is missing. Stops only the processes it started, by their
# process ids.
set -uo pipefail
lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=scripts/lib/x11.sh
source "$lib/x11.sh"
# shellcheck source=scripts/lib/x11_windows.sh
source "$lib/x11_windows.sh"

program=$1
mode=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

require_tools Xvfb xdotool xclip xprop xwininfo
require_python_module Xlib python3-xlib

start_session
fail_logs=("$work/app.err" "$work/manager.out" "$work/manager.err")
start_x_server

manager_options=()
[ "$mode" = silent ] && manager_options=(--silent)
"$python" "$here/fake_clipboard_manager.py" "${manager_options[@]}" >"$work/manager.out" 2>"$work/manager.err" &
# shellcheck disable=SC2034 # stopped at the end by name
manager_pid=$!
stop_at_exit manager_pid
wait_for $guard grep -qx ready "$work/manager.out" || fail "the clipboard manager did not start"

LC_ALL=C.UTF-8 "$program" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
stop_at_exit app_pid

wait_for_main_window
wait_for $guard has_focus "$wid" || fail "the window has no keyboard focus"

# "abc" replaces the selected "0"; "Berechne" brings up the error dialog.
xdotool type --delay 60 "abc"
xdotool mousemove --window "$wid" 368 141 click 1
wait_for_error_dialog "abc and a click on Berechne"
wait_for $guard has_focus "$did" || fail "the dialog has no keyboard focus"

expected=$'"abc" is an invalid float.\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.'
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
xdotool key ctrl+c
wait_for $guard clipboard_is "$expected" || fail "Ctrl+C did not put the dialog's text on the clipboard"
grep -q saved "$work/manager.out" && fail "the manager saved something before Cancel"

# Tab from OK to Cancel, Space presses it: the program ends with exit code 0.
xdotool key Tab space
expect_exit_0 Cancel
if [ "$mode" = silent ]; then
  echo "PASS: exit code 0 although the clipboard manager never answered"
  exit 0
fi

# The manager got the text from the program before it ended, and serves it.
grep -qx "saved ${#expected} bytes" "$work/manager.out" || fail "the manager saved nothing"
clipboard_is "$expected" || fail "after Cancel the clipboard holds '$(xclip -o -selection clipboard 2>&1)'"
echo "PASS: exit code 0, $(grep saved "$work/manager.out"), the clipboard still holds the dialog's text"
