#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config python3
  # the window
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev fonts-liberation
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev locales
  xvfb xauth xdotool xclip x11-utils
  # fuzzing
  clang libclang-rt-14-dev
  # desktop install checks, and the Windows resource script compiled as a check
  desktop-file-utils appstream binutils-mingw-w64-x86-64
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
