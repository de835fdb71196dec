#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it:
#
#   run_msi_wine.sh BUILD_MSI PROGRAM VERSION
#
# builds the installer of PROGRAM (tetraeder.exe) for VERSION and for the
# next version (x.y.z+1) with BUILD_MSI (scripts/build_msi.sh),
# then, in a copy of the build's Wine prefix (WINEPREFIX) that belongs to
# this test alone, on its own X server:
#   - msiexec /i /qn installs silently: the program, its licence and the
#     third-party notices in %LOCALAPPDATA%\Programs\Tetraeder, the
#     Start-menu shortcut pointing at the installed program with the
#     program's icon, one installed-apps entry (name, version, publisher,
#     icon);
#   - the installed program opens its window titled Tetraeder, Alt+C -> exit 0;
#   - the next version's installer replaces it: one entry, the new version;
#     the older installer then refuses to replace the newer version;
#   - msiexec /x /qn removes the files, the folder, the shortcut, the
#     entry and the settings the installer wrote.
#
# Exit code 77 (skipped) when a tool is missing. Stops only the processes it
# started, by their process ids, and the Wine server of its own prefix.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lib=$here/../../scripts/lib
# shellcheck source=scripts/lib/x11.sh
source "$lib/x11.sh"
# shellcheck source=scripts/lib/x11_windows.sh
source "$lib/x11_windows.sh"
# shellcheck source=scripts/lib/wine.sh
source "$lib/wine.sh"
# shellcheck source=scripts/lib/windows_text.sh
source "$lib/windows_text.sh"

build_msi=$1
program=$2
version=$3
root=$here/../..

require_tools Xvfb openbox xdotool xprop xwininfo /usr/bin/python3 "$wine" wineserver wixl msibuild faketime
[ -n "${WINEPREFIX:-}" ] || { echo "FAIL: WINEPREFIX is not set"; exit 1; }
[ -d "$WINEPREFIX/drive_c" ] || { echo "FAIL: no Wine prefix at $WINEPREFIX"; exit 1; }

start_session
fail_logs=("$work/wine.log" "$work/app.err")

# The installers: this version and its successor.
IFS=. read -r major minor patch <<<"$version"
next_version=$major.$minor.$((patch + 1))
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1765800000}
for v in "$version" "$next_version"; do
  "$build_msi" "$program" "$v" "$work/tetraeder-$v-x64.msi" >>"$work/wine.log" 2>&1 ||
    fail "build_msi.sh could not build the installer of $v"
done

# The test's own prefix, a copy of the build's once no Wine program runs in
# it. Wine's menu builder stays off: it would write desktop entries for the
# shortcut into the machine user's home.
wait_for_wine_server "$guard" || fail "the Wine server of $WINEPREFIX did not end"
cp -a "$WINEPREFIX" "$work/prefix" || fail "could not copy the Wine prefix"
export WINEPREFIX=$work/prefix
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
stop_wine() { wineserver -k 2>/dev/null; wait_for_wine_server "$guard"; }
at_exit stop_wine

start_x_server --window-manager

run_wine() { timeout "$guard" "$wine" "$@" 2>>"$work/wine.log" | tr -d '\r'; }
windows_path() { echo "Z:${1//\//\\}"; }
unix_path() { run_wine winepath -u "$1"; }
msiexec() {  # msiexec /i|/x MSI: silently, exit code 0
  timeout "$guard" "$wine" msiexec "$1" "$(windows_path "$2")" /qn >>"$work/wine.log" 2>&1 ||
    fail "msiexec $1 $(basename "$2") /qn ended with exit code $?"
  wait_for_wine_server "$guard" || fail "the Wine server did not end after msiexec $1"
}

local_app_data=$(run_wine cmd /c 'echo %LOCALAPPDATA%')
app_data=$(run_wine cmd /c 'echo %APPDATA%')
install_dir="$local_app_data\\Programs\\Tetraeder"
shortcut="$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Tetraeder.lnk"
install_dir_unix=$(unix_path "$install_dir")
programs_unix=$(dirname "$install_dir_unix")
shortcut_unix=$(unix_path "$shortcut")
[[ -n $install_dir_unix && -n $shortcut_unix ]] || fail "no user folders in the prefix"
[ -e "$programs_unix" ] && fail "$programs_unix is there before the install"

# The installed-apps entries named Tetraeder, one line each: "KEY|VERSION|
# PUBLISHER". Windows keeps a per-user product's entry under HKCU, Wine
# under HKLM: both are read.
entries() {
  local hive
  for hive in HKLM HKCU; do
    run_wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s
  done | awk '/^HKEY_/ { if (name == "Tetraeder") print key "|" ver "|" pub; key = $0; name = ver = pub = "" }
              $1 == "DisplayName" { sub(/^ *DisplayName +REG_SZ +/, ""); name = $0 }
              $1 == "DisplayVersion" { sub(/^ *DisplayVersion +REG_SZ +/, ""); ver = $0 }
              $1 == "Publisher" { sub(/^ *Publisher +REG_SZ +/, ""); pub = $0 }
              END { if (name == "Tetraeder") print key "|" ver "|" pub }'
}
# The icon the installed-apps list shows for the product of KEY.
product_icon() {
  local code packed i
  code=${1##*\{}
  code=${code%\}}
  code=${code//-/}
  # The installer's packed form of a GUID: its first three groups
  # reversed, then each byte of the rest with its two digits swapped.
  packed=$(rev <<<"${code:0:8}")$(rev <<<"${code:8:4}")$(rev <<<"${code:12:4}")
  for ((i = 16; i < 32; i += 2)); do packed+=${code:i+1:1}${code:i:1}; done
  run_wine reg query "HKCU\\Software\\Microsoft\\Installer\\Products\\$packed" /v ProductIcon |
    sed -n 's/^ *ProductIcon *REG_SZ *//p'
}

# expect_installed VERSION: the files, the shortcut and one entry of VERSION.
expect_installed() {
  local file entry key icon
  cmp -s "$program" "$install_dir_unix/tetraeder.exe" || fail "no tetraeder.exe of the build in $install_dir"
  for file in LICENSE THIRD-PARTY-NOTICES; do
    # The licence texts as Windows reads text: CR LF line ends.
    windows_text "$root/$file" "$work/$file.txt"
    cmp -s "$work/$file.txt" "$install_dir_unix/$file.txt" || fail "no $file.txt in $install_dir"
  done
  [ -f "$shortcut_unix" ] || fail "no Start-menu shortcut $shortcut"
  declare -A fields
  while read -r name value; do fields[$name]=$value; done < <("$here/shortcut_fields.py" "$shortcut_unix")
  [ "${fields[target]:-}" = "$install_dir\\tetraeder.exe" ] ||
    fail "the shortcut points at '${fields[target]:-}', not at $install_dir\\tetraeder.exe"
  [ "${fields[workdir]:-}" = "$install_dir\\" ] || fail "the shortcut starts in '${fields[workdir]:-}'"
  cmp -s "$root/app/resources/tetraeder.ico" "$(unix_path "${fields[icon]:-none}")" ||
    fail "the shortcut's icon '${fields[icon]:-}' is not the program's"
  entry=$(entries)
  [ "$(wc -l <<<"$entry")" -eq 1 ] || fail "installed-apps entries: '$entry'"
  IFS='|' read -r key entry_version publisher <<<"$entry"
  [ "$entry_version" = "$1" ] || fail "the installed-apps entry names version '$entry_version', not $1"
  [ "$publisher" = "The Tetraeder developers" ] || fail "the installed-apps entry's publisher is '$publisher'"
  icon=$(product_icon "$key")
  cmp -s "$root/app/resources/tetraeder.ico" "$(unix_path "${icon:-none}")" ||
    fail "the installed-apps entry's icon '$icon' is not the program's"
  echo "installed $1: $install_dir, shortcut -> ${fields[target]}, entry $key"
}

msiexec /i "$work/tetraeder-$version-x64.msi"
expect_installed "$version"
old_key=$(entries | cut -d'|' -f1)

# The installed program, started as the shortcut starts it.
(cd "$install_dir_unix" && exec "$wine" "$install_dir\\tetraeder.exe") >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
stop_at_exit app_pid
wait_for_main_window
timeout $guard xdotool windowactivate --sync "$wid" || fail "the window manager could not activate the window"
wait_for $guard has_focus "$wid" || fail "the window has no keyboard focus"
xdotool key alt+c
expect_exit_0 "Alt+C in the installed program"
wait_for_wine_server "$guard" || fail "the Wine server did not end after the program"
echo "the installed program opened its window titled Tetraeder and ended with exit code 0 after Alt+C"

msiexec /i "$work/tetraeder-$next_version-x64.msi"
expect_installed "$next_version"
[ "$(entries | cut -d'|' -f1)" != "$old_key" ] || fail "the entry of $version is still there"
echo "the installer of $next_version replaced $version"

# The older installer refuses to replace the newer version.
timeout "$guard" "$wine" msiexec /i "$(windows_path "$work/tetraeder-$version-x64.msi")" /qn >>"$work/wine.log" 2>&1 &&
  fail "the installer of $version replaced $next_version"
wait_for_wine_server "$guard" || fail "the Wine server did not end after the older installer"
expect_installed "$next_version"
echo "the installer of $version left $next_version in place"

msiexec /x "$work/tetraeder-$next_version-x64.msi"
left=()
for path in "$install_dir_unix" "$programs_unix" "$shortcut_unix"; do
  [ -e "$path" ] && left+=("$path")
done
[ ${#left[@]} -eq 0 ] || fail "left after the uninstall: ${left[*]}"
[ -z "$(entries)" ] || fail "installed-apps entries left after the uninstall: $(entries)"
run_wine reg query 'HKCU\Software\Tetraeder' >/dev/null && fail "HKCU\\Software\\Tetraeder left after the uninstall"
echo "the uninstall removed the program, its folder, the shortcut, the entry and its settings"
echo "PASS: msi"
