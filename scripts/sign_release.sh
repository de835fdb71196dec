#!/usr/bin/env bash
# sign_release.sh DIR FILE...: signs the release files FILE... in DIR
# (scripts/release.sh names SHA256SUMS and the upstream tarball) with
# detached, ASCII-armoured OpenPGP signatures, FILE.asc beside each
# (gpg --verify SHA256SUMS.asc SHA256SUMS), and writes the public key that
# verifies them to DIR/tetraeder-signing-key.asc: the file that users import
# and that Debian's packaging carries as debian/upstream/signing-key.asc,
# with which uscan checks the upstream tarball's signature.
#
#   TETRAEDER_SIGN_OPENPGP_KEY            the signing key: its fingerprint
#                                         (or another name gpg knows it by)
#                                         in the caller's keyring (GNUPGHOME
#                                         or ~/.gnupg), or a file that holds
#                                         the secret key (gpg
#                                         --export-secret-keys), which is
#                                         imported into a keyring of its own
#                                         for the signing and removed after
#   TETRAEDER_SIGN_OPENPGP_PASSWORD_FILE  a file whose first line is the
#                                         key's passphrase (optional; else
#                                         gpg-agent asks for it, if it has
#                                         one)
#
# Without TETRAEDER_SIGN_OPENPGP_KEY it signs nothing and says that the files
# are unsigned. Each signature is checked against the written public key
# alone before the script ends; on any failure no signature is left in DIR.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,8p' "$0" >&2; exit 2; }
dir=$1
shift
files=("$@")
for file in "${files[@]}"; do
  [ -f "$dir/$file" ] || { echo "sign_release.sh: no file $dir/$file" >&2; exit 1; }
done
if [ -z "${TETRAEDER_SIGN_OPENPGP_KEY:-}" ]; then
  echo "sign_release.sh: no TETRAEDER_SIGN_OPENPGP_KEY: ${files[*]} not signed" \
    "(a user can check a download against SHA256SUMS, but not that it came from the project)"
  exit 0
fi
command -v gpg >/dev/null ||
  { echo "sign_release.sh: gpg is not installed (scripts/install_deps.sh release installs it)" >&2; exit 1; }

work=$(mktemp -d)
homes=()
cleanup() {
  local home
  for home in "${homes[@]}"; do gpgconf --homedir "$home" --kill gpg-agent 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
gpg_options=(--batch --no-tty)
if [ -n "${TETRAEDER_SIGN_OPENPGP_PASSWORD_FILE:-}" ]; then
  gpg_options+=(--pinentry-mode loopback --passphrase-file "$TETRAEDER_SIGN_OPENPGP_PASSWORD_FILE")
fi

# The key: from a file into a keyring of its own, else the caller's.
key=$TETRAEDER_SIGN_OPENPGP_KEY
if [ -f "$key" ]; then
  export GNUPGHOME=$work/keyring
  mkdir -m 700 "$GNUPGHOME"
  homes+=("$GNUPGHOME")
  gpg "${gpg_options[@]}" --quiet --import "$key" 2>"$work/import.log" ||
    { cat "$work/import.log" >&2; echo "sign_release.sh: cannot import the key file $key" >&2; exit 1; }
  key_names=()
else
  key_names=("$key")
fi
# The fingerprint of the one secret key that the name (or the file) gives.
mapfile -t fingerprints < <(gpg --batch --with-colons --list-secret-keys "${key_names[@]}" 2>/dev/null |
  awk -F: '$1 == "sec" {want = 1; next} want && $1 == "fpr" {print $10; want = 0}')
if [ ${#fingerprints[@]} -ne 1 ]; then
  echo "sign_release.sh: TETRAEDER_SIGN_OPENPGP_KEY ($key) gives ${#fingerprints[@]} secret keys, not one" >&2
  exit 1
fi
fingerprint=${fingerprints[0]}

# The public key, with nothing but its own signatures.
gpg --batch --armor --export-options export-minimal --export "$fingerprint" >"$work/tetraeder-signing-key.asc"
verify_home=$work/verify
mkdir -m 700 "$verify_home"
homes+=("$verify_home")
gpg --homedir "$verify_home" --batch --quiet --import "$work/tetraeder-signing-key.asc" 2>/dev/null

for file in "${files[@]}"; do
  if ! gpg "${gpg_options[@]}" --local-user "$fingerprint" --digest-algo SHA512 --armor \
    --detach-sign --output "$work/$file.asc" "$dir/$file" 2>"$work/sign.log"; then
    cat "$work/sign.log" >&2
    echo "sign_release.sh: gpg could not sign $file with $fingerprint" >&2
    exit 1
  fi
  # VALIDSIG names the key that signed (a subkey, maybe), then its primary key.
  gpg --homedir "$verify_home" --batch --status-fd 1 --verify "$work/$file.asc" "$dir/$file" 2>/dev/null |
    awk -v key="$fingerprint" '$2 == "VALIDSIG" && ($3 == key || $NF == key) {ok = 1} END {exit !ok}' ||
    { echo "sign_release.sh: the signature of $file does not verify with the exported key" >&2; exit 1; }
done
for file in "${files[@]}"; do mv "$work/$file.asc" "$dir/$file.asc"; done
mv "$work/tetraeder-signing-key.asc" "$dir/tetraeder-signing-key.asc"
echo "sign_release.sh: signed ${files[*]} with $fingerprint; its public key: $dir/tetraeder-signing-key.asc"
