#!/usr/bin/env bash
# package_deb.sh [OUTDIR]: builds the Debian package
# OUTDIR/tetraeder_<version>+<release>_<arch>.deb (OUTDIR defaults to dist/)
# from a Release build in build-package/ (preset "package") with CPack. Its
# Depends are the libraries the program links, as dpkg-shlibdeps finds them
# on this machine, plus Qt's Wayland plugin, Qt's translations and a metric
# twin of Arial; so the package is for the release it is built on, which its
# version names: <version>+deb12 on Debian 12, <version>+deb13 on Debian 13,
# <version> being the project's (project() in CMakeLists.txt).
# Install it with: sudo apt-get install ./dist/tetraeder_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=${1:-dist}
mkdir -p "$out"
out=$(cd "$out" && pwd)
scripts/install_deps.sh package

# Debian's compiler and linker hardening (stack protector, fortified
# functions, read-only relocations bound at start), taken in by the first
# configure.
if [ ! -f build-package/CMakeCache.txt ]; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
  export CXXFLAGS LDFLAGS
fi
# The release, from the machine's os-release: deb12, deb13 (ubuntu24.04 on
# Ubuntu 24.04).
release=$(
  # shellcheck disable=SC1091
  . /etc/os-release
  id=${ID:-linux}
  [ "$id" = debian ] && id=deb
  echo "$id${VERSION_ID:-${VERSION_CODENAME:-}}"
)
cmake --preset package -DTETRAEDER_DEB_RELEASE="$release" >/dev/null
cmake --build --preset package
rm -rf build-package/cpack
cpack --config build-package/CPackConfig.cmake -B build-package/cpack >/dev/null
debs=(build-package/cpack/tetraeder_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package_deb.sh: CPack made no single .deb" >&2; exit 1; }
cp "${debs[0]}" "$out/"
echo "$out/$(basename "${debs[0]}")"
