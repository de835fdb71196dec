#!/usr/bin/env bash
# package_deb.sh [OUTDIR [SUITE...]]: builds the Debian source package of
# the checkout and, from it, the binary package of each Debian release SUITE
# (bookworm: Debian 12, trixie: Debian 13; the machine's own release when
# none is named) with sbuild in a clean root of that release
# (scripts/lib/debian_roots.sh), the way Debian's build daemons build. Into
# OUTDIR (default dist/) goes the source package, tetraeder_<version>.dsc
# with the project's files (.orig.tar.xz) and debian/ (.debian.tar.xz), and
# into OUTDIR/SUITE/ what sbuild made of it:
#   tetraeder_<version>+deb12_amd64.deb  the package (+deb13 for trixie)
#   tetraeder-dbgsym_...deb, .buildinfo, .changes, and sbuild's log
# It prints the path of each release's package. <version> is debian/
# changelog's: the project's (the test resources.version holds it to
# project()) and the Debian revision, 1.0.0-1.
#
# The source package is made of the files git tracks, as the working tree
# has them, so build folders stay out; the files' times in its tarballs
# are the changelog's. The build runs the package's tests
# (DEB_BUILD_OPTIONS=nocheck leaves them out), and lintian of that release
# must find no error and no warning (scripts/lib/sbuild.conf). The release
# tag "+deb12" is appended by sbuild as an entry of its own dated one second
# after the changelog's last entry (a later date, as lintian asks of a new
# entry), so the same source gives the same package whenever it is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=${1:-dist}
shift || true
# shellcheck source=scripts/lib/debian_roots.sh
source scripts/lib/debian_roots.sh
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
tree=$work/tetraeder-$upstream
mkdir -p "$tree"
# Every tracked file but the accessibility audit's copy of axe-core: a
# test's tool the package does not build, and minified JavaScript, which
# a Debian source package carries only with its own sources.
git ls-files -z -- . ':!tests/e2e_web/axe-core' | (cd "$root" && xargs -0 cp --parents -t "$tree" --)
tar -C "$work" --sort=name --mtime="@$timestamp" --owner=0 --group=0 --numeric-owner \
  --mode=go=rX,u+rw,a-s --exclude="tetraeder-$upstream/debian" -cf - "tetraeder-$upstream" |
  xz -9 -T1 >"$work/tetraeder_$upstream.orig.tar.xz"
(cd "$work" && SOURCE_DATE_EPOCH=$timestamp dpkg-source --build "tetraeder-$upstream" >/dev/null)
dsc=tetraeder_$version.dsc
cp "$work/$dsc" "$work/tetraeder_$upstream.orig.tar.xz" "$work/tetraeder_$version.debian.tar.xz" "$out/"

for suite in "${suites[@]}"; do
  tag=$(suite_tag "$suite")
  dir=$out/$suite
  rm -rf "$dir"
  mkdir -p "$dir"
  tarball=$(root_tarball "$suite")
  options=(
    --dist="$suite" --arch="$debian_arch" --arch-any --no-arch-all --no-source
    --append-to-version="+$tag" --binNMU-timestamp="$((timestamp + 1))" --maintainer="$maintainer"
    --build-dir="$dir" --nolog --jobs="$(nproc)"
  )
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
  deb=$dir/tetraeder_$version+${tag}_$debian_arch.deb
  [ -f "$deb" ] || { echo "package_deb.sh: sbuild made no $(basename "$deb")" >&2; exit 1; }
  echo "$deb"
done
