#!/usr/bin/env bash
# Text files as the Windows zip and installer hand them out, said once for
# both (scripts/release.sh, scripts/build_msi.sh). Sourced.
#
# windows_text SOURCE DEST: SOURCE with CR LF line ends, as Notepad and
# every Windows program read them; named DEST, which ends in .txt, so that
# Windows opens it in a text editor instead of asking how to open it.
windows_text() {
  sed 's/\r*$/\r/' "$1" >"$2"
}
