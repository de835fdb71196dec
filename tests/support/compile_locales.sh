#!/bin/sh
# compile_locales.sh DIR NAME...: compiles each glibc locale NAME
# (language_TERRITORY.CHARSET, e.g. de_DE.UTF-8) with localedef into
# DIR/NAME, for programs started with LOCPATH=DIR. Locales already there
# are kept. Changes nothing outside DIR.
set -u
dir=$1
shift
mkdir -p "$dir" || exit 1
status=0
for name in "$@"; do
  [ -f "$dir/$name/LC_NUMERIC" ] && continue
  input=${name%%.*}
  charmap=${name#*.}
  # localedef warns (exit 1) about some upstream locale sources yet writes them.
  localedef -i "$input" -f "$charmap" "$dir/$name" >/dev/null 2>&1
  if [ ! -f "$dir/$name/LC_NUMERIC" ]; then
    echo "compile_locales.sh: localedef could not compile $name" >&2
    status=1
  fi
done
exit $status
