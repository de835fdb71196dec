#!/usr/bin/env bash
# configure.sh BUILD_DIR [cmake options...]: configures with Ninja the first
# time, and reuses an existing build folder as it is afterwards.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "$@" >/dev/null
else
  cmake -S "$root" -B "$dir" -G Ninja "$@"
fi
