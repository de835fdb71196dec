#!/usr/bin/env bash
# install_deps.sh [SET...]: installs the Debian packages of each set named:
#   run      building and running the calculator (the default)
#   package  the tools that build and test its Debian package in clean roots
#   windows  cross-building the Windows program and running its tests under
#            Wine
#   release  what package and windows need, plus zip (scripts/release.sh)
#   bench    building and running the Linux benchmarks (scripts/bench.sh,
#            scripts/bench_startup.sh); the Windows start-up benchmark needs
#            "windows bench"
#   web      building the page for web browsers (WebAssembly) and running
#            its tests under Node.js and in Chromium, WebKitGTK and
#            Firefox ESR
#   test     all of these plus the test and analysis tools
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
# regional settings, the X11 extensions Wine's display driver loads
# when they are there, and what builds the installer (wixl, msibuild of
# msitools, faketime for its fixed dates: scripts/build_msi.sh), and what
# signs it (osslsigncode: scripts/sign_windows.sh; openssl makes the
# signing test's throw-away certificate).
windows=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
  wine wine64 locales fonts-liberation
  libxrender1 libxcursor1 libxi6 libxrandr2 libxinerama1 libxcomposite1 libxfixes3
  wixl msitools faketime osslsigncode openssl
)
# The Debian package (scripts/package_deb.sh, autopkgtest_deb.sh,
# reprotest_deb.sh): the source package made from the files git tracks
# (dpkg-dev), built by sbuild in clean roots that mmdebstrap makes, entered
# through user namespaces (uidmap: the subordinate ids) or, as root without
# them, through autopkgtest's chroot server; autopkgtest tests it.
package_tools=(dpkg-dev git sbuild mmdebstrap uidmap autopkgtest)
# The release (scripts/release.sh): the Windows program's zip, git, which
# clones the commit that is released, and GnuPG, which signs the release
# files (scripts/sign_release.sh).
release_tools=(zip git gnupg)
# The benchmarks: Google Benchmark, and the start-up probe, which times a
# program's window on a private Xvfb through Xlib (started by
# scripts/lib/session.py, hence Python). (The build with the
# benchmarks configures the Linux program too, so the Windows start-up
# benchmark, which builds the probe there, needs this set as well.)
bench=(libbenchmark-dev libx11-dev xvfb python3)
# The page (preset web): emscripten (which brings Node.js, running its
# output), GoogleTest's sources built for WebAssembly, the three browser
# engines its tests run in, driven from Python's selenium: headless Chromium
# through chromium-driver, WebKitGTK's MiniBrowser through webkit2gtk-driver
# and Firefox ESR through its own Marionette, both on a private X server
# under Openbox (xdotool focuses their windows, xclip reads their
# clipboard, localedef of locales gives WebKitGTK its language); Liberation
# Sans, which the page's font subset is measured against; and zip for the
# release's web zip.
web=(
  emscripten nodejs googletest chromium chromium-driver python3 python3-selenium zip fonts-liberation
  webkit2gtk-driver firefox-esr xvfb openbox x11-utils xdotool xclip locales procps
)
[ $# -gt 0 ] || set -- run
for set_name in "$@"; do
  case "$set_name" in
    run) packages+=("${linux[@]}") ;;
    package) packages+=("${package_tools[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    release) packages+=("${linux[@]}" "${package_tools[@]}" "${windows[@]}" "${release_tools[@]}") ;;
    bench) packages+=("${linux[@]}" "${bench[@]}") ;;
    web) packages+=("${web[@]}") ;;
    test)
      packages+=(
        "${linux[@]}" "${windows[@]}" "${package_tools[@]}" "${bench[@]}" "${web[@]}"
        # unit tests, window tests
        googletest libgtest-dev locales python3
        # the end-to-end tests on their own X server (Openbox: the window
        # manager of the Windows program's test)
        xauth xdotool xclip x11-utils openbox
        # the screen-reader tests on the accessibility bus (with Orca, whose
        # debug log says what it speaks), the clipboard manager stand-in
        dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-xlib orca
        # the program on a headless Wayland compositor
        weston
        # fuzzing and the sanitizer run-times (libclang-rt-dev is the
        # run-time of the release's own clang: 14 on Debian 12, 19 on 13)
        clang libclang-rt-dev
        # desktop install checks, and the Windows resource script compiled as a check
        desktop-file-utils appstream binutils-mingw-w64-x86-64
        # the Debian package's check, the release's signing test
        lintian gnupg
      )
      ;;
    *)
      echo "usage: $0 [run|package|windows|release|bench|web|test]..." >&2
      exit 2
      ;;
  esac
done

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
