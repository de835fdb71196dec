#!/usr/bin/env bash
# reprotest_deb.sh SUITE DSC: checks with Debian's reprotest that the source
# package DSC builds reproducibly on the Debian release SUITE: two builds,
# the second under other conditions (time, build path, user, umask, locale,
# time zone, kernel, CPU count, host name, home, environment, and the order
# in which the file system lists a folder where FUSE works here), must give
# the same bytes in every binary package.
#
# reprotest runs in a throwaway root of SUITE that mmdebstrap makes for it,
# with the package's build dependencies and reprotest's own tools from that
# release, and fakeroot, with which Debian 12's dpkg builds the binary
# packages of a source that names no Rules-Requires-Root (as root in a
# plain chroot, else through user namespaces); both
# builds run there with dpkg-buildpackage. Its log goes to
# reprotest-SUITE.log beside DSC. The package's tests are left out
# (DEB_BUILD_OPTIONS=nocheck): they change no byte of the packages, and
# package_deb.sh runs them.
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,15p' "$0" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
suite=$1
dsc=$(realpath "$2")
# shellcheck source=scripts/lib/debian_roots.sh
source "$root/scripts/lib/debian_roots.sh"
suite_tag "$suite" >/dev/null
"$root/scripts/install_deps.sh" package

if [ "$(id -u)" = 0 ]; then
  bootstrap_mode=root
else
  bootstrap_mode=unshare
  need_subordinate_ids
fi
# The order of a folder's entries is varied through disorderfs, a FUSE file
# system; without a FUSE device that root may use, that variation is left
# out and said so.
variations=+all
if [ -c /dev/fuse ] && [ -r /dev/fuse ] && [ -w /dev/fuse ]; then
  fuse=yes
else
  fuse=no
  variations+=,-fileordering
  echo "reprotest_deb.sh: no FUSE device here: the order of folder entries is not varied" >&2
fi

mapfile -t sources < <(suite_sources "$suite")
mapfile -t options < <(suite_mmdebstrap_options "$suite")
log=${dsc%.dsc}-reprotest-$suite.log
files=$(awk '/^Files:/ {f = 1; next} /^[^ ]/ {f = 0} f {print $3}' "$dsc")
copy_in=("$dsc")
for f in $files; do copy_in+=("$(dirname "$dsc")/$f"); done
name=$(basename "$dsc")
echo "reprotest_deb.sh: $name on $suite (variations $variations; mmdebstrap in $bootstrap_mode mode)" >&2
rc=0
mmdebstrap --mode="$bootstrap_mode" --variant=buildd "${options[@]}" \
  --include=reprotest,disorderfs,faketime,fakeroot,locales-all,sudo,diffoscope-minimal \
  --customize-hook="mkdir -p \"\$1/srv/source\"" \
  --customize-hook="copy-in ${copy_in[*]} /srv/source" \
  --customize-hook="chroot \"\$1\" apt-get -y --no-install-recommends build-dep /srv/source/$name" \
  --customize-hook="chroot \"\$1\" useradd --create-home builder" \
  --customize-hook="\"$root/scripts/lib/reprotest_sudo.sh\" \"\$1\"" \
  --customize-hook="[ $fuse = no ] || [ -c \"\$1/dev/fuse\" ] || mknod -m 666 \"\$1/dev/fuse\" c 10 229 || mount --bind /dev/fuse \"\$1/dev/fuse\"" \
  --customize-hook="ln -sf ../proc/self/mounts \"\$1/etc/mtab\"" \
  --customize-hook="chroot \"\$1\" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEB_BUILD_OPTIONS=nocheck sh -c 'cd /srv/source && reprotest --verbosity=1 --min-cpus=2 --variations=$variations --vary=user_group.available+=builder:builder --vary=domain_host.use_sudo=1 $name -- null' >\"\$1/srv/reprotest.log\" 2>&1 || touch \"\$1/srv/failed\"" \
  --customize-hook="copy-out /srv/reprotest.log $(dirname "$log")/" \
  --customize-hook="awk -v root=\"\$1/\" 'index(\$2, root) == 1 && \$3 ~ /^fuse/ {print \$2}' /proc/mounts | xargs -r -n1 umount -l" \
  --customize-hook="[ ! -e \"\$1/srv/failed\" ]" \
  "$suite" /dev/null "${sources[@]}" >"$log.mmdebstrap" 2>&1 || rc=$?
[ -f "$(dirname "$log")/reprotest.log" ] && mv "$(dirname "$log")/reprotest.log" "$log"
grep -E '^(Reproduction|Reproducible|.*reproduc)' "$log" 2>/dev/null | tail -n 5 || true
if [ "$rc" -ne 0 ]; then
  tail -n 30 "$log" "$log.mmdebstrap" >&2 2>/dev/null
  echo "reprotest_deb.sh: $name is not reproducible on $suite, or reprotest did not finish: $log" >&2
  exit 1
fi
echo "reprotest_deb.sh: $name builds reproducibly on $suite"
