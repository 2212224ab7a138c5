#!/usr/bin/env bash
# The release signed with a certificate: a throwaway code-signing
# certificate and its own CA made with openssl, two signed releases built
# with tools/release.sh from the same tree, which must be the same bytes;
# osslsigncode verifies Vintra.exe, CloseRunning.exe, the installer, and the
# uninstaller as the installer put it in place under Wine; the signed
# installer passes the installer test as the unsigned one does.
#
#   installer/signing-test.sh      (after the win64 build: the installer
#                                   test's driver comes from it)
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT" || exit 1
DIR="$ROOT/build/signing-test"
KEYS="$DIR/keys"

fail() { printf 'FAIL: %s\n' "$*"; exit 1; }

rm -rf "$DIR"
mkdir -p "$KEYS"
chmod 0700 "$KEYS"

# --- A CA and a code-signing certificate of its own ---------------------------------
quiet() { "$@" >/dev/null 2>&1; }
quiet openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Vintra Test CA" \
  -keyout "$KEYS/ca.key" -out "$KEYS/ca.pem" -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" || fail "could not make the CA"
quiet openssl req -newkey rsa:2048 -nodes -subj "/CN=Vintra Test Signer" \
  -keyout "$KEYS/signer.key" -out "$KEYS/signer.csr" || fail "could not make the signer's request"
printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >"$KEYS/signer.ext"
quiet openssl x509 -req -in "$KEYS/signer.csr" -CA "$KEYS/ca.pem" -CAkey "$KEYS/ca.key" -CAcreateserial \
  -days 3650 -extfile "$KEYS/signer.ext" -out "$KEYS/signer.pem" || fail "could not sign the signer's certificate"
(umask 077 && tr -dc 'A-Za-z0-9' </dev/urandom | head -c 16 >"$KEYS/password")
quiet openssl pkcs12 -export -inkey "$KEYS/signer.key" -in "$KEYS/signer.pem" -certfile "$KEYS/ca.pem" \
  -passout "file:$KEYS/password" -out "$KEYS/signer.p12" || fail "could not make the PKCS#12 file"
echo "ok:   a throwaway CA and a code-signing certificate"

# --- Two signed releases of the same tree -------------------------------------------
for build in a b; do
  VINTRA_SIGN_PKCS12="$KEYS/signer.p12" VINTRA_SIGN_PASSWORD_FILE="$KEYS/password" \
    VINTRA_RELEASE_BUILD="$DIR/$build" VINTRA_DIST_DIR="$DIR/$build/dist" \
    bash "$ROOT/tools/release.sh" >"$DIR/release-$build.log" 2>&1 ||
    { tail -n 20 "$DIR/release-$build.log"; fail "the signed release $build did not build"; }
done
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$DIR/a/CMakeCache.txt")"
setup="Vintra-$version-setup.exe"
for file in "$setup" "Vintra-$version-win64.zip" SHA256SUMS; do
  cmp "$DIR/a/dist/$file" "$DIR/b/dist/$file" || fail "two signed builds give different $file"
done
echo "ok:   two signed releases of the same tree are the same bytes"

verify() {
  osslsigncode verify -CAfile "$KEYS/ca.pem" -in "$1" >"$DIR/verify.log" 2>&1 ||
    { tail -n 15 "$DIR/verify.log"; fail "the signature of $1 does not verify"; }
}
verify "$DIR/a/installer/signed/Vintra.exe"
verify "$DIR/a/installer/signed/CloseRunning.exe"
verify "$DIR/a/dist/$setup"
mkdir -p "$DIR/zip"
(cd "$DIR/zip" && cmake -E tar xf "$DIR/a/dist/Vintra-$version-win64.zip") || fail "cannot unpack the zip"
verify "$DIR/zip/Vintra.exe"
echo "ok:   Vintra.exe (installer and zip), CloseRunning.exe and the installer verify against the CA"

# --- Under Wine ------------------------------------------------------------------------
# The uninstaller as installed: a silent installation into a prefix of its own.
export VINTRA_WINE_DIR="$DIR/wine"
source "$ROOT/tools/wine-env.sh"
source "$ROOT/tools/desktop.sh"
vintra_desktop_unless_display "$DIR/desktop" || fail "the virtual desktop did not start"
trap vintra_desktop_finish EXIT
vintra_wine_make_prefix || fail "could not make the prefix $WINEPREFIX"
"$VINTRA_WINE64" "$DIR/a/dist/$setup" /S </dev/null >/dev/null 2>&1 || fail "the signed installer failed"
uninstaller="$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Vintra/Uninstall.exe' | head -n 1)"
[ -n "$uninstaller" ] || fail "the signed installer put no Uninstall.exe in place"
verify "$uninstaller"
echo "ok:   the uninstaller as installed verifies against the CA"
"$VINTRA_WINESERVER" -k >/dev/null 2>&1

# The installer test on the signed release.
VINTRA_RELEASE_BUILD="$DIR/a" VINTRA_DIST_DIR="$DIR/a/dist" VINTRA_INSTALLER_TEST_DIR="$DIR/installer-test" \
  bash "$ROOT/e2e/installer-test.sh" || fail "the signed release failed the installer test"
echo "ok:   the signed installer installs and uninstalls under Wine as the unsigned one does"
