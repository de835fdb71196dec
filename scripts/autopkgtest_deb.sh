#!/usr/bin/env bash
# autopkgtest_deb.sh SUITE DSC DEB...: runs the package's autopkgtest
# (debian/tests/ of the source package DSC) against the binary packages DEB
# in a new copy of SUITE's clean root (scripts/lib/debian_roots.sh), which
# installs them with what they depend on from that release, as a user
# installs them. Its log and summary go to autopkgtest-SUITE/ beside DSC.
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,6p' "$0" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
suite=$1
dsc=$(realpath "$2")
shift 2
debs=()
for deb in "$@"; do debs+=("$(realpath "$deb")"); done
# shellcheck source=scripts/lib/debian_roots.sh
source "$root/scripts/lib/debian_roots.sh"
"$root/scripts/install_deps.sh" package

results=$(dirname "$dsc")/autopkgtest-$suite
rm -rf "$results"
tarball=$(root_tarball "$suite")
mode=$(root_mode)
if [ "$mode" = unshare ]; then
  need_subordinate_ids
  server=(unshare --release "$suite" --arch "$debian_arch" --tarball "$tarball")
else
  test_root=$(unpack_root "$suite")
  trap 'remove_root "$test_root"' EXIT
  server=(chroot "$test_root")
fi
echo "autopkgtest_deb.sh: testing $(basename "${debs[0]}") on $suite ($mode)" >&2
rc=0
autopkgtest --apt-upgrade --output-dir="$results" "${debs[@]}" "$dsc" -- "${server[@]}" >"$results.log" 2>&1 || rc=$?
cat "$results/summary" 2>/dev/null || tail -n 40 "$results.log"
[ "$rc" -eq 0 ] || { echo "autopkgtest_deb.sh: autopkgtest failed ($rc) on $suite; the whole log: $results.log" >&2; exit 1; }
