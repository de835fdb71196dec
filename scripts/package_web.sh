#!/usr/bin/env bash
# package_web.sh <out folder>: builds the page for web browsers from this
# checkout (preset web, without its tests) and writes
# <out>/tetraeder-<version>-web.zip: the page's folder (build-web/web/) as
# it is served, with LICENSE and THIRD-PARTY-NOTICES. Its members are in a
# fixed order, with fixed modes, the time SOURCE_DATE_EPOCH (the commit's
# when unset) and no extra attributes, and the build writes no folder into
# the program, so the same commit gives the same bytes (scripts/release.sh
# runs it in a fresh clone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
cd "$root"
scripts/install_deps.sh web
: "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C

cmake --preset web -DTETRAEDER_BUILD_TESTS=OFF >/dev/null
cmake --build --preset web --target tetraeder_web -j "$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-web/CMakeCache.txt)
[ -n "$version" ] || { echo "package_web.sh: no project version in the web build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page=$work/tetraeder-$version-web
mkdir -p "$page"
cp build-web/web/* "$page/"
cp LICENSE THIRD-PARTY-NOTICES "$page/"
chmod 0644 "$page"/*
touch -d "@$SOURCE_DATE_EPOCH" "$page" "$page"/*
zip_name=tetraeder-$version-web.zip
rm -f "$out/$zip_name"
(
  cd "$work"
  find "tetraeder-$version-web" -print | LC_ALL=C sort | zip -X -q -9 -D "$out/$zip_name" -@
)
echo "$out/$zip_name"
