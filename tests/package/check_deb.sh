#!/usr/bin/env bash
# Builds the Debian package (scripts/package-deb.sh) into OUTDIR and checks
# it: lintian finds no error, the package holds exactly the files it should,
# its Depends name the libraries, Qt's Wayland plugin, Qt's translations and
# a metric twin of Arial, and the desktop validators pass on what it installs.
# lintian's other findings are printed.
#
# Usage: check_deb.sh SOURCE_DIR OUTDIR
set -uo pipefail

source_dir="$1" out="$2"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$out"
mkdir -p "$out"
if ! "$source_dir/scripts/package-deb.sh" "$out" >"$out/package-deb.log" 2>&1; then
  cat "$out/package-deb.log"
  echo "FAIL: package-deb.sh failed" >&2
  exit 1
fi
deb=$(tail -n1 "$out/package-deb.log")
[ -f "$deb" ] || { echo "FAIL: no package at '$deb'" >&2; exit 1; }
echo "package: $deb"
version=$(sed -n 's/^project(tetraeder VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ "$(basename "$deb")" = "tetraeder_${version}_$(dpkg --print-architecture).deb" ] \
  || fail "package file is named $(basename "$deb")"

# lintian: every finding is printed; an error fails the check.
lintian_out=$(lintian --info --display-level '>=pedantic' "$deb" 2>&1)
lintian_rc=$?
echo "--- lintian"
echo "$lintian_out"
[ "$lintian_rc" -eq 0 ] || fail "lintian exited with $lintian_rc"
grep -q '^E: ' <<<"$lintian_out" && fail "lintian reports errors"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "Depends: $depends"
for wanted in 'qt6-wayland' 'qt6-translations-l10n' 'fonts-liberation | fonts-liberation2' \
  'libqt6widgets6 (>= ' 'libqt6gui6 (>= ' 'libqt6core6 (>= ' 'libc6 (>= ' 'libstdc++6 (>= '; do
  [[ ", $depends," == *", $wanted"* ]] || fail "Depends lacks '$wanted'"
done
[ "$(field Package)" = tetraeder ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = math ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"

# The files: exactly these, nothing else.
expected="./usr/bin/tetraeder
./usr/share/applications/de.tetraeder.Tetraeder.desktop
./usr/share/doc/tetraeder/changelog.gz
./usr/share/doc/tetraeder/copyright
./usr/share/icons/hicolor/128x128/apps/tetraeder.png
./usr/share/icons/hicolor/16x16/apps/tetraeder.png
./usr/share/icons/hicolor/256x256/apps/tetraeder.png
./usr/share/icons/hicolor/32x32/apps/tetraeder.png
./usr/share/icons/hicolor/48x48/apps/tetraeder.png
./usr/share/icons/hicolor/64x64/apps/tetraeder.png
./usr/share/icons/hicolor/scalable/apps/tetraeder.svg
./usr/share/man/man1/tetraeder.1.gz
./usr/share/metainfo/de.tetraeder.Tetraeder.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if [ "$files" != "$expected" ]; then
  fail "the package's files differ from the expected list:"
  diff <(echo "$expected") <(echo "$files") >&2
fi
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = "root/root" ] || fail "files owned by $owners"

# What it installs: the program runs on this machine's libraries, the
# desktop entry and the metainfo pass their validators.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/bin/tetraeder" ] || fail "usr/bin/tetraeder is not executable"
if ldd "$root/usr/bin/tetraeder" | grep -q 'not found'; then fail "the program lacks libraries"; fi
desktop-file-validate "$root/usr/share/applications/de.tetraeder.Tetraeder.desktop" \
  || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/de.tetraeder.Tetraeder.metainfo.xml" \
  || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --pedantic --no-net "$root" >/dev/null \
  || fail "appstreamcli rejects the installed tree"
zcat "$root/usr/share/man/man1/tetraeder.1.gz" | grep -q '^\.TH TETRAEDER 1' || fail "the manual page has no title line"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "PASS: the package checks out"
