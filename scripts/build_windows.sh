#!/usr/bin/env bash
# Cross-builds the Windows program and its tests with MinGW-w64 (preset
# "windows") into build-windows/, after installing what that needs. Leaves
# build-windows/tetraeder.exe, a program that needs only the DLLs that come
# with Windows; `wine build-windows/tetraeder.exe` runs it here, and
# `ctest --preset windows` runs the tests under Wine (in the build's own
# Wine prefix, build-windows/wineprefix, made once by the build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install_deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
if [ -f build-windows/tetraeder.exe ]; then
  echo "build_windows.sh: built build-windows/tetraeder.exe"
else
  echo "build_windows.sh: the build left no build-windows/tetraeder.exe" >&2
  exit 1
fi
