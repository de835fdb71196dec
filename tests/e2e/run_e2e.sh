#!/usr/bin/env bash
# End-to-end test of the real program: its own Xvfb server, the program on
# it, and xdotool typing and clicking like a person. Reads the result fields
# through the clipboard (xclip), checks the error dialog, answers it with
# Escape and expects exit code 0.
#
#   run_e2e.sh PROGRAM [SCREENSHOT.png]
#
# Exit code 77 (skipped) when Xvfb, xdotool, xclip, xprop or xwininfo is
# missing. Stops only the processes it started, by their process ids.
set -uo pipefail
lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=scripts/lib/x11.sh
source "$lib/x11.sh"
# shellcheck source=scripts/lib/x11_windows.sh
source "$lib/x11_windows.sh"

program=$1
screenshot=${2:-}

require_tools Xvfb xdotool xclip xprop xwininfo

start_session
fail_logs=("$work/app.err")
start_x_server

# "." as decimal separator and no thousands separator.
LC_ALL=C.UTF-8 "$program" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
stop_at_exit app_pid

wait_for_main_window

# Title, place and size of the client area, the names the taskbar uses.
title=$(title_of "$wid")
[ "$title" = "Tetraeder" ] || fail "window title is '$title'"
read -r x y w h < <(window_geometry "$wid")
[ "$x,$y,$w,$h" = "567,309,433,251" ] || fail "window at $x,$y size ${w}x$h"
wm_class=$(xprop -id "$wid" WM_CLASS)
[[ "$wm_class" == *'"tetraeder", "tetraeder"'* ]] || fail "WM_CLASS is $wm_class"
icon_name=$(xprop -id "$wid" _NET_WM_ICON_NAME)
[[ "$icon_name" == *'"tetraeder"' ]] || fail "icon name is $icon_name"
# The window manager gets the paw icon in all six sizes.
all_icon_sizes='Icon (256 x 256)Icon (128 x 128)Icon (64 x 64)Icon (48 x 48)Icon (32 x 32)Icon (16 x 16)'
has_all_icon_sizes() { [ "$(icon_sizes "$wid")" = "$all_icon_sizes" ]; }
wait_for $guard has_all_icon_sizes || fail "_NET_WM_ICON holds $(icon_sizes "$wid")"

# The window takes the keyboard focus by itself (no window manager here).
wait_for $guard has_focus "$wid" || fail "the window has no keyboard focus"

# The X server hands the program every key and click in the order they were
# sent, so nothing here waits between them; only what comes back (the
# clipboard, a window) is waited for.
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
# A click into a field selects its whole text on release; Ctrl+C copies it.
read_field() { copy_with eval "click $1 $2; xdotool key ctrl+c"; }
berechne() { click 368 141; }

# The "0" in the input field is selected at start: typing replaces it.
xdotool type --delay 60 "10"
berechne
vol=$(read_field 248 129)
seitenf=$(read_field 248 169)
oberf=$(read_field 248 209)
eingabe=$(read_field 348 80)
echo "edge $eingabe: V=$vol S=$seitenf O=$oberf"
[ "$vol" = "117.85" ] || fail "volume shows '$vol'"
[ "$seitenf" = "43.30" ] || fail "face area shows '$seitenf'"
[ "$oberf" = "173.21" ] || fail "surface area shows '$oberf'"
[ "$eingabe" = "10" ] || fail "input changed to '$eingabe'"

if [ -n "$screenshot" ] && command -v import >/dev/null; then
  import -window root -crop 520x320+540+280 "$screenshot" && echo "screenshot: $screenshot"
fi

# Not a number: the error dialog, titled with the program file's name.
xdotool type --delay 60 "abc"
berechne
wait_for_error_dialog "abc and a click on Berechne"
dialog_title=$(title_of "$did")
[ "$dialog_title" = "tetraeder" ] || fail "dialog title is '$dialog_title'"
wait_for $guard has_focus "$did" || fail "the dialog has no keyboard focus"
if [ -n "$screenshot" ] && command -v import >/dev/null; then
  import -window root "${screenshot%.png}-dialog.png" && echo "screenshot: ${screenshot%.png}-dialog.png"
fi
dialog_text=$(copy_with xdotool key ctrl+c | tr -d '\r')
expected_text=$'"abc" is an invalid float.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.'
[ "$dialog_text" = "$expected_text" ] || fail "dialog text is '$dialog_text'"
echo "dialog $did: $(head -n1 <<<"$dialog_text")"

# Escape answers Cancel: the program ends at once with exit code 0.
xdotool key Escape
expect_exit_0 Escape
echo "PASS: exit code 0"
