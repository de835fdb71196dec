#!/usr/bin/env bash
# Builds the calculator alone (preset "app", build-app/) and starts it on
# the user's display; later runs reuse the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install_deps.sh run
[ -f build-app/CMakeCache.txt ] || cmake --preset app
cmake --build --preset app
exec build-app/app/tetraeder
