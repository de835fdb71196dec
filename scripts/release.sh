#!/usr/bin/env bash
# release.sh: builds the release files of the current commit into dist/:
#   tetraeder_<version>-<revision>+deb12_amd64.deb  the Debian packages for
#   tetraeder_<version>-<revision>+deb13_amd64.deb  Debian 12 and 13
#   tetraeder_<version>-<revision>.dsc       and the source package they are
#   tetraeder_<version>.orig.tar.xz          built from by sbuild in a clean
#   tetraeder_<version>-<revision>.debian.tar.xz  root of each release
#                                            (package_deb.sh); each package
#                                            passes lintian, its autopkgtest
#                                            (autopkgtest_deb.sh) and reprotest
#                                            (reprotest_deb.sh) on its release
#   tetraeder-<version>-windows-x64.zip      tetraeder.exe, LICENSE.txt,
#                                            THIRD-PARTY-NOTICES.txt, LIESMICH-README.txt
#   tetraeder-<version>-x64.msi              the Windows installer
#   tetraeder-<version>-web.zip              the page for web browsers (package_web.sh)
#   SHA256SUMS                               the checksums of this version's files in dist/
# <version> is the project's (project() in CMakeLists.txt), <revision> the
# Debian revision of debian/changelog.
#
# It builds from a fresh clone of the commit in a temporary folder (TMPDIR),
# so neither uncommitted changes nor the checkout's build folders get in; it
# refuses to run while tracked files have uncommitted changes, since the
# release would not be what they show. Every time stamp is the commit's time
# (SOURCE_DATE_EPOCH) and no build folder is written into the programs, so
# the same commit gives the same bytes wherever and whenever it is built.
#
# Signing the Windows files: with TETRAEDER_SIGN_PKCS12 naming a PKCS#12
# file (the code-signing certificate and its key) and
# TETRAEDER_SIGN_PASSWORD_FILE a file whose first line is its password,
# tetraeder.exe is signed before it goes into the zip and the installer,
# and the installer is signed too (scripts/sign_windows.sh; a time stamp
# from TETRAEDER_SIGN_TIMESTAMP_URL when that is set). A signature holds the
# time of signing, so signed files differ from build to build; the program
# with its signature removed (osslsigncode remove-signature) is the same
# bytes as the unsigned one. Without a certificate the files are unsigned.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release.sh: tracked files have uncommitted changes; commit or stash them first:" >&2
  git status --short --untracked-files=no >&2
  exit 1
fi
scripts/install_deps.sh release web

commit=$(git rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
# The build takes its flags from the scripts alone, not from the caller.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/tetraeder
out=$work/out
mkdir -p "$out"
git clone --quiet "$root" "$src"
git -C "$src" checkout --quiet --detach "$commit"
echo "release.sh: building $(git -C "$src" log -1 --format='%h %cI') in $src"

# The Debian source package and, from it, the packages of every release the
# project supports, each built, tested and rebuilt under reprotest in clean
# roots of its own release; the roots are kept in the checkout's
# build-roots/ from one release to the next.
debian_suites=(bookworm trixie)
mkdir -p "$root/build-roots"
ln -s "$root/build-roots" "$src/build-roots"
"$src/scripts/package_deb.sh" "$work/debian" "${debian_suites[@]}" >/dev/null
dsc=$(echo "$work"/debian/tetraeder_*.dsc)
for suite in "${debian_suites[@]}"; do
  deb=$(echo "$work/debian/$suite"/tetraeder_*+deb*_amd64.deb)
  "$src/scripts/autopkgtest_deb.sh" "$suite" "$dsc" "$deb" >/dev/null
  "$src/scripts/reprotest_deb.sh" "$suite" "$dsc" >/dev/null
  cp "$deb" "$out/"
done
cp "$dsc" "${dsc%.dsc}.debian.tar.xz" "$work"/debian/tetraeder_*.orig.tar.xz "$out/"

# The Windows program, without its tests.
(
  cd "$src"
  cmake --preset windows -DTETRAEDER_BUILD_TESTS=OFF >/dev/null
  cmake --build --preset windows --target tetraeder -j "$(nproc)"
)
exe=$src/build-windows/tetraeder.exe
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$src/build-windows/CMakeCache.txt")
[ -n "$version" ] || { echo "release.sh: no project version in the Windows build" >&2; exit 1; }
if [ -n "${TETRAEDER_SIGN_PKCS12:-}" ]; then
  "$src/scripts/sign_windows.sh" "$exe"
else
  echo "release.sh: no TETRAEDER_SIGN_PKCS12: the Windows files are not signed" \
    "(Windows SmartScreen warns of unsigned downloads)"
fi

# The zip: its members in a fixed order, with fixed modes and the commit's
# time, without extra attributes (owner, local time stamps).
zip_dir=$work/zip
mkdir -p "$zip_dir"
cp "$exe" "$zip_dir/tetraeder.exe"
# shellcheck source=scripts/lib/windows_text.sh
source "$src/scripts/lib/windows_text.sh"
windows_text "$src/LICENSE" "$zip_dir/LICENSE.txt"
windows_text "$src/THIRD-PARTY-NOTICES" "$zip_dir/THIRD-PARTY-NOTICES.txt"
cp "$src/packaging/windows/LIESMICH-README.txt" "$zip_dir/"
chmod 0644 "$zip_dir"/*
chmod 0755 "$zip_dir/tetraeder.exe"
touch -d "@$SOURCE_DATE_EPOCH" "$zip_dir"/*
zip_name=tetraeder-$version-windows-x64.zip
(
  cd "$zip_dir"
  zip -X -q -9 "$out/$zip_name" LICENSE.txt LIESMICH-README.txt THIRD-PARTY-NOTICES.txt tetraeder.exe
)

# The Windows installer.
"$src/scripts/build_msi.sh" "$exe" "$version" "$out/tetraeder-$version-x64.msi"
[ -z "${TETRAEDER_SIGN_PKCS12:-}" ] || "$src/scripts/sign_windows.sh" "$out/tetraeder-$version-x64.msi"

# The page for web browsers.
"$src/scripts/package_web.sh" "$out" >/dev/null

# Into dist/. The checksums cover every release file of this version there,
# so that the packages of a run on the other Debian release, put into the
# same dist/, are listed beside these.
mkdir -p dist
cp "$out"/* dist/
(cd dist && sha256sum "tetraeder_$version"{-*.deb,-*.dsc,-*.debian.tar.xz,.orig.tar.xz} "tetraeder-$version-"* >SHA256SUMS)
echo "release.sh: dist/ of $root:"
(cd dist && cat SHA256SUMS)
