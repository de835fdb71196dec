#!/usr/bin/env bash
# Builds the Debian source package and, from it, the binary package of this
# machine's Debian release with sbuild in a clean root of that release
# (scripts/package_deb.sh) into OUTDIR, and checks what sbuild made:
# lintian finds no error and no warning in the source package and the
# binary package, the package's version is the project's with the release
# it was built for, the .orig.tar.xz holds every file git tracks but those
# that debian/copyright's Files-Excluded names, the package holds exactly
# the files it should, its Depends name the package of every library the
# program links (whatever this release calls it) and a metric twin of
# Arial, it recommends Qt's Wayland plugin and Qt's translations, and the
# desktop validators pass on what it installs. lintian's other findings
# are printed.
#
# Usage: check_deb.sh SOURCE_DIR OUTDIR APP_ID
set -uo pipefail

source_dir="$1" out="$2" app_id="$3"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$out"
mkdir -p "$out"
if ! "$source_dir/scripts/package_deb.sh" "$out" >"$out/package-deb.log" 2>&1; then
  cat "$out/package-deb.log"
  echo "FAIL: package_deb.sh failed" >&2
  exit 1
fi
deb=$(tail -n1 "$out/package-deb.log")
[ -f "$deb" ] || { echo "FAIL: no package at '$deb'" >&2; exit 1; }
echo "package: $deb"
dsc=$(echo "$out"/tetraeder_*.dsc)
[ -f "$dsc" ] || { echo "FAIL: no source package in $out" >&2; exit 1; }
echo "source package: $dsc"
# The version: the project's, the Debian revision, then the release the
# package is for (this machine's), so that the packages of two releases
# have names of their own.
project_version=$(sed -n 's/^project(tetraeder VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
source_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream_version=${source_version%-*}
[ "${upstream_version%+ds}" = "$project_version" ] \
  || fail "debian/changelog names $source_version, the project is $project_version"

# The .orig.tar.xz: the files git tracks, in one folder, less exactly those
# that Files-Excluded names (a path, or a folder with everything in it);
# the version says "+ds" when it names any.
orig=$out/tetraeder_$upstream_version.orig.tar.xz
# shellcheck source=scripts/lib/source_tarball.sh
source "$source_dir/scripts/lib/source_tarball.sh"
excluded=$(files_excluded "$source_dir/debian/copyright")
tracked=$(git -C "$source_dir" ls-files | LC_ALL=C sort)
kept=$tracked
for path in $excluded; do
  grep -qx -e "$path" -e "$path/.*" <<<"$tracked" || fail "Files-Excluded names $path, which git does not track"
  kept=$(grep -vx -e "$path" -e "$path/.*" <<<"$kept")
done
if [ -n "$excluded" ]; then
  [[ $upstream_version == *+ds ]] || fail "Files-Excluded names files, but the version $source_version says no +ds"
else
  [[ $upstream_version != *+ds ]] || fail "the version $source_version says +ds, but Files-Excluded names nothing"
fi
if ! orig_files=$(tar -tJf "$orig" | grep -v '/$' | LC_ALL=C sort); then
  fail "cannot read $orig"
elif [ "$(cut -d/ -f2- <<<"$orig_files")" != "$kept" ]; then
  fail "$(basename "$orig") differs from the tracked files less Files-Excluded:"
  diff <(echo "$kept") <(cut -d/ -f2- <<<"$orig_files") >&2
fi
[ "$(cut -d/ -f1 <<<"$orig_files" | sort -u)" = "tetraeder-$upstream_version" ] \
  || fail "$(basename "$orig") is not all in tetraeder-$upstream_version/"
echo "$(basename "$orig"): $(wc -l <<<"$orig_files") files; $(wc -l <<<"$tracked") tracked, left out: ${excluded//$'\n'/ }"
[ "$(basename "$dsc")" = "tetraeder_$source_version.dsc" ] || fail "the source package is $(basename "$dsc")"
release=$(
  # shellcheck disable=SC1091
  . /etc/os-release
  if [ "$ID" = debian ]; then echo "deb${VERSION_ID:-$VERSION_CODENAME}"; else echo "$ID$VERSION_ID"; fi
)
version="$source_version+$release"
[ "$(basename "$deb")" = "tetraeder_${version}_$(dpkg --print-architecture).deb" ] \
  || fail "package file is named $(basename "$deb")"

# lintian of this release on the source package and on the upload that
# sbuild made (its .changes, naming the packages), as sbuild ran it in the
# build's root and as Debian checks an upload: every finding is printed; an
# error or a warning fails the check.
changes=${deb%.deb}.changes
lintian_out=$(lintian --info --display-level '>=pedantic' "$dsc" "$changes" 2>&1)
lintian_rc=$?
echo "--- lintian"
echo "$lintian_out"
[ "$lintian_rc" -eq 0 ] || fail "lintian exited with $lintian_rc"
grep -q '^E: ' <<<"$lintian_out" && fail "lintian reports errors"
grep -q '^W: ' <<<"$lintian_out" && fail "lintian reports warnings"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "Depends: $depends"
recommends=$(field Recommends)
echo "Recommends: $recommends"
# What the program cannot do without (a metric twin of Arial: the window's
# fonts) is a dependency; what only makes it better (Qt's Wayland plugin,
# where the X11 one serves too, and Qt's translations of its context
# menus) is recommended (Policy 7.2).
[[ ", $depends," == *", fonts-liberation,"* ]] || fail "Depends lacks 'fonts-liberation'"
for wanted in qt6-wayland qt6-translations-l10n; do
  [[ ", $recommends," == *", $wanted,"* ]] || fail "Recommends lacks '$wanted'"
  ! tr ',|' '\n' <<<"$depends" | awk '{print $1}' | grep -qx "$wanted" || fail "Depends names '$wanted'"
done
[ "$(field Package)" = tetraeder ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = math ] || fail "Section is '$(field Section)'"
# Policy 4.7: optional is every package's priority unless it names another.
priority=$(field Priority)
[ -z "$priority" ] || [ "$priority" = optional ] || fail "Priority is '$priority'"

# The files: exactly these, nothing else.
expected="./usr/bin/tetraeder
./usr/share/applications/$app_id.desktop
./usr/share/doc/tetraeder/changelog.Debian.gz
./usr/share/doc/tetraeder/copyright
./usr/share/icons/hicolor/128x128/apps/tetraeder.png
./usr/share/icons/hicolor/16x16/apps/tetraeder.png
./usr/share/icons/hicolor/256x256/apps/tetraeder.png
./usr/share/icons/hicolor/32x32/apps/tetraeder.png
./usr/share/icons/hicolor/48x48/apps/tetraeder.png
./usr/share/icons/hicolor/64x64/apps/tetraeder.png
./usr/share/icons/hicolor/scalable/apps/tetraeder.svg
./usr/share/lintian/overrides/tetraeder
./usr/share/man/man1/tetraeder.1.gz
./usr/share/metainfo/$app_id.metainfo.xml"
# sbuild's entry for the release (+deb12, +deb13) is a changelog of its own,
# changelog.Debian.<arch>.gz, with Debian 12's debhelper; Debian 13's puts
# it at the top of changelog.Debian.gz. Either way it must be there (below).
arch_changelog=./usr/share/doc/tetraeder/changelog.Debian.$(dpkg --print-architecture).gz
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | grep -vxF "$arch_changelog" | sort)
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
release_entry=$(zcat "$root/$arch_changelog" 2>/dev/null || zcat "$root/usr/share/doc/tetraeder/changelog.Debian.gz")
grep -q "^tetraeder ($version) " <<<"$release_entry" || fail "no changelog entry for $version"
if ldd "$root/usr/bin/tetraeder" | grep -q 'not found'; then fail "the program lacks libraries"; fi

# package_of FILE: the installed package that holds FILE (under merged /usr
# a library may be known by its /usr path, its /lib path or its target).
package_of() {
  local path
  for path in "$1" "/usr$1" "$(readlink -f "$1")"; do
    dpkg-query -S "$path" 2>/dev/null | head -n1 | cut -d: -f1 | grep . && return 0
  done
  return 1
}
# Every library the program links, the Qt core library among them, comes
# from a package that Depends names (with the least version its symbols
# need, where they name one), under whatever name this release gives it
# (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13).
needed=$(objdump -p "$root/usr/bin/tetraeder" | awk '$1 == "NEEDED" {print $2}')
for lib in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6 libc.so.6; do
  grep -qx "$lib" <<<"$needed" || fail "the program does not link $lib"
done
for lib in $needed; do
  path=$(ldd "$root/usr/bin/tetraeder" | awk -v lib="$lib" '$1 == lib {print $3}')
  if ! package=$(package_of "$path"); then
    fail "no installed package holds $lib ($path)"
    continue
  fi
  echo "$lib: $package"
  [[ ", $depends," == *", $package,"* || ", $depends," == *", $package ("* ]] \
    || fail "Depends lacks $package for $lib"
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" \
  || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --pedantic --no-net "$root" >/dev/null \
  || fail "appstreamcli rejects the installed tree"
zcat "$root/usr/share/man/man1/tetraeder.1.gz" | grep -q '^\.TH TETRAEDER 1' || fail "the manual page has no title line"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "PASS: the package checks out"
