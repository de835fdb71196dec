#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the desktop integration:
# desktop entry, hicolor icons at every size, AppStream metainfo, and the
# program the desktop entry starts. Both desktop validators must pass on the
# installed files. The install holds the program's own files and nothing
# else: no file of the Debian packaging (debian/copyright), and the manual
# page as written, since compressing it is the packager's job.
#
# Usage: check_install.sh BUILD_DIR SCRATCH_PREFIX RESOURCE_DIR APP_ID
set -euo pipefail

build="$1" prefix="$2" resources="$3" app_id="$4"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "${prefix}"
unset DESTDIR
cmake --install "${build}" --prefix "${prefix}" >/dev/null

share="${prefix}/share"
desktop="${share}/applications/${app_id}.desktop"
metainfo="${share}/metainfo/${app_id}.metainfo.xml"

expected="bin/tetraeder
share/applications/${app_id}.desktop
share/icons/hicolor/128x128/apps/tetraeder.png
share/icons/hicolor/16x16/apps/tetraeder.png
share/icons/hicolor/256x256/apps/tetraeder.png
share/icons/hicolor/32x32/apps/tetraeder.png
share/icons/hicolor/48x48/apps/tetraeder.png
share/icons/hicolor/64x64/apps/tetraeder.png
share/icons/hicolor/scalable/apps/tetraeder.svg
share/man/man1/tetraeder.1
share/metainfo/${app_id}.metainfo.xml"
installed=$(cd "${prefix}" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "${installed}" != "$(LC_ALL=C sort <<<"${expected}")" ]; then
  fail "the install differs from the program's own files:"
  diff <(LC_ALL=C sort <<<"${expected}") <(echo "${installed}") >&2 || true
fi
man_page="${share}/man/man1/tetraeder.1"
if [ -f "${man_page}" ] && ! grep -q '^\.TH TETRAEDER 1' "${man_page}"; then
  fail "the manual page has no title line"
fi

for size in 256 128 64 48 32 16; do
  icon="${share}/icons/hicolor/${size}x${size}/apps/tetraeder.png"
  if [ ! -f "${icon}" ]; then
    fail "missing ${icon#"${prefix}"/}"
  elif ! cmp -s "${icon}" "${resources}/tetraeder_${size}.png"; then
    fail "${icon#"${prefix}"/} is not tetraeder_${size}.png"
  fi
done
[ -f "${share}/icons/hicolor/scalable/apps/tetraeder.svg" ] || fail "missing the scalable icon"

if [ ! -f "${desktop}" ]; then
  fail "missing ${desktop#"${prefix}"/}"
else
  desktop-file-validate "${desktop}" || fail "desktop-file-validate rejects the installed desktop entry"
  key() { sed -n "s/^$1=//p" "${desktop}"; }
  [ "$(key Name)" = "Tetraeder" ] || fail "Name is '$(key Name)'"
  [ "$(key Categories)" = "Education;Math;" ] || fail "Categories are '$(key Categories)'"
  icon_name="$(key Icon)"
  [ -f "${share}/icons/hicolor/48x48/apps/${icon_name}.png" ] \
    || fail "Icon=${icon_name} names no installed hicolor icon"
  program="$(key Exec)"
  program="${program%% *}"
  if [ ! -x "${prefix}/bin/${program}" ]; then
    fail "Exec=${program}, but bin/${program} is not installed"
  fi
fi

if [ ! -f "${metainfo}" ]; then
  fail "missing ${metainfo#"${prefix}"/}"
else
  appstreamcli validate --pedantic --no-net "${metainfo}" || fail "appstreamcli rejects the installed metainfo"
  grep -q "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>" "${metainfo}" \
    || fail "metainfo does not launch ${app_id}.desktop"
fi

# The installed tree as a whole: metainfo, the desktop entry it launches, its icon.
appstreamcli validate-tree --pedantic --no-net "${prefix}" >/dev/null || fail "appstreamcli validate-tree rejects the installed tree"

[ "${failures}" -eq 0 ] || { echo "${failures} check(s) failed" >&2; exit 1; }
echo "installed desktop files check out"
