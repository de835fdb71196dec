#!/usr/bin/env bash
# The release's signing step (scripts/sign_release.sh) with throwaway keys
# made here in keyrings of their own: for each way of naming the key it
# writes SHA256SUMS.asc and the upstream tarball's .asc, which gpg --verify
# accepts with nothing but the written public key, made by that key, and
# which a changed SHA256SUMS fails; the public key file holds no secret.
# Without a key it says that the files are unsigned and writes nothing; with
# a key it cannot use it fails and leaves no signature behind.
#
# Usage: check_sign_release.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
sign=$source_dir/scripts/sign_release.sh
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
command -v gpg >/dev/null || { echo "FAIL: gpg is not installed (scripts/install_deps.sh test)" >&2; exit 1; }

work=$(mktemp -d)
homes=()
cleanup() {
  local home
  for home in "${homes[@]}"; do gpgconf --homedir "$home" --kill gpg-agent 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
new_home() {
  mkdir -m 700 "$1"
  homes+=("$1")
}

# The signer's keyring: a key without a passphrase and one with.
signer=$work/signer
new_home "$signer"
echo "a throwaway passphrase" >"$work/passphrase"
echo "not the passphrase" >"$work/wrong-passphrase"
make_key() { # make_key NAME [PASSPHRASE_FILE]: prints the new key's fingerprint
  local passphrase=""
  [ $# -lt 2 ] || passphrase=$(head -n1 "$2")
  GNUPGHOME=$signer gpg --batch --pinentry-mode loopback --passphrase "$passphrase" \
    --quick-generate-key "$1 <$1@tetraeder.example>" ed25519 sign 1d 2>/dev/null || return 1
  GNUPGHOME=$signer gpg --batch --with-colons --list-secret-keys "$1@tetraeder.example" 2>/dev/null |
    awk -F: '$1 == "fpr" {print $10; exit}'
}
plain_key=$(make_key plain) || { echo "FAIL: gpg cannot make a test key" >&2; exit 1; }
protected_key=$(make_key protected "$work/passphrase") || { echo "FAIL: gpg cannot make a test key" >&2; exit 1; }
GNUPGHOME=$signer gpg --batch --armor --export-secret-keys "$plain_key" >"$work/plain-secret.asc"
GNUPGHOME=$signer gpg --batch --pinentry-mode loopback --passphrase-file "$work/passphrase" \
  --armor --export-secret-keys "$protected_key" >"$work/protected-secret.asc"
# A keyring of no keys: signing with a key file must not need the caller's.
empty=$work/empty
new_home "$empty"

# case: name | GNUPGHOME | TETRAEDER_SIGN_OPENPGP_KEY | password file | the key that signs, or
#       "unsigned" (no key: no signature, a message) or "fails" (no signature, non-zero)
cases=(
  "key in the keyring by fingerprint|$signer|$plain_key||$plain_key"
  "key in the keyring by its address|$signer|plain@tetraeder.example||$plain_key"
  "key file, no passphrase|$empty|$work/plain-secret.asc||$plain_key"
  "key file with its passphrase|$empty|$work/protected-secret.asc|$work/passphrase|$protected_key"
  "key in the keyring with its passphrase|$signer|$protected_key|$work/passphrase|$protected_key"
  "no key|$signer|||unsigned"
  "a key the keyring does not hold|$empty|$plain_key||fails"
  "key file with a wrong passphrase|$empty|$work/protected-secret.asc|$work/wrong-passphrase|fails"
  "a name two keys answer to|$signer|tetraeder.example||fails"
)
files=(SHA256SUMS tetraeder-1.0.0.tar.xz)
for case in "${cases[@]}"; do
  IFS='|' read -r name home key password expected <<<"$case"
  dist=$work/dist-${name// /-}
  mkdir -p "$dist"
  head -c 4096 /dev/urandom >"$dist/tetraeder-1.0.0.tar.xz"
  (cd "$dist" && sha256sum tetraeder-1.0.0.tar.xz >SHA256SUMS)
  rc=0
  output=$(env GNUPGHOME="$home" TETRAEDER_SIGN_OPENPGP_KEY="$key" \
    TETRAEDER_SIGN_OPENPGP_PASSWORD_FILE="$password" "$sign" "$dist" "${files[@]}" 2>&1) || rc=$?
  echo "--- $name: exit $rc"
  echo "$output"
  signatures=$(cd "$dist" && ls -- *.asc 2>/dev/null)
  case $expected in
    unsigned)
      [ "$rc" -eq 0 ] || fail "$name: exit $rc"
      grep -q 'not signed' <<<"$output" || fail "$name: does not say that the files are not signed"
      [ -z "$signatures" ] || fail "$name: wrote $signatures"
      continue
      ;;
    fails)
      [ "$rc" -ne 0 ] || fail "$name: succeeded"
      [ -z "$signatures" ] || fail "$name: left $signatures behind"
      continue
      ;;
  esac
  [ "$rc" -eq 0 ] || { fail "$name: exit $rc"; continue; }
  public=$dist/tetraeder-signing-key.asc
  grep -q 'BEGIN PGP PUBLIC KEY BLOCK' "$public" || fail "$name: no public key in $public"
  ! grep -q 'PRIVATE KEY' "$public" || fail "$name: $public holds a secret key"
  shown=$(gpg --batch --with-colons --show-keys "$public" 2>/dev/null)
  [ "$(awk -F: '$1 == "pub" || $1 == "sec" {print $1}' <<<"$shown")" = pub ] \
    || fail "$name: $public does not hold exactly one public key"
  grep -q "^fpr:.*:$expected:" <<<"$shown" || fail "$name: $public is not the key $expected"
  # A user's check: a keyring with the published key alone.
  user=$work/user-${name// /-}
  new_home "$user"
  GNUPGHOME=$user gpg --batch --quiet --import "$public" 2>/dev/null
  for file in "${files[@]}"; do
    grep -q 'BEGIN PGP SIGNATURE' "$dist/$file.asc" 2>/dev/null || { fail "$name: no $file.asc"; continue; }
    status=$(GNUPGHOME=$user gpg --batch --status-fd 1 --verify "$dist/$file.asc" "$dist/$file" 2>/dev/null)
    grep -q "^\[GNUPG:\] GOODSIG " <<<"$status" || fail "$name: gpg --verify rejects $file.asc"
    grep -q "^\[GNUPG:\] VALIDSIG .* $expected$" <<<"$status" || fail "$name: $file.asc is not signed by $expected"
  done
  cp "$dist/SHA256SUMS" "$work/changed"
  echo "0000000000000000000000000000000000000000000000000000000000000000  tetraeder-1.0.0.tar.xz" >>"$work/changed"
  if GNUPGHOME=$user gpg --batch --verify "$dist/SHA256SUMS.asc" "$work/changed" 2>/dev/null; then
    fail "$name: the signature verifies a changed SHA256SUMS"
  fi
done
# The key files were imported elsewhere: the empty keyring stays empty.
! GNUPGHOME=$empty gpg --batch --with-colons --list-keys 2>/dev/null | grep -q '^pub' \
  || fail "signing with a key file put keys into the caller's keyring"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "PASS: the release files are signed, and verified with the published key alone"
