#!/usr/bin/env bash
# Builds the calculator and starts it on the user's display. The first run
# configures build/ for the program alone (preset "app"); a build/ that the
# tests configured is reused as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh run
[ -f build/CMakeCache.txt ] || cmake --preset app
cmake --build --preset app
exec build/app/tetraeder
