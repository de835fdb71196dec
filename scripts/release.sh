#!/usr/bin/env bash
# release.sh: builds the release files of the current commit into dist/:
#   tetraeder-<version>.tar.xz               the source: every file git tracks
#   tetraeder_<dversion>+deb12_amd64.deb     the Debian packages for
#   tetraeder_<dversion>+deb13_amd64.deb     Debian 12 and 13
#   tetraeder_<dversion>.dsc                 and the Debian source package they
#   tetraeder_<version>+ds.orig.tar.xz       are built from by sbuild in a clean
#   tetraeder_<dversion>.debian.tar.xz       root of each release
#                                            (package_deb.sh); each package
#                                            passes lintian, its autopkgtest
#                                            (autopkgtest_deb.sh) and reprotest
#                                            (reprotest_deb.sh) on its release
#   tetraeder-<version>-windows-x64.zip      tetraeder.exe, LICENSE.txt,
#                                            THIRD-PARTY-NOTICES.txt, LIESMICH-README.txt
#   tetraeder-<version>-x64.msi              the Windows installer
#   tetraeder-<version>-web.zip              the page for web browsers (package_web.sh)
#   SHA256SUMS                               the checksums of this version's files in dist/
#   SHA256SUMS.asc, tetraeder-<version>.tar.xz.asc, tetraeder-signing-key.asc
#                                            with a signing key (below)
# and, beside them, not for users, dist/unstable/: the upload of the source
# package to Debian unstable that a sponsor signs and uploads (its
# tetraeder_<dversion>_amd64.changes with the source and binary packages it
# names), built the same way for unstable and checked there by lintian,
# autopkgtest and reprotest. <version> is the project's (project() in
# CMakeLists.txt), <dversion> the Debian source package's of
# debian/changelog: the version, "+ds" (the Debian source leaves out what
# Files-Excluded of debian/copyright names) and the Debian revision.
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
#
# Signing the release: with TETRAEDER_SIGN_OPENPGP_KEY naming an OpenPGP key
# (its fingerprint in the caller's GnuPG keyring, or a file with the secret
# key; TETRAEDER_SIGN_OPENPGP_PASSWORD_FILE a file with its passphrase, if
# gpg-agent is not to ask), SHA256SUMS and the source tarball get detached
# signatures and the key's public part is written beside them
# (scripts/sign_release.sh); without one, release.sh says that they are
# unsigned.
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
# The upload for Debian unstable (sid) is built and checked the same way.
debian_suites=(bookworm trixie sid)
mkdir -p "$root/build-roots"
ln -s "$root/build-roots" "$src/build-roots"
"$src/scripts/package_deb.sh" "$work/debian" "${debian_suites[@]}" >"$work/debs"
mapfile -t debs <"$work/debs"
dsc=$(echo "$work"/debian/tetraeder_*.dsc)
for i in "${!debian_suites[@]}"; do
  suite=${debian_suites[i]}
  "$src/scripts/autopkgtest_deb.sh" "$suite" "$dsc" "${debs[i]}" >/dev/null
  "$src/scripts/reprotest_deb.sh" "$suite" "$dsc" >/dev/null
  if [ "$suite" = sid ]; then
    upload=$work/unstable
    mkdir -p "$upload"
    changes=${debs[i]%.deb}.changes
    cp "$changes" "$upload/"
    awk '/^Files:/ {f = 1; next} /^[^ ]/ {f = 0} f {print $5}' "$changes" |
      while read -r file; do cp "$(dirname "$changes")/$file" "$upload/" || exit 1; done
  else
    cp "${debs[i]}" "$out/"
  fi
done
cp "$dsc" "${dsc%.dsc}.debian.tar.xz" "$work"/debian/tetraeder_*.orig.tar.xz "$out/"

# The source: every file git tracks, in tetraeder-<version>/ (the Debian
# source package's .orig.tar.xz is the same less Files-Excluded).
version=$(sed -n 's/^project(tetraeder VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
# shellcheck source=scripts/lib/source_tarball.sh
source "$src/scripts/lib/source_tarball.sh"
source_tarball "$src" "$out/tetraeder-$version.tar.xz" "tetraeder-$version" "$SOURCE_DATE_EPOCH"

# The Windows program, without its tests.
(
  cd "$src"
  cmake --preset windows -DTETRAEDER_BUILD_TESTS=OFF >/dev/null
  cmake --build --preset windows --target tetraeder -j "$(nproc)"
)
exe=$src/build-windows/tetraeder.exe
[ "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$src/build-windows/CMakeCache.txt")" = "$version" ] ||
  { echo "release.sh: the Windows build is not of version $version" >&2; exit 1; }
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

# Into dist/. The checksums cover every release file of this version there;
# the signatures, with a key, cover the checksums and the source tarball
# (for uscan, which checks the tarball it fetches).
mkdir -p dist
rm -rf dist/unstable dist/SHA256SUMS.asc "dist/tetraeder-$version.tar.xz.asc" dist/tetraeder-signing-key.asc
cp "$out"/* dist/
cp -r "$work/unstable" dist/
debian_upstream=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
debian_upstream=${debian_upstream%-*}
(cd dist && sha256sum "tetraeder-$version.tar.xz" "tetraeder_$debian_upstream"{-*.deb,-*.dsc,-*.debian.tar.xz,.orig.tar.xz} \
  "tetraeder-$version-"* >SHA256SUMS)
"$src/scripts/sign_release.sh" dist SHA256SUMS "tetraeder-$version.tar.xz"
echo "release.sh: dist/ of $root:"
(cd dist && cat SHA256SUMS)
echo "release.sh: the upload for Debian unstable: dist/unstable/$(basename "$changes")"
