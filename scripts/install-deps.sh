#!/usr/bin/env bash
# install-deps.sh [run|test]: installs the Debian packages that building and
# running the calculator need ("run", the default), or those plus the test
# and analysis tools ("test"). Does nothing when everything is there.
set -euo pipefail

# Building and running: compiler, CMake, Ninja, Qt with its Wayland platform
# plugin, and a metric twin of Arial for the window's fonts.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-wayland fonts-liberation
)
case "${1:-run}" in
  run) ;;
  test)
    packages+=(
      # unit tests, window tests, benchmarks
      googletest libgtest-dev libgmock-dev libbenchmark-dev locales python3
      # the end-to-end test and the start-up benchmark on their own X server
      xvfb xauth xdotool xclip x11-utils libx11-dev
      # the program on a headless Wayland compositor
      weston
      # fuzzing and the sanitizer run-times
      clang libclang-rt-14-dev
      # desktop install checks, and the Windows resource script compiled as a check
      desktop-file-utils appstream binutils-mingw-w64-x86-64
    )
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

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
