#!/usr/bin/env bash
# install-deps.sh [run|package|test]: installs the Debian packages that
# building and running the calculator need ("run", the default), those plus
# the tools that build its Debian package ("package"), or those plus the test
# and analysis tools ("test"). Does nothing when everything is there.
set -euo pipefail

# Building and running: compiler, CMake, Ninja, Qt with its Wayland platform
# plugin and its translations of its own texts (context menus), XCB (the
# clipboard's hand-over at the end), and a metric twin of Arial for the
# window's fonts.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev qt6-wayland qt6-translations-l10n fonts-liberation
)
# The Debian package: dpkg-shlibdeps (dpkg-dev) and file find the libraries
# the program links.
package_tools=(dpkg-dev file)
case "${1:-run}" in
  run) ;;
  package) packages+=("${package_tools[@]}") ;;
  test)
    packages+=(
      "${package_tools[@]}"
      # unit tests, window tests, benchmarks
      googletest libgtest-dev libgmock-dev libbenchmark-dev locales python3
      # the end-to-end test and the start-up benchmark on their own X server
      xvfb xauth xdotool xclip x11-utils libx11-dev
      # the screen-reader test on the accessibility bus, the clipboard
      # manager stand-in
      dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-xlib
      # the program on a headless Wayland compositor
      weston
      # fuzzing and the sanitizer run-times
      clang libclang-rt-14-dev
      # desktop install checks, and the Windows resource script compiled as a check
      desktop-file-utils appstream binutils-mingw-w64-x86-64
      # the Debian package's check
      lintian
    )
    ;;
  *)
    echo "usage: $0 [run|package|test]" >&2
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
