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
if ! npm install --prefix "$folder" --no-audit --no-fund --no-save --no-package-lock "axe-core@$version"; then
  # A registry this machine cannot reach (no network, or a proxy whose
  # certificate it does not trust) is no fault of the page: the audit is
  # skipped, and says why. Where the registry answers, a failed install
  # fails.
  if ! npm ping >/dev/null 2>&1; then
    echo "SKIP: the npm registry cannot be reached from here (npm ping fails), so axe-core cannot be fetched"
    exit 77
  fi
  exit 1
fi
test -f "$folder/node_modules/axe-core/axe.min.js"
