#!/usr/bin/env bash
# Builds the calculator and starts it on the user's display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
scripts/configure.sh build
cmake --build build
if [ -x build/app/tetraeder ]; then
  exec build/app/tetraeder
else
  echo "Built the numeric core; the window program is not part of this tree yet."
fi
