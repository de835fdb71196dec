#!/usr/bin/env bash
# install-deps.sh [run|package|windows|test]: installs the Debian packages
# that building and running the calculator need ("run", the default), those
# plus the tools that build its Debian package ("package"), those that
# cross-building the Windows program and running its tests under Wine need
# ("windows"), or all of these plus the test and analysis tools ("test").
# Does nothing when everything is there.
set -euo pipefail

# Building: CMake and Ninja.
packages=(cmake ninja-build)
# Building and running the Linux program: compiler, Qt with its Wayland
# platform plugin and its translations of its own texts (context menus), XCB
# (the clipboard's hand-over at the end), and a metric twin of Arial for the
# window's fonts.
linux=(
  g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev qt6-wayland qt6-translations-l10n fonts-liberation
)
# The Windows program: MinGW-w64's GCC of the posix thread model with its
# binutils (resource compiler included), GoogleTest's sources built for
# Windows, Wine to run the tests, the locale sources compiled for Wine's
# regional settings, and the X11 extensions Wine's display driver loads
# when they are there.
windows=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
  wine wine64 locales fonts-liberation
  libxrender1 libxcursor1 libxi6 libxrandr2 libxinerama1 libxcomposite1 libxfixes3
)
# The Debian package: dpkg-shlibdeps (dpkg-dev) and file find the libraries
# the program links.
package_tools=(dpkg-dev file)
case "${1:-run}" in
  run) packages+=("${linux[@]}") ;;
  package) packages+=("${linux[@]}" "${package_tools[@]}") ;;
  windows) packages+=("${windows[@]}") ;;
  test)
    packages+=(
      "${linux[@]}" "${windows[@]}" "${package_tools[@]}"
      # unit tests, window tests, benchmarks
      googletest libgtest-dev libgmock-dev libbenchmark-dev locales python3
      # the end-to-end tests and the start-up benchmark on their own X
      # server (Openbox: the window manager of the Windows program's test)
      xvfb xauth xdotool xclip x11-utils libx11-dev openbox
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
    echo "usage: $0 [run|package|windows|test]" >&2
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
