#!/usr/bin/env bash
# Builds the release into dist/: the per-user installer
# Vintra-<version>-setup.exe, the portable Vintra-<version>-win64.zip and
# SHA256SUMS. The version is project()'s in CMakeLists.txt. Installs what is
# missing first (Debian packages, as root). The build has a folder of its own,
# build/release, apart from build/win64.
#
#   tools/release.sh
#
#   VINTRA_SIGN_PKCS12         a PKCS#12 code-signing certificate: Vintra.exe,
#                              CloseRunning.exe, the uninstaller and the
#                              installer are signed with it (osslsigncode)
#   VINTRA_SIGN_PASSWORD_FILE  a file holding its password
#   VINTRA_SIGN_TIMESTAMP_URL  a timestamp server to ask (none unless set)
#   VINTRA_RELEASE_BUILD, VINTRA_DIST_DIR   other folders than build/release
#                              and dist (the test command's signed builds)
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT" || exit 1

say() { printf '\n=== %s\n' "$*"; }

BUILD="${VINTRA_RELEASE_BUILD:-$ROOT/build/release}"
DIST="${VINTRA_DIST_DIR:-$ROOT/dist}"
bash "$ROOT/tools/install-deps.sh" release || exit 1
if [ -n "${VINTRA_SIGN_PKCS12:-}" ]; then
  echo "Signing with $VINTRA_SIGN_PKCS12"
else
  echo "Not signed: VINTRA_SIGN_PKCS12 names no certificate"
fi
say "Configuring the release build ($BUILD)"
cmake --preset release -B "$BUILD" -DVINTRA_DIST_DIR="$DIST" \
  -DVINTRA_SIGN_PKCS12="${VINTRA_SIGN_PKCS12:-}" -DVINTRA_SIGN_PASSWORD_FILE="${VINTRA_SIGN_PASSWORD_FILE:-}" \
  -DVINTRA_SIGN_TIMESTAMP_URL="${VINTRA_SIGN_TIMESTAMP_URL:-}" || exit 1
say "Building Vintra.exe, the installer, the zip and the checksums"
cmake --build "$BUILD" -j 2 || exit 1
say "The release in $DIST"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")"
[ -n "$version" ] || { echo "no project version in $BUILD/CMakeCache.txt" >&2; exit 1; }
(cd "$DIST" && ls -l "Vintra-$version-setup.exe" "Vintra-$version-win64.zip" SHA256SUMS && sha256sum -c SHA256SUMS) || exit 1
