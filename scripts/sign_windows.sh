#!/usr/bin/env bash
# sign_windows.sh FILE: signs the Windows program or installer FILE in
# place with an Authenticode signature (Debian's osslsigncode, SHA-256), so
# that Windows shows the publisher and SmartScreen can build the
# certificate's reputation.
#
#   TETRAEDER_SIGN_PKCS12         the PKCS#12 file with the code-signing
#                                 certificate, its chain and its key
#   TETRAEDER_SIGN_PASSWORD_FILE  a file whose first line is its password
#   TETRAEDER_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server (optional):
#                                 the signature then stays valid after the
#                                 certificate has expired
#
# scripts/release.sh calls it when TETRAEDER_SIGN_PKCS12 is set.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FILE" >&2; exit 2; }
file=$1
: "${TETRAEDER_SIGN_PKCS12:?names no PKCS#12 file}"
: "${TETRAEDER_SIGN_PASSWORD_FILE:?names no password file}"
command -v osslsigncode >/dev/null ||
  { echo "$0: osslsigncode is not installed (scripts/install_deps.sh windows installs it)" >&2; exit 1; }
[ -f "$file" ] || { echo "$0: no file $file" >&2; exit 1; }
arguments=(sign -pkcs12 "$TETRAEDER_SIGN_PKCS12" -readpass "$TETRAEDER_SIGN_PASSWORD_FILE"
  -h sha256 -n Tetraeder)
[ -z "${TETRAEDER_SIGN_TIMESTAMP_URL:-}" ] || arguments+=(-ts "$TETRAEDER_SIGN_TIMESTAMP_URL")
signed=$(mktemp "$file.XXXXXX")
trap 'rm -f "$signed"' EXIT
# osslsigncode writes a new file; it refuses to overwrite one.
rm -f "$signed"
osslsigncode "${arguments[@]}" -in "$file" -out "$signed" >/dev/null
mode=$(stat -c %a "$file")
mv "$signed" "$file"
chmod "$mode" "$file"
echo "$file: signed"
