#!/usr/bin/env bash
# package_deb.sh [OUTDIR [SUITE...]]: builds the Debian source package of
# the checkout and, from it, with sbuild in a clean root of each Debian
# release SUITE (scripts/lib/debian_roots.sh), the way Debian's build
# daemons build (the machine's own release when none is named):
#   bookworm, trixie  the binary package for users of Debian 12 and 13,
#                     tetraeder_<version>+deb12_amd64.deb (+deb13)
#   sid               the upload for Debian unstable, which a sponsor signs
#                     and uploads: the source package and the binary
#                     packages of its own version, tetraeder_<version>_amd64.deb,
#                     in one tetraeder_<version>_amd64.changes
# Into OUTDIR (default dist/) goes the source package, tetraeder_<version>.dsc
# with the project's files (.orig.tar.xz) and debian/ (.debian.tar.xz), and
# into OUTDIR/SUITE/ what sbuild made of it: the package, its -dbgsym
# package, .buildinfo, .changes and sbuild's log. It prints the path of each
# release's package. <version> is debian/changelog's: the project's (the
# test resources.version holds it to project()), "+ds" (below) and the
# Debian revision, 1.0.0+ds-1.
#
# The .orig.tar.xz holds the files git tracks, as the working tree has them
# (so build folders stay out), less those that Files-Excluded of
# debian/copyright names, which the version's "+ds" says
# (scripts/lib/source_tarball.sh, which makes the release's upstream
# tarball too); the files' times in the tarballs are the changelog's. The
# build runs the package's tests (DEB_BUILD_OPTIONS=nocheck leaves them
# out), and lintian of that release must find no error and no warning
# (scripts/lib/sbuild.conf). For Debian 12 and 13 sbuild appends the release
# tag, "+deb12", as a changelog entry of its own dated one second after the
# changelog's last entry (a later date, as lintian asks of a new entry), so
# the same source gives the same package whenever it is built; the upload
# for unstable carries the changelog as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=${1:-dist}
shift || true
# shellcheck source=scripts/lib/debian_roots.sh
source scripts/lib/debian_roots.sh
# shellcheck source=scripts/lib/source_tarball.sh
source scripts/lib/source_tarball.sh
suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=("$(running_suite)")
for suite in "${suites[@]}"; do suite_tag "$suite" >/dev/null; done
mkdir -p "$out"
out=$(cd "$out" && pwd)
scripts/install_deps.sh package

mode=$(root_mode)
[ "$mode" = unshare ] && need_subordinate_ids

# The source package.
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
timestamp=$(dpkg-parsechangelog -l debian/changelog -S Timestamp)
maintainer=$(sed -n 's/^Maintainer: //p' debian/control)
work=$(mktemp -d)
roots=()
cleanup() {
  local r
  for r in "${roots[@]}"; do remove_root "$r"; done
  rm -rf "$work"
}
trap cleanup EXIT
upstream=${version%-*}
# What the Debian source leaves out of the project's files, and the "+ds"
# that says so.
mapfile -t excluded < <(files_excluded debian/copyright)
if [ ${#excluded[@]} -gt 0 ] && [[ $upstream != *+ds ]]; then
  echo "package_deb.sh: debian/copyright leaves out files (Files-Excluded), but the version $version says no +ds" >&2
  exit 1
elif [ ${#excluded[@]} -eq 0 ] && [[ $upstream == *+ds ]]; then
  echo "package_deb.sh: the version $version says +ds, but debian/copyright leaves out no files (Files-Excluded)" >&2
  exit 1
fi
pathspecs=()
for path in "${excluded[@]}"; do pathspecs+=(":(exclude)$path"); done
orig=$work/tetraeder_$upstream.orig.tar.xz
source_tarball "$root" "$orig" "tetraeder-$upstream" "$timestamp" "${pathspecs[@]}"
# The Debian source: those files with debian/ as the working tree has it.
tar -C "$work" -xf "$orig"
source_tree "$root" "$work/tetraeder-$upstream" debian
(cd "$work" && SOURCE_DATE_EPOCH=$timestamp dpkg-source --build "tetraeder-$upstream" >/dev/null)
dsc=tetraeder_$version.dsc
cp "$work/$dsc" "$work/tetraeder_$upstream.orig.tar.xz" "$work/tetraeder_$version.debian.tar.xz" "$out/"

for suite in "${suites[@]}"; do
  tag=$(suite_tag "$suite")
  dir=$out/$suite
  rm -rf "$dir"
  mkdir -p "$dir"
  tarball=$(root_tarball "$suite")
  dist=$suite
  [ "$suite" != sid ] || dist=unstable
  options=(--dist="$dist" --arch="$debian_arch" --arch-any --no-arch-all --build-dir="$dir" --nolog --jobs="$(nproc)")
  if [ -n "$tag" ]; then
    options+=(--no-source --append-to-version="+$tag" --binNMU-timestamp="$((timestamp + 1))" --maintainer="$maintainer")
    deb=$dir/tetraeder_$version+${tag}_$debian_arch.deb
  else
    # The upload: the source package (rebuilt in the root by its own
    # dpkg-source, the .orig.tar.xz as it is) with the binary packages,
    # as Debian takes a new package.
    options+=(--source)
    deb=$dir/tetraeder_${version}_$debian_arch.deb
  fi
  if [ "$mode" = unshare ]; then
    options+=(--chroot-mode=unshare --chroot="$tarball")
  else
    # As root without user namespaces: a new copy of the root, entered
    # with chroot through autopkgtest's chroot server. sbuild runs the
    # server's chroot command with the build's environment, whose PATH it
    # clears on this side, so the command names its own.
    build_root=$(unpack_root "$suite")
    roots+=("$build_root")
    options+=(--chroot-mode=autopkgtest --autopkgtest-virt-server=autopkgtest-virt-chroot
      --autopkgtest-virt-server-opt="--gain-root=/usr/bin/env PATH=/usr/sbin:/usr/bin:/sbin:/bin"
      --autopkgtest-virt-server-opt="$build_root" --chroot="$suite-$debian_arch")
  fi
  echo "package_deb.sh: building $dsc for $suite ($mode) in $dir" >&2
  if ! SBUILD_CONFIG=$root/scripts/lib/sbuild.conf sbuild "${options[@]}" "$out/$dsc" >"$dir/sbuild.log" 2>&1; then
    tail -n 60 "$dir/sbuild.log" >&2
    echo "package_deb.sh: sbuild failed for $suite; the whole log: $dir/sbuild.log" >&2
    exit 1
  fi
  [ -f "$deb" ] || { echo "package_deb.sh: sbuild made no $(basename "$deb")" >&2; exit 1; }
  echo "$deb"
done
