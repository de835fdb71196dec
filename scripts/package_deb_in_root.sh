#!/usr/bin/env bash
# package_deb_in_root.sh SUITE SOURCE OUTDIR: builds the Debian package of the
# checkout SOURCE for the Debian release SUITE (bookworm: Debian 12, trixie:
# Debian 13) in a root of that release of its own, with scripts/package_deb.sh
# run there, and puts it into OUTDIR. So one machine makes the packages of
# every release the project supports, each linked against its own release's
# libraries.
#
# The root is bootstrapped once with debootstrap from the Debian mirror
# (TETRAEDER_DEBIAN_MIRROR, else the machine's own Debian mirror, else
# deb.debian.org) with the release's updates and security sources, and kept
# as build-roots/SUITE.tar in this checkout; each build unpacks a new copy,
# so it starts from the base system alone. Needs root: sudo is used when not
# run as root.
set -euo pipefail
[ $# -eq 3 ] || { sed -n '2,14p' "$0" >&2; exit 2; }
suite=$1
source=$(cd "$2" && pwd)
mkdir -p "$3"
out=$(cd "$3" && pwd)
checkout=$(cd "$(dirname "$0")/.." && pwd)
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)

mirror=${TETRAEDER_DEBIAN_MIRROR:-}
if [ -z "$mirror" ] && grep -qs '^ID=debian' /etc/os-release; then
  mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
fi
mirror=${mirror:-http://deb.debian.org/debian}

base=$checkout/build-roots/$suite.tar
if [ ! -f "$base" ]; then
  echo "package_deb_in_root.sh: bootstrapping a Debian $suite root from $mirror (once)" >&2
  mkdir -p "$(dirname "$base")"
  fresh=$(mktemp -d)
  "${as_root[@]}" debootstrap --variant=minbase --include=ca-certificates,git "$suite" "$fresh" "$mirror" \
    >"$checkout/build-roots/$suite.log" 2>&1 ||
    { tail -5 "$checkout/build-roots/$suite.log" >&2; "${as_root[@]}" rm -rf --one-file-system "$fresh"; exit 1; }
  # The release with its updates and security fixes, as an installed
  # system has them.
  printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\nTypes: deb\nURIs: %s-security\nSuites: %s-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$suite" "$suite" "$mirror" "$suite" |
    "${as_root[@]}" tee "$fresh/etc/apt/sources.list.d/debian.sources" >/dev/null
  "${as_root[@]}" rm -f "$fresh/etc/apt/sources.list"
  "${as_root[@]}" tar -C "$fresh" -cf "$base.part" . && mv "$base.part" "$base"
  "${as_root[@]}" rm -rf --one-file-system "$fresh"
fi

root=$(mktemp -d)
unmount() {
  "${as_root[@]}" umount -R "$root/dev" 2>/dev/null || true
  "${as_root[@]}" umount "$root/proc" "$root/sys" 2>/dev/null || true
  "${as_root[@]}" rm -rf --one-file-system "$root"
}
trap unmount EXIT
"${as_root[@]}" tar -C "$root" -xf "$base"
"${as_root[@]}" cp /etc/resolv.conf "$root/etc/"
# A clone of the checkout's commit: its build folders stay out.
"${as_root[@]}" git clone --quiet "$source" "$root/src"
"${as_root[@]}" git -C "$root/src" checkout --quiet --detach "$(git -C "$source" rev-parse HEAD)"
"${as_root[@]}" mount -t proc proc "$root/proc"
"${as_root[@]}" mount --rbind /dev "$root/dev"
"${as_root[@]}" mount -t sysfs sys "$root/sys"
"${as_root[@]}" chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 LC_ALL=C TZ=UTC SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-}" DEBIAN_FRONTEND=noninteractive \
  bash -c 'cd /src && scripts/package_deb.sh /out' >&2
for deb in "$root"/out/*.deb; do
  cp "$deb" "$out/"
  echo "$out/$(basename "$deb")"
done
