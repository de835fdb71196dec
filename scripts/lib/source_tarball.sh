# shellcheck shell=bash
# The project's source tarballs, sourced by scripts/package_deb.sh (the
# Debian source package's .orig.tar.xz) and scripts/release.sh (the
# upstream tarball of a release): both are made here, so that they differ
# in nothing but the files that debian/copyright's Files-Excluded names.

# source_tree CHECKOUT FOLDER [PATHSPEC...]: copies the files git tracks in
# CHECKOUT, as its working tree has them, into FOLDER, or those that the
# PATHSPECs (git's) name: "debian" names that folder, ":(exclude)PATH"
# leaves PATH out.
source_tree() {
  local checkout=$1 folder=$2
  shift 2
  [ $# -gt 0 ] || set -- .
  mkdir -p "$folder"
  git -C "$checkout" ls-files -z -- "$@" | (cd "$checkout" && xargs -0 cp --parents -t "$folder" --)
}

# source_tarball CHECKOUT TARBALL FOLDER TIME [PATHSPEC...]: writes TARBALL,
# xz-compressed, of those files (source_tree) in the folder FOLDER, each
# file's time TIME (seconds since 1970), owned by root, in the order of
# their names, so that the same files give the same bytes.
source_tarball() {
  local checkout=$1 tarball=$2 folder=$3 time=$4 stage
  shift 4
  stage=$(mktemp -d)
  source_tree "$checkout" "$stage/$folder" . "$@"
  tar -C "$stage" --sort=name --mtime="@$time" --owner=0 --group=0 --numeric-owner \
    --mode=go=rX,u+rw,a-s -cf - "$folder" | xz -9 -T1 >"$tarball"
  rm -rf "$stage"
}

# files_excluded COPYRIGHT: the paths that the Files-Excluded field of the
# machine-readable debian/copyright COPYRIGHT names, one a line.
files_excluded() {
  awk '/^Files-Excluded:/ {on = 1; sub(/^Files-Excluded:/, ""); print; next}
       /^[^ \t]/ || /^$/ {on = 0}
       on {print}' "$1" | tr -s ' \t' '\n' | grep -v '^$' || true
}
