#!/usr/bin/env bash
# End-to-end test of the Windows program under Wine: its own Xvfb server
# with a small window manager (Openbox, private configuration), the program
# on it in the build's Wine prefix, and xdotool typing and clicking like a
# person. Results are read back through the clipboard.
#
#   run_e2e_wine.sh SCENARIO PROGRAM CLIPBOARD_TOOL [PLANTED_DLLS [STAND_INS [VERSION]]]
#
# PROGRAM is tetraeder.exe (startup_failure_probe.exe for the start_failure
# scenarios); CLIPBOARD_TOOL is clipboard_text.exe, which
# prints the Windows clipboard's text exactly as a Windows program would
# paste it (Wine gives the X11 clipboard LF where Windows holds CR LF).
# STAND_INS is the folder of the stand-in system libraries and
# taskbar_requests.exe (tests/e2e_wine/CMakeLists.txt).
# WINEPREFIX names the prefix, made once for the build and shared by every
# Wine test; the test waits until no other Wine program runs in it, so that
# Wine's desktop process starts on this test's display.
#
# Scenarios, each one start of the program:
#   calculator   English regional settings: title, client size and place,
#                "0" selected at start, 10 -> 117.85 / 43.30 / 173.21, Escape
#                and Enter in a field, Tab and Shift+Tab and the arrows on
#                the buttons through every control, Enter on "Berechne",
#                "abc" -> the error dialog (title, exact text by Ctrl+C),
#                Enter answers OK with every field as it was and the focus
#                back on "Berechne", Escape in the dialog -> exit 0
#   german       German regional settings, the program in a folder whose
#                path has spaces and letters beyond ASCII (as a user unpacks
#                the zip): 1000 -> 433.012,69; Alt+C -> exit 0
#   close_box    a click on the window manager's close box -> exit 0
#                (The system menu's Close is not tried: under a window
#                manager that draws the frame, Wine leaves the window menu
#                to it, and Alt+Space opens none.)
#   alt_f4       Alt+F4 -> exit 0
#   close_button the mouse onto "Close": the button is drawn hot (its face
#                changes) and at rest again once the mouse has left; a click
#                on it -> exit 0
#   c_on_button  a plain c while a button has the focus -> exit 0
#   planted_dlls the program copied into a Downloads folder beside a
#                uxtheme.dll, a msimg32.dll, a dwmapi.dll and a
#                uiautomationcore.dll of someone else's (the folder PLANTED_DLLS holds them:
#                tests/e2e_wine/planted_dll.cpp),
#                with Wine told to prefer such DLLs to its own, as Windows
#                would take them from the program's folder: the mouse over
#                the close button, 2 and "Berechne", "abc" and the error
#                dialog, OK, Alt+C -> exit 0, and no such DLL was loaded. (A
#                control run first loads each on purpose and finds its mark.)
#   start_failure_window_class, start_failure_main_window,
#   start_failure_control
#                the program's own start made to fail by Windows at one step
#                (startup_failure_probe.cpp): before the application is
#                initialised the message box with the diagnostic line (and
#                the line on stderr), OK -> exit 217; after it the error
#                dialog with the failure's text, OK -> exit 217, Escape
#                (Cancel) -> exit 0
#   dialog_order the error dialog of a probe's own window, answered OK by
#                the probe (dialog_order_probe.cpp): the owner is left to
#                the dialog to disable, is enabled and active again before
#                the dialog's window is destroyed, and has the focus back
#                afterwards -> exit 0
#   signed       a copy of the program and its installer for VERSION
#                (scripts/build_msi.sh) signed with a throw-away certificate
#                (openssl, scripts/sign_windows.sh), each with a time stamp
#                from a time-stamp server of the test's own on 127.0.0.1
#                (timestamp_server.py, with a throw-away time-stamping
#                certificate and its root): each signature and its time
#                stamp verify against those certificates, the signature not
#                against another certificate, the time stamp not against
#                another root, and a copy with one byte changed fails;
#                without its signature the program is the build's byte for
#                byte, and the signed copy runs: its window, Alt+F4 -> exit 0
#   field_names, system_colors, taskbar_picture, long_text_dialog
#                the program's own start with a look from inside its process
#                once the main window shows (running_window_probe.cpp): the
#                fields' names for a screen reader, the window in system
#                colours changed while it runs, the taskbar's picture of the
#                main window, the long-text error dialog's font, scroll bars
#                and buttons; the probe closes the window -> exit 0
#   long_text_dialog_large_font
#                long_text_dialog in a copy of the prefix of this test's
#                own whose desktop message font is Tahoma of -27 (a user's
#                large text): the probe finds that font in the dialog and
#                its buttons large enough for their captions in it
#   taskbar_requests
#                the program with the stand-in dwmapi.dll
#                (stand_in_dwmapi.cpp) in a Wine prefix of the test's own,
#                asked for its taskbar thumbnail and live preview by
#                taskbar_requests.exe shown, maximized, restored, minimized,
#                restored from the taskbar, resized to 700x400 and after a
#                change of the system colours; the recorded calls meet DWM's
#                documented limits and every change was followed by an
#                invalidation (check_taskbar_record.py); the requests close
#                the window -> exit 0
#   announcement the program with the stand-in uiautomationcore.dll
#                (stand_in_uiautomationcore.cpp) in a Wine prefix of the
#                test's own, German regional settings: 10 and "Berechne" ->
#                exactly one UI Automation notification, on the main
#                window's provider, released again, with the three results
#                and their labels; "abc" -> the error dialog and no further
#                notification; Alt+C -> exit 0
#
# Exit code 77 (skipped) when a tool is missing. Stops only the processes it
# started, by their process ids.
set -uo pipefail
lib=$(dirname "$0")/../../scripts/lib
# shellcheck source=scripts/lib/x11.sh
source "$lib/x11.sh"
# shellcheck source=scripts/lib/x11_windows.sh
source "$lib/x11_windows.sh"
# shellcheck source=scripts/lib/wine.sh
source "$lib/wine.sh"

scenario=$1
program=$2
clipboard_tool=$3
planted_dlls=${4:-}
stand_ins=${5:-}
version=${6:-}

require_tools Xvfb openbox xdotool xclip xprop xwininfo /usr/bin/python3 "$wine" wineserver localedef
[ -n "${WINEPREFIX:-}" ] || { echo "FAIL: WINEPREFIX is not set"; exit 1; }
[ -d "$WINEPREFIX/drive_c" ] || { echo "FAIL: no Wine prefix at $WINEPREFIX"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)

start_session
fail_logs=("$work/app.err")

# The regional settings come from LANG: Wine hands the glibc locale to the
# Windows user locale, so the locale must exist. It is compiled into a
# private folder, leaving the machine's locales alone.
case "$scenario" in
  german | announcement) lang=de_DE.UTF-8 ;;
  *) lang=en_US.UTF-8 ;;
esac
"$here/../support/compile_locales.sh" "$work/locales" "$lang" || fail "localedef could not compile $lang"

# A Wine program of another test may still be ending in the shared prefix;
# its desktop process holds that test's display until the Wine server ends.
wait_for_wine_server "$guard" || fail "the Wine server of $WINEPREFIX did not end"

# use_own_prefix: the test goes on in a copy of the build's Wine prefix, for
# a change that every other test must not see; its Wine server is ended at
# the exit.
use_own_prefix() {
  cp -a "$WINEPREFIX" "$work/prefix" || fail "could not copy the Wine prefix"
  export WINEPREFIX=$work/prefix
  # shellcheck disable=SC2317 # called at the exit
  stop_own_wine() { wineserver -k 2>/dev/null; wait_for_wine_server "$guard"; }
  at_exit stop_own_wine
}

# The stand-in system libraries go into the system folder of a prefix of
# the test's own, a copy of the build's, where the program, which loads them
# from the system folder alone, finds them; Wine is told to prefer them to
# its own. They record what the program hands them in $record.
record=$work/record.txt
stand_in_dlls=()
case "$scenario" in
  taskbar_requests) stand_in_dlls=(dwmapi) ;;
  announcement) stand_in_dlls=(uiautomationcore) ;;
esac
if [ ${#stand_in_dlls[@]} -gt 0 ]; then
  [ -d "$stand_ins" ] || fail "no folder of stand-in libraries given"
  use_own_prefix
  for dll in "${stand_in_dlls[@]}"; do
    cp "$stand_ins/$dll.dll" "$WINEPREFIX/drive_c/windows/system32/$dll.dll" ||
      fail "could not put the stand-in $dll.dll into the prefix's system folder"
  done
  overrides=$(IFS=,; echo "${stand_in_dlls[*]}")
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$overrides=n"
  export TETRAEDER_CALL_RECORD="Z:${record//\//\\}"
  : >"$record"
  fail_logs+=("$record")
  echo "stand-in ${stand_in_dlls[*]} in the system folder of the test's own prefix"
fi

start_x_server --window-manager

# A large message font, in a prefix of this test's own: the build's prefix
# keeps the usual one for every other test. Wine keeps the font in the
# user's registry as a LOGFONTW.
if [ "$scenario" = long_text_dialog_large_font ]; then
  use_own_prefix
  font=$(/usr/bin/python3 -c '
import struct
face = "Tahoma".encode("utf-16-le").ljust(64, b"\0")
# height, width, escapement, orientation, weight; italic, underline,
# strike-out, character set, output, clipping, quality, pitch and family
print(struct.pack("<5l8B", -27, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0).hex() + face.hex())')
  timeout "$guard" "$wine" reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v MessageFont \
    /t REG_BINARY /d "$font" /f >>"$work/app.out" 2>>"$work/app.err" ||
    fail "reg add could not set the message font"
  wait_for_wine_server "$guard" || fail "the Wine server did not end after reg add"
  echo "the prefix's message font: Tahoma -27"
fi

wine_env=(env -u LC_ALL -u LC_NUMERIC LANG="$lang" LOCPATH="$work/locales")
run_wine() { "${wine_env[@]}" "$wine" "$@"; }

# A German user's folder, with spaces and umlauts in its path.
if [ "$scenario" = german ]; then
  folder="$work/Eigene Dateien/Übungen für Schüler"
  mkdir -p "$folder"
  cp "$program" "$folder/"
  program=$folder/$(basename "$program")
  echo "the program in ${folder#"$work"/}"
fi

# The program in a Downloads folder beside DLLs named like system DLLs,
# which Wine is told to prefer to its own: Windows would look for them in
# the program's folder first.
if [ "$scenario" = planted_dlls ]; then
  [ -d "$planted_dlls" ] || fail "no folder of planted DLLs given"
  downloads=$work/Downloads
  control=$work/control
  mkdir -p "$downloads" "$control"
  cp "$program" "$downloads/"
  program=$downloads/$(basename "$program")
  planted=(uxtheme.dll msimg32.dll dwmapi.dll uiautomationcore.dll)
  for dll in "${planted[@]}"; do
    cp "$planted_dlls/$dll" "$downloads/"
    cp "$planted_dlls/$dll" "$control/"
  done
  wine_env+=(WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uxtheme,msimg32,dwmapi,uiautomationcore=n,b")
  # The control: each DLL loaded on purpose leaves its mark, so no mark
  # later means that it was not loaded.
  for dll in "${planted[@]}"; do
    timeout "$guard" "${wine_env[@]}" "$wine" rundll32.exe "Z:${control//\//\\}\\$dll",Mark \
      >/dev/null 2>>"$work/app.err"
    [ -e "$control/$dll.loaded" ] || fail "$dll loaded on purpose left no mark"
  done
  echo "control: ${planted[*]} loaded on purpose leave their marks"
  expect_no_marks() {  # expect_no_marks WHEN
    local marks
    marks=$(cd "$downloads" && ls -- *.loaded 2>/dev/null)
    [ -z "$marks" ] || fail "at $1 the program had loaded from its folder: $marks"
  }
fi
# A release signed as scripts/release.sh signs it, with certificates made
# for this run alone: the code-signing one, another that signed nothing, and
# a time-stamping one under a root of its own.
if [ "$scenario" = signed ]; then
  require_tools openssl osslsigncode wixl msibuild msiinfo faketime
  [ -n "$version" ] || fail "no version given for the installer"
  keys=$work/keys
  mkdir -p "$keys"
  for name in signer stranger; do
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tetraeder test $name" \
      -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature \
      -keyout "$keys/$name.key" -out "$keys/$name.pem" 2>>"$work/app.err" ||
      fail "openssl made no certificate"
  done
  printf 'throw-away\n' >"$keys/password"
  openssl pkcs12 -export -inkey "$keys/signer.key" -in "$keys/signer.pem" \
    -passout "file:$keys/password" -out "$keys/signer.p12" 2>>"$work/app.err" ||
    fail "openssl made no PKCS#12 file"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tetraeder test time-stamp root" \
    -addext basicConstraints=critical,CA:true -addext keyUsage=critical,keyCertSign,cRLSign \
    -keyout "$keys/tsa-root.key" -out "$keys/tsa-root.pem" 2>>"$work/app.err" ||
    fail "openssl made no time-stamp root"
  openssl req -newkey rsa:2048 -nodes -subj "/CN=Tetraeder test time-stamp server" \
    -keyout "$keys/tsa.key" -out "$keys/tsa.csr" 2>>"$work/app.err" ||
    fail "openssl made no time-stamp certificate request"
  printf '%s\n' extendedKeyUsage=critical,timeStamping keyUsage=critical,digitalSignature \
    basicConstraints=CA:false >"$keys/tsa.ext"
  openssl x509 -req -in "$keys/tsa.csr" -CA "$keys/tsa-root.pem" -CAkey "$keys/tsa-root.key" \
    -set_serial 2 -days 2 -extfile "$keys/tsa.ext" -out "$keys/tsa.pem" 2>>"$work/app.err" ||
    fail "openssl made no time-stamp certificate"
  cat "$keys/tsa.pem" "$keys/tsa-root.pem" >"$keys/tsa-chain.pem"

  "$here/timestamp_server.py" "$keys/tsa-chain.pem" "$keys/tsa.key" "$work/tsa.port" \
    >"$work/tsa.out" 2>>"$work/app.err" &
  # shellcheck disable=SC2034 # stopped by its name at the end
  tsa_pid=$!
  stop_at_exit tsa_pid
  fail_logs+=("$work/tsa.out")
  wait_for $guard test -s "$work/tsa.port" || fail "the time-stamp server does not listen"
  tsa_url=http://127.0.0.1:$(cat "$work/tsa.port")

  signed=$work/signed/$(basename "$program")
  msi=$work/signed/tetraeder-$version-x64.msi
  mkdir -p "$(dirname "$signed")"
  cp "$program" "$signed"
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1765800000} "$lib/../build_msi.sh" "$program" "$version" \
    "$msi" >>"$work/app.out" 2>>"$work/app.err" || fail "build_msi.sh could not build the installer"
  cp "$msi" "$work/unsigned.msi"
  # osslsigncode verify succeeds without a time stamp, and with one that
  # does not verify while the certificate is valid: the time stamp's own
  # line says whether it verified.
  verify() {  # verify CA TSA_CA FILE: osslsigncode's report in verify.out
    osslsigncode verify -CAfile "$1" -TSA-CAfile "$2" -in "$3" >"$work/verify.out" 2>&1
  }
  for file in "$signed" "$msi"; do
    what=$(basename "$file")
    TETRAEDER_SIGN_PKCS12=$keys/signer.p12 TETRAEDER_SIGN_PASSWORD_FILE=$keys/password \
      TETRAEDER_SIGN_TIMESTAMP_URL=$tsa_url "$lib/../sign_windows.sh" "$file" \
      >>"$work/app.out" 2>>"$work/app.err" || fail "sign_windows.sh did not sign $what"
    verify "$keys/signer.pem" "$keys/tsa-root.pem" "$file" ||
      { cat "$work/verify.out"; fail "the signature of $what does not verify against the signer's certificate"; }
    for line in "Timestamp Server Signature verification: ok" "Signature verification: ok" Succeeded; do
      grep -qx "$line" "$work/verify.out" ||
        { cat "$work/verify.out"; fail "osslsigncode verify of $what does not say '$line'"; }
    done
    echo "$what: osslsigncode verify: $(grep -E '^(Timestamp Server Signature|Signature) verification:|^Succeeded' \
      "$work/verify.out" | paste -sd '|' | sed 's/|/; /g')"
    ! verify "$keys/stranger.pem" "$keys/tsa-root.pem" "$file" ||
      fail "the signature of $what verifies against a certificate that did not sign it"
    verify "$keys/signer.pem" "$keys/stranger.pem" "$file"
    grep -qx "Timestamp Server Signature verification: failed" "$work/verify.out" ||
      { cat "$work/verify.out"; fail "the time stamp of $what verifies against a root that did not issue it"; }
    # One byte changed in what the signature covers: in the program its
    # name in the version resource, in the installer its description.
    /usr/bin/python3 - "$file" "$work/tampered" <<'PY' || fail "no text to change in $what"
import sys
data = open(sys.argv[1], "rb").read()
text = "Tetraeder".encode("utf-16-le") if sys.argv[1].endswith(".exe") else b"Calculator"
at = data.find(text)
if at < 0:
    sys.exit(1)
open(sys.argv[2], "wb").write(data[:at] + b"X" + data[at + 1:])
PY
    ! verify "$keys/signer.pem" "$keys/tsa-root.pem" "$work/tampered" ||
      fail "a copy of $what with one byte changed still verifies"
    grep -q MISMATCH "$work/verify.out" ||
      { cat "$work/verify.out"; fail "the changed copy of $what fails for another reason than its digest"; }
  done
  replies=$(grep -c '^time-stamp reply' "$work/tsa.out")
  [ "$replies" -eq 2 ] || fail "the time-stamp server answered $replies times, not twice"
  ! cmp -s "$program" "$signed" || fail "the signed program is the unsigned one"
  ! cmp -s "$work/unsigned.msi" "$msi" || fail "the signed installer is the unsigned one"
  osslsigncode remove-signature -in "$signed" -out "$work/unsigned.exe" >>"$work/verify.out" 2>&1 ||
    fail "osslsigncode could not remove the signature"
  cmp "$program" "$work/unsigned.exe" || fail "without its signature the program differs from the build's"
  echo "program and installer signed with a throw-away certificate, time-stamped by $tsa_url:" \
    "both verify against their certificates, not against others, and fail with one byte" \
    "changed; without the signature the build's bytes again"
  program=$signed
fi
# Wine's own processes end by themselves once the program is gone; they
# still use this display until then.
at_exit wait_for_wine_server "$guard"
# The start-up failure probe is told which step Windows refuses.
program_arguments=()
case "$scenario" in
  start_failure_window_class) program_arguments=(window-class) ;;
  start_failure_main_window) program_arguments=(main-window) ;;
  start_failure_control) program_arguments=(control) ;;
  field_names | system_colors | taskbar_picture | long_text_dialog) program_arguments=("${scenario//_/-}") ;;
  long_text_dialog_large_font) program_arguments=(long-text-dialog) ;;
esac
# Started directly (not through a function, which would run in a subshell),
# so that $! is the program's own process: Wine runs it in that process.
"${wine_env[@]}" "$wine" "$program" "${program_arguments[@]}" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
stop_at_exit app_pid

# Ends the scenario: the program must end by itself with exit code CODE.
pass_on_exit() {  # pass_on_exit CODE WHAT
  expect_exit "$1" "$2"
  echo "PASS: $scenario: exit code $1 after $2"
  exit 0
}
pass_on_exit_0() { pass_on_exit 0 "$1"; }

# The dialog's text as Ctrl+C copies it onto the Windows clipboard, exactly
# (CR LF line breaks).
windows_clipboard() {
  local text
  text=$(xdotool key ctrl+c && timeout "$guard" "${wine_env[@]}" "$wine" "$clipboard_tool" 2>>"$work/app.err"; echo x)
  printf '%s' "${text%x}"
}

case "$scenario" in
  dialog_order | field_names | system_colors | taskbar_picture | long_text_dialog | long_text_dialog_large_font)
    fail_logs+=("$work/app.out")
    expect_exit 0 "the probe's look"
    sed 's/^/  /' "$work/app.out"
    echo "PASS: $scenario"
    exit 0
    ;;
  start_failure_*)
    # No main window: the start fails, and the user sees why in a window
    # titled with the program file's name.
    title=$(basename "$program" .exe)
    fixed=$'\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.'
    case "$scenario" in
      start_failure_window_class)
        reason="cannot register a window class of the program"
        expected="cannot start: $reason"
        answer=Return
        code=217
        ;;
      start_failure_main_window)
        expected="cannot create the main window.$fixed"
        answer=Return
        code=217
        ;;
      start_failure_control)
        expected="cannot create the control e_vol.$fixed"
        answer=Escape
        code=0
        ;;
    esac
    wait_for_error_dialog "the failed start" "$title"
    timeout $guard xdotool windowactivate --sync "$did" || fail "the window manager could not activate the window"
    wait_for $guard has_focus "$did" || fail "the window titled $title has no keyboard focus"
    shown=$(windows_clipboard)
    [ "$shown" = "$expected" ] || fail "the window titled $title shows '$(od -c <<<"$shown")'"
    echo "window $did titled $title shows: $(head -n1 <<<"$shown")"
    if [ "$scenario" = start_failure_window_class ]; then
      # Before the initialisation the line goes to stderr as well (the C
      # run-time writes a Windows line break there).
      [ "$(tr -d '\r' <"$work/app.err")" = "$title: cannot start: $reason" ] ||
        fail "stderr holds '$(cat "$work/app.err")'"
    fi
    xdotool key "$answer"
    pass_on_exit "$code" "$answer in the window"
    ;;
esac

wait_for_main_window
# Wine maps two windows: the program's hidden application window (1x1,
# which carries the taskbar entry) and the main window. Which of them
# Openbox focuses first depends on the order in which it sees them, so the
# test activates the main window through the window manager, as a person
# clicking it would; on Windows the program activates it itself.
timeout $guard xdotool windowactivate --sync "$wid" || fail "the window manager could not activate the window"
wait_for $guard has_focus "$wid" || fail "the window has no keyboard focus"

# The X server hands the program every key and click in the order they were
# sent, so nothing here waits between them; only what comes back (the
# clipboard, a window, the end of the program) is waited for.
# The X window Wine maps is the client area. Clicks go to screen
# coordinates: xdotool's --window moves relative to a window's parent, which
# here is the window manager's frame.
read -r origin_x origin_y w h < <(window_geometry "$wid")
at() { echo "$((origin_x + $1)) $((origin_y + $2))"; }
# shellcheck disable=SC2046
click() { xdotool mousemove $(at "$1" "$2") click 1; }
# Client coordinates of the controls (the X window is the client area).
field_eingabe=(348 80)
field_vol=(248 130)
field_seitenf=(248 170)
field_oberf=(248 210)
button_berechne=(368 141)
# Clicks into a field, selects its whole text with Ctrl+A, copies it.
# shellcheck disable=SC2046
read_field() { copy_with xdotool mousemove $(at "$1" "$2") click 1 key ctrl+a ctrl+c; }
expect_field() {  # expect_field NAME X Y TEXT
  local text
  text=$(read_field "$2" "$3")
  [ "$text" = "$4" ] || fail "$1 shows '$text', expected '$4'"
}
# The focused field's whole text, as Tab or Shift+Tab selected it.
expect_focused_text() {  # expect_focused_text KEY NAME TEXT
  local text
  # shellcheck disable=SC2086
  text=$(copy_with xdotool key $1 ctrl+c)
  [ "$text" = "$3" ] || fail "after $1 the focus is not on $2 (copied '$text', expected '$3')"
}

case "$scenario" in
  close_box)
    # Openbox draws the title bar's buttons as small square windows in the
    # frame; the close box is the rightmost (title layout NLIMC).
    frame=$(xwininfo -children -id "$wid" | awk '/Parent window id/ { print $4 }')
    read -r cx cy < <(xwininfo -tree -id "$frame" |
      awk '{ if (match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+ +\+-?[0-9]+\+-?[0-9]+/)) {
               split(substr($0, RSTART, RLENGTH), p, /[x+ ]+/)
               if (p[1] == p[2] && p[1] >= 8 && p[1] <= 32 && p[5] > best) {
                 best = p[5]; x = p[5] + int(p[1] / 2); y = p[6] + int(p[2] / 2) } } }
           END { if (best) print x, y }')
    [ -n "${cx:-}" ] || fail "no close box in the window manager's frame"
    xdotool mousemove "$cx" "$cy" click 1
    pass_on_exit_0 "a click on the close box at $cx,$cy"
    ;;
  alt_f4 | signed)
    xdotool key alt+F4
    pass_on_exit_0 "Alt+F4"
    ;;
  close_button)
    # The button's face (client rectangle 329,175 79 x 52), once two looks
    # in a row agree: the window has finished painting it.
    face() { "$lib/window_pixels.py" "$wid" 329 175 79 52; }
    settled_face() {
      local last="" now i
      for ((i = 0; i < guard * 10; i++)); do
        now=$(face) || return 1
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.1
      done
      return 1
    }
    face_is() { [ "$(face)" = "$1" ]; }
    face_is_not() { ! face_is "$1"; }
    at_rest=$(settled_face) || fail "the close button's face does not settle"
    # shellcheck disable=SC2046
    xdotool mousemove $(at 368 201)
    wait_for $guard face_is_not "$at_rest" || fail "the close button does not turn hot under the mouse"
    # shellcheck disable=SC2046
    xdotool mousemove $(at 20 240)
    wait_for $guard face_is "$at_rest" || fail "the close button stays hot after the mouse left it"
    echo "the close button turns hot under the mouse and back when it leaves"
    click 368 201
    pass_on_exit_0 "a click on the close button"
    ;;
  c_on_button)
    # Four times Tab from the input field reaches "Berechne".
    xdotool key Tab Tab Tab Tab c
    pass_on_exit_0 "c on the focused button"
    ;;
  german)
    xdotool type --delay 60 "1000"
    click "${button_berechne[@]}"
    expect_field e_seitenf "${field_seitenf[@]}" "433.012,69"
    expect_field e_eingabe "${field_eingabe[@]}" "1000"
    xdotool key alt+c
    pass_on_exit_0 "Alt+C"
    ;;
  planted_dlls)
    expect_no_marks "the start"
    # Drawing the close button hot, the themed buttons, the glyph, the
    # results and the error dialog: whatever the program loads on the way.
    # shellcheck disable=SC2046
    xdotool mousemove $(at 368 201) mousemove $(at 300 20)
    xdotool type --delay 60 "2"
    click "${button_berechne[@]}"
    expect_field e_vol "${field_vol[@]}" "0.94"
    # Reading e_eingabe leaves it focused with its text selected.
    expect_field e_eingabe "${field_eingabe[@]}" "2"
    xdotool type --delay 60 "abc"
    click "${button_berechne[@]}"
    wait_for_error_dialog "abc and a click on Berechne"
    xdotool key Return
    expect_field e_eingabe "${field_eingabe[@]}" "abc"
    xdotool key alt+c
    expect_exit_0 "Alt+C"
    wait_for_wine_server "$guard" || fail "the Wine server did not end"
    expect_no_marks "the end"
    echo "PASS: $scenario: ${planted[*]} beside the program stayed unloaded"
    exit 0
    ;;
  taskbar_requests)
    fail_logs+=("$work/requests.out")
    timeout $((guard * 5)) "${wine_env[@]}" "$wine" "$stand_ins/taskbar_requests.exe" \
      >"$work/requests.out" 2>>"$work/app.err" || fail "taskbar_requests.exe failed"
    expect_exit_0 "taskbar_requests.exe closed the window"
    echo "the program's DWM calls (stand-in dwmapi.dll):"
    grep -E ' (Dwm[A-Za-z]+|action|state|request) ' "$record" | sed 's/^/  /'
    "$here/check_taskbar_record.py" "$record" >"$work/check.out" || {
      cat "$work/check.out"
      fail "the taskbar's pictures break DWM's rules"
    }
    sed 's/^/  /' "$work/check.out"
    echo "PASS: $scenario"
    exit 0
    ;;
  announcement)
    notifications() { grep -c ' UiaRaiseNotificationEvent ' "$record"; }
    # shellcheck disable=SC2317 # called by wait_for
    some_notification() { [ "$(notifications)" -gt 0 ]; }
    expected="tetraeder.exe UiaRaiseNotificationEvent provider=1 kind=ActionCompleted"
    expected+=" processing=ImportantMostRecent display-bstr=yes activity-bstr=yes"
    expected+=" activity=Tetraeder.Ergebnis display=Volumen: 117,85; Seitenfläche: 43,30;"
    expected+=" Oberfläche: 173,21"
    [ "$(notifications)" -eq 0 ] || fail "a notification before anything was computed"
    xdotool type --delay 60 "10"
    click "${button_berechne[@]}"
    wait_for $guard some_notification || fail "no notification after 10 and Berechne"
    # Reading a field waits until the program has handled the click.
    expect_field e_oberf "${field_oberf[@]}" "173,21"
    [ "$(notifications)" -eq 1 ] || fail "$(notifications) notifications after one Berechne"
    shown=$(grep ' UiaRaiseNotificationEvent ' "$record")
    [ "$shown" = "$expected" ] || fail "the notification is '$shown', expected '$expected'"
    echo "10 and Berechne: ${shown#tetraeder.exe }"
    grep -q '^tetraeder.exe UiaHostProviderFromHwnd window=TfMain -> provider=1$' "$record" ||
      fail "the notification's provider is not the main window's"
    [ "$(grep -c ' UiaHostProviderFromHwnd ' "$record")" -eq 1 ] || fail "more than one provider"
    [ "$(grep ' provider=1 references=' "$record" | tail -n1)" = \
      "tetraeder.exe Release provider=1 references=0" ] || fail "the provider was not released"
    expect_field e_eingabe "${field_eingabe[@]}" "10"
    xdotool type --delay 60 "abc"
    click "${button_berechne[@]}"
    wait_for_error_dialog "abc and a click on Berechne"
    xdotool key Return
    # shellcheck disable=SC2317 # called by wait_for
    dialog_gone() { ! xwininfo -id "$did" 2>/dev/null | grep -q IsViewable; }
    wait_for $guard dialog_gone || fail "the error dialog stayed open after Enter"
    expect_field e_vol "${field_vol[@]}" "117,85"
    [ "$(notifications)" -eq 1 ] || fail "the error added a notification: $(notifications) in all"
    echo "abc and Berechne: the error dialog, no notification"
    echo "the record of the stand-in uiautomationcore.dll:"
    sed 's/^/  /' "$record"
    xdotool key alt+c
    pass_on_exit_0 "Alt+C"
    ;;
  calculator) ;;
  *) fail "unknown scenario $scenario" ;;
esac

# --- calculator
# Title, client size and place. The X window Wine maps is the client area;
# Openbox adds its own frame around it (its extents are not Windows'), and
# Wine places the client where Windows would, inside a frame at 567,309.
title=$(title_of "$wid")
[ "$title" = "Tetraeder" ] || fail "window title is '$title'"
x=$origin_x
y=$origin_y
[ "${w}x$h" = "433x251" ] || fail "client area ${w}x$h"
# The Windows frame's border is a few pixels, its caption at most 40.
((x > 567 && x <= 567 + 16 && y > 309 && y <= 309 + 56)) ||
  fail "client area at $x,$y, not inside a frame at 567,309"
echo "client area ${w}x$h at $x,$y; window manager frame: $(xprop -id "$wid" _NET_FRAME_EXTENTS | cut -d= -f2)"

# One taskbar entry: of the program's mapped windows exactly one is not
# left off the taskbar, and it is titled with the program file's name and
# carries the icon in the sizes Wine hands the window manager.
taskbar_entries() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || echo "$id"
  done
}
one_taskbar_entry() { [ "$(taskbar_entries | wc -w)" -eq 1 ]; }
wait_for $guard one_taskbar_entry || fail "taskbar entries: '$(taskbar_entries)'"
entries=$(taskbar_entries)
[ "$(title_of "$entries")" = "tetraeder" ] || fail "the taskbar entry is titled '$(title_of "$entries")'"
entry_icons=$(icon_sizes "$entries")
[[ "$entry_icons" == *"Icon (32 x 32)"*"Icon (16 x 16)"* ]] || fail "the taskbar entry's icons: '$entry_icons'"
echo "taskbar entry $entries 'tetraeder' with $entry_icons"

# "0" is selected in the input field at start: Ctrl+C copies it, and typing
# replaces it.
start_text=$(copy_with xdotool key ctrl+c)
[ "$start_text" = "0" ] || fail "at start Ctrl+C copied '$start_text', not the selected 0"
xdotool type --delay 60 "10"
click "${button_berechne[@]}"
expect_field e_vol "${field_vol[@]}" "117.85"
expect_field e_seitenf "${field_seitenf[@]}" "43.30"
expect_field e_oberf "${field_oberf[@]}" "173.21"
expect_field e_eingabe "${field_eingabe[@]}" "10"
echo "10 -> 117.85 / 43.30 / 173.21"

# Enter in a field computes nothing: with the new edge length 3 typed, the
# results stay those of 10. It selects the whole text (Ctrl+C copies only a
# selection). Escape does nothing: no character, no dialog.
xdotool type --delay 60 "3"
expect_focused_text "End Return" "e_eingabe, all selected by Enter" "3"
expect_field e_vol "${field_vol[@]}" "117.85"
expect_field e_eingabe "${field_eingabe[@]}" "3"
expect_focused_text "End Escape ctrl+a" "e_eingabe, unchanged by Escape" "3"

# Tab order: e_eingabe, e_vol, e_seitenf, e_oberf, b_berechne, BitBtn1, and
# round again. Tab selects a field's whole text, so Ctrl+C tells the field
# by its text. Enter on "Berechne" computes the new edge length 2 (and so
# did not compute before); the reverse walk reads the new results.
xdotool type --delay 60 "2"
expect_focused_text ctrl+a e_eingabe "2"
expect_focused_text Tab e_vol "117.85"
expect_focused_text Tab e_seitenf "43.30"
expect_focused_text Tab e_oberf "173.21"
xdotool key Tab Return Tab Tab
expect_focused_text ctrl+a "e_eingabe (Tab from BitBtn1 wraps)" "2"
# Backwards from e_eingabe: BitBtn1, b_berechne, then the fields.
expect_focused_text "shift+Tab shift+Tab shift+Tab" e_oberf "6.93"
expect_focused_text shift+Tab e_seitenf "1.73"
expect_focused_text shift+Tab e_vol "0.94"
expect_focused_text shift+Tab e_eingabe "2"
echo "Tab and Shift+Tab: e_eingabe, e_vol, e_seitenf, e_oberf, b_berechne, BitBtn1, wrapping"
# Arrows on a button move the focus like Tab and Shift+Tab, wrapping.
expect_focused_text "shift+Tab Up Left" "e_oberf (Up, Left from BitBtn1)" "6.93"
expect_focused_text "Tab Tab Down" "e_eingabe (Down from BitBtn1 wraps)" "2"
expect_focused_text "Tab Tab Tab Tab Right Right" "e_eingabe (Right from b_berechne)" "2"
echo "arrows on the buttons: Up, Left, Down, Right"

# Not a number: the error dialog, titled with the program file's name.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
gone() { ! viewable "$1"; }
expected_text=$'"abc" is an invalid float.\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.'
# Waits for the dialog, checks its title and focus, and what Ctrl+C copies:
# on the X11 clipboard (Wine turns CR LF into LF there) and, exactly, on the
# Windows clipboard.
expect_dialog() {  # expect_dialog WHAT
  wait_for_error_dialog "$1"
  [ "$(title_of "$did")" = "tetraeder" ] || fail "dialog title is '$(title_of "$did")'"
  wait_for $guard has_focus "$did" || fail "the dialog has no keyboard focus"
  local text windows_text
  text=$(copy_with xdotool key ctrl+c)
  [ "$text" = "${expected_text//$'\r'/}" ] || fail "dialog text on the X11 clipboard is '$text'"
  windows_text=$(timeout "$guard" "${wine_env[@]}" "$wine" "$clipboard_tool" 2>>"$work/app.err"; echo x)
  windows_text=${windows_text%x}
  [ "$windows_text" = "$expected_text" ] ||
    fail "dialog text on the Windows clipboard is '$(od -c <<<"$windows_text")'"
  echo "dialog $did after $1: $(head -n1 <<<"$text")"
}

expect_field e_eingabe "${field_eingabe[@]}" "2"
xdotool type --delay 60 "abc"
click "${button_berechne[@]}"
expect_dialog "abc and a click on Berechne"
# Enter answers OK: the dialog goes, the program goes on with the focus back
# on "Berechne": Space there brings the same dialog again.
xdotool key Return
wait_for $guard gone "$did" || fail "the dialog stayed open after Enter"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after OK"
xdotool key space
expect_dialog "OK, then Space on the focused Berechne"
xdotool key Return
wait_for $guard gone "$did" || fail "the second dialog stayed open after Enter"
# Every field as it was before the error.
expect_field e_vol "${field_vol[@]}" "0.94"
expect_field e_seitenf "${field_seitenf[@]}" "1.73"
expect_field e_oberf "${field_oberf[@]}" "6.93"
expect_field e_eingabe "${field_eingabe[@]}" "abc"
echo "after OK: abc, 0.94 / 1.73 / 6.93 as before"

# Escape answers Cancel: the program ends at once with exit code 0.
click "${button_berechne[@]}"
expect_dialog "a third click on Berechne"
xdotool key Escape
pass_on_exit_0 "Escape in the error dialog"
