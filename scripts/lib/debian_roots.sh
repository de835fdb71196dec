# shellcheck shell=bash
# The clean roots the Debian package is built and tested in, sourced by
# scripts/package_deb.sh, scripts/autopkgtest_deb.sh and
# scripts/reprotest_deb.sh.
#
# A root is a tarball of a Debian release's build system (mmdebstrap
# --variant=buildd: essential packages, apt, build-essential), made once
# and kept as build-roots/SUITE-ARCH.tar in the checkout; every build and
# test unpacks a new copy of it and installs what it needs into that copy,
# so nothing carries over from one run to the next.
#
# Two ways into a root, chosen by what the machine allows:
#   unshare  Linux user namespaces (sbuild --chroot-mode=unshare,
#            autopkgtest-virt-unshare): no root needed, only subordinate
#            user and group ids (/etc/subuid, /etc/subgid), which Debian
#            gives every user that adduser creates. The way Debian's own
#            build daemons build.
#   chroot   a plain chroot, as root, for where user namespaces are not to
#            be had: the kernel refuses them inside a chroot, so a CI run in
#            a chroot of its own takes this way.

debian_roots_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-roots
debian_arch=$(dpkg --print-architecture)

# debian_mirror: TETRAEDER_DEBIAN_MIRROR, else the machine's own Debian
# mirror, else deb.debian.org.
debian_mirror() {
  local mirror=${TETRAEDER_DEBIAN_MIRROR:-}
  if [ -z "$mirror" ] && grep -qs '^ID=debian' /etc/os-release; then
    mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
  fi
  echo "${mirror:-http://deb.debian.org/debian}"
}

# running_suite: the code name of the machine's Debian release.
# shellcheck disable=SC1091
running_suite() { (. /etc/os-release && echo "${VERSION_CODENAME:-}"); }

# suite_tag SUITE: the release's tag in the binary packages' version, deb12,
# deb13; none (an empty line) for unstable, sid, where the package is
# uploaded with the source package's own version.
suite_tag() {
  case "$1" in
    bookworm) echo deb12 ;;
    trixie) echo deb13 ;;
    sid) echo ;;
    *)
      echo "debian_roots.sh: unknown Debian release '$1' (bookworm, trixie, sid)" >&2
      return 1
      ;;
  esac
}

# root_mode: unshare when this process may make a user namespace, else
# chroot when it is root; fails otherwise. TETRAEDER_ROOT_MODE=chroot takes
# the chroot way where both would work (to try it).
root_mode() {
  if [ "${TETRAEDER_ROOT_MODE:-}" = chroot ] && [ "$(id -u)" = 0 ]; then
    echo chroot
  elif unshare --user --map-root-user true 2>/dev/null; then
    echo unshare
  elif [ "$(id -u)" = 0 ]; then
    echo chroot
  else
    echo "debian_roots.sh: this machine allows no user namespaces, and a plain chroot needs root" >&2
    return 1
  fi
}

# need_subordinate_ids: the user namespaces of sbuild and mmdebstrap map the
# root's users to the running user's subordinate ids. A user without them is
# given a range when the script runs as root (root has none by default);
# anyone else is told how to get one.
need_subordinate_ids() {
  local user
  user=$(id -un)
  if grep -qs "^$user:" /etc/subuid && grep -qs "^$user:" /etc/subgid; then
    return 0
  fi
  if [ "$(id -u)" = 0 ]; then
    usermod --add-subuids 100000-165535 --add-subgids 100000-165535 "$user"
  else
    echo "debian_roots.sh: $user has no subordinate ids; as root: usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user" >&2
    return 1
  fi
}

# suite_sources SUITE: the apt sources of SUITE's roots, one a line: the
# release with its updates and its security updates; unstable (sid) has
# neither.
suite_sources() {
  local mirror
  mirror=$(debian_mirror)
  echo "deb $mirror $1 main"
  if [ "$1" != sid ]; then
    echo "deb $mirror $1-updates main"
    echo "deb ${mirror%/debian}/debian-security $1-security main"
  fi
}

# suite_mmdebstrap_options SUITE: mmdebstrap's options for SUITE's roots, one
# a line. Unstable's Release file is valid for a week only, which a mirror
# that serves a snapshot of the archive (as this project's machines have) is
# past: apt in unstable's roots takes it all the same.
suite_mmdebstrap_options() {
  [ "$1" != sid ] || echo '--aptopt=Acquire::Check-Valid-Until "false"'
}

# root_tarball SUITE: the path of SUITE's root tarball, made first when it
# is not there yet (a few minutes; its log beside it).
root_tarball() {
  local suite=$1 mirror tarball mode sources options
  tarball=$debian_roots_dir/$suite-$debian_arch.tar
  if [ ! -s "$tarball" ]; then
    mirror=$(debian_mirror)
    mode=root
    [ "$(id -u)" = 0 ] || mode=unshare
    mkdir -p "$debian_roots_dir"
    mapfile -t sources < <(suite_sources "$suite")
    mapfile -t options < <(suite_mmdebstrap_options "$suite")
    echo "debian_roots.sh: making the $suite root from $mirror (once): $tarball" >&2
    if ! mmdebstrap --mode="$mode" --variant=buildd --format=tar "${options[@]}" "$suite" "$tarball.part" "${sources[@]}" \
      >"$debian_roots_dir/$suite-$debian_arch.log" 2>&1; then
      tail -n 5 "$debian_roots_dir/$suite-$debian_arch.log" >&2
      rm -f "$tarball.part"
      return 1
    fi
    mv "$tarball.part" "$tarball"
  fi
  echo "$tarball"
}

# unpack_root SUITE: unpacks a new copy of SUITE's root for the chroot way,
# with the machine's /proc, /sys and /dev and its name servers; prints its
# folder. remove_root FOLDER undoes it.
unpack_root() {
  local tarball dir
  tarball=$(root_tarball "$1") || return 1
  dir=$(mktemp -d "${TMPDIR:-/tmp}/debian-root-$1.XXXXXX")
  tar -C "$dir" -xf "$tarball"
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  mount -t proc proc "$dir/proc"
  mount -t sysfs sys "$dir/sys"
  mount --rbind /dev "$dir/dev"
  mount --make-rslave "$dir/dev"
  # sbuild's chroot way adds its build user and group inside the root
  # (groupadd, useradd): Debian 13's build system no longer has them
  # (passwd left the required packages), so the copy gets them here.
  if [ ! -x "$dir/usr/sbin/groupadd" ]; then
    if ! chroot "$dir" sh -c 'apt-get -qq update && DEBIAN_FRONTEND=noninteractive apt-get -qq -y install --no-install-recommends passwd' >"$dir.passwd.log" 2>&1; then
      tail -n 5 "$dir.passwd.log" >&2
      rm -f "$dir.passwd.log"
      remove_root "$dir"
      return 1
    fi
    rm -f "$dir.passwd.log"
  fi
  echo "$dir"
}
remove_root() {
  local m
  for m in dev proc sys; do
    if mountpoint -q "$1/$m"; then umount -R "$1/$m" 2>/dev/null || umount -R -l "$1/$m" || true; fi
  done
  rm -rf --one-file-system "$1" || true
}
