#!/bin/sh
# fetch_axe_core.sh <folder>: puts axe-core, the accessibility audit's
# engine (not packaged by Debian), into <folder>/node_modules with npm,
# once; the version is fixed here. Exit 77 without npm.
set -eu
version=4.10.2
folder=$1
command -v npm >/dev/null || { echo "SKIP: npm is missing (scripts/install_deps.sh web)"; exit 77; }
if [ -f "$folder/node_modules/axe-core/package.json" ] &&
   grep -q "\"version\": \"$version\"" "$folder/node_modules/axe-core/package.json"; then
  exit 0
fi
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --no-save --no-package-lock "axe-core@$version"
test -f "$folder/node_modules/axe-core/axe.min.js"
