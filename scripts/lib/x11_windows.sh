# Finding and reading the program's windows on the X server, and reading
# what it puts on the clipboard, as the end-to-end tests do it for both
# programs (the Linux one and the Windows one under Wine). Sourced after
# scripts/lib/x11.sh (uses wait_for, guard and fail); needs xdotool, xprop,
# xwininfo and, for the clipboard, xclip.
# shellcheck shell=bash
# shellcheck disable=SC2154 # guard comes from x11.sh

# title_of ID: the window's title as the window manager reads it.
title_of() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"//; s/"$//p'; }

# windows_titled TITLE: the visible windows titled exactly TITLE (xdotool
# matches names without regard to case, so the title is checked again).
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [ "$(title_of "$id")" = "$1" ] && echo "$id"
  done
}

main_window() { windows_titled Tetraeder | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# wait_for_main_window: waits for the main window; sets wid.
wait_for_main_window() {
  wait_for "$guard" has_main_window || fail "the main window did not appear"
  wid=$(main_window)
  echo "main window $wid"
}

# window_geometry ID: "X Y WIDTH HEIGHT", the window's place on the screen
# and its size.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# icon_sizes ID: the sizes of the icons the window hands the window
# manager, as "Icon (W x H)" one after the other.
icon_sizes() { xprop -id "$1" -len 4000000 _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -d '\n'; }

# error_dialog [TITLE]: the error dialog, a window other than the main
# window wid, titled with the program file's name (TITLE, by default
# tetraeder). (A window of a few pixels with that title is the hidden
# application window Wine maps for a Windows program, not the dialog.)
error_dialog() {
  local id width
  for id in $(windows_titled "${1:-tetraeder}"); do
    width=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $NF}')
    [ "$id" != "${wid:-}" ] && [ "${width:-0}" -gt 50 ] && { echo "$id"; return 0; }
  done
  return 1
}

# wait_for_error_dialog WHAT [TITLE]: waits for the error dialog after
# WHAT; sets did.
wait_for_error_dialog() {
  wait_for "$guard" error_dialog "${2:-tetraeder}" >/dev/null || fail "no error dialog after $1"
  # shellcheck disable=SC2034 # for the sourcing script
  did=$(error_dialog "${2:-tetraeder}")
}

# xclip waits for the clipboard's owner without end; an owner that does not
# answer (a busy Wine) must not hang the test, so each read has a guard of
# its own and the caller's wait tries again.
clipboard() { timeout 10 xclip -o -selection clipboard 2>/dev/null; }
clipboard_filled() { [ -n "$(clipboard)" ]; }
# copy_with COMMAND...: empties the clipboard, runs COMMAND (the keys that
# copy), waits for the copy and prints it.
copy_with() {
  : | xclip -selection clipboard
  "$@"
  wait_for "$guard" clipboard_filled || fail "nothing reached the clipboard after: $*"
  clipboard
}
