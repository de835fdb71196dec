#!/usr/bin/env bash
# build_msi.sh EXE VERSION OUT.msi: the Windows installer of tetraeder.exe
# EXE for VERSION (x.y.z, the project's version), written to OUT.msi, built
# with wixl from packaging/windows/tetraeder.wxs (Debian packages wixl,
# msitools, faketime: scripts/install_deps.sh windows).
#
# The same inputs give the same bytes: the product code is a name-based
# UUID of the upgrade code and the version, the package code one of the
# upgrade code, the version and the inputs' contents, the packed files'
# times and the package's own dates are SOURCE_DATE_EPOCH (by default the
# time of the last commit). wixl draws a random package code and stamps the
# current time, so it runs under a frozen clock and msibuild writes the
# summary information again with the package code.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 EXE VERSION OUT.msi" >&2; exit 2; }
exe=$1
version=$2
out=$3
root=$(cd "$(dirname "$0")/.." && pwd)
wxs=$root/packaging/windows/tetraeder.wxs

[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "$0: version '$version' is not x.y.z" >&2; exit 2; }
[ -f "$exe" ] || { echo "$0: no program at $exe" >&2; exit 1; }
for tool in wixl msibuild msiinfo faketime python3; do
  command -v "$tool" >/dev/null ||
    { echo "$0: $tool is not installed (scripts/install_deps.sh windows installs it)" >&2; exit 1; }
done
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    { echo "$0: SOURCE_DATE_EPOCH is not set and $root is no git checkout" >&2; exit 1; }
fi
stamp=$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The installed names; the licence texts as Windows reads text
# (scripts/lib/windows_text.sh).
# shellcheck source=scripts/lib/windows_text.sh
source "$root/scripts/lib/windows_text.sh"
src=$work/src
mkdir "$src"
cp "$exe" "$src/tetraeder.exe"
windows_text "$root/LICENSE" "$src/LICENSE.txt"
windows_text "$root/THIRD-PARTY-NOTICES" "$src/THIRD-PARTY-NOTICES.txt"
cp "$root/app/resources/tetraeder.ico" "$src/tetraeder.ico"
touch -d "@$SOURCE_DATE_EPOCH" "$src"/*

upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-Fa-f-]*\)".*/\1/p' "$wxs")
[ -n "$upgrade_code" ] || { echo "$0: no UpgradeCode in $wxs" >&2; exit 1; }
inputs=$(cd "$src" && sha256sum tetraeder.exe LICENSE.txt THIRD-PARTY-NOTICES.txt tetraeder.ico; sha256sum <"$wxs")
read -r product_code package_code < <(python3 - "$upgrade_code" "$version" "$inputs" <<'PY'
import sys, uuid
upgrade, version, inputs = sys.argv[1:]
space = uuid.UUID(upgrade)
product = uuid.uuid5(space, "product " + version)
package = uuid.uuid5(space, "package " + version + "\n" + inputs)
print(str(product).upper(), str(package).upper())
PY
)

msi=$work/tetraeder.msi
frozen=(env TZ=UTC faketime -f "$stamp")
(cd "$src" && "${frozen[@]}" wixl -a x64 -D Version="$version" -D ProductCode="$product_code" \
  -o "$msi" "$wxs")
# The summary information as wixl wrote it (its subject is the package's
# description), with the package code.
subject=$(msiinfo suminfo "$msi" | sed -n 's/^Subject: //p')
[ -n "$subject" ] || { echo "$0: wixl wrote no subject into $msi" >&2; exit 1; }
"${frozen[@]}" msibuild "$msi" -s "$subject" "The Tetraeder developers" "x64;1033" \
  "{$package_code}"
mkdir -p "$(dirname "$out")"
cp "$msi" "$out"
echo "$out: Tetraeder $version, product code {$product_code}, package code {$package_code}"
