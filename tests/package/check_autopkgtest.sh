#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests/) against the package that
# the test package.deb built into OUTDIR, in a clean root of this machine's
# Debian release (scripts/autopkgtest_deb.sh).
#
# Usage: check_autopkgtest.sh SOURCE_DIR OUTDIR
set -uo pipefail
source_dir="$1" out="$2"
# shellcheck disable=SC1091
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
dsc=$(echo "$out"/tetraeder_*.dsc)
deb=$(echo "$out/$suite"/tetraeder_*+deb*_"$(dpkg --print-architecture)".deb)
if [ ! -f "$dsc" ] || [ ! -f "$deb" ]; then
  echo "FAIL: no source package and $suite package in $out (package.deb makes them)" >&2
  exit 1
fi
"$source_dir/scripts/autopkgtest_deb.sh" "$suite" "$dsc" "$deb" || { echo "FAIL: autopkgtest" >&2; exit 1; }
echo "PASS: autopkgtest of $(basename "$deb") on $suite"
