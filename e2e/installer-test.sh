#!/usr/bin/env bash
# The release in dist/ (tools/release.sh) checked under Wine: the zip holds
# the release's Vintra.exe and README.txt, SHA256SUMS matches, and
# vintra_e2e_installer.exe (win64 build) installs, reinstalls over running
# copies and uninstalls with the installer, comparing the installed program
# with the zip's. A fresh Wine prefix of its own (build/installer-test), never
# the suites'; the display is $DISPLAY (tools/test.sh's desktop) or a
# desktop of its own.
#
#   e2e/installer-test.sh
#
#   VINTRA_RELEASE_BUILD, VINTRA_DIST_DIR, VINTRA_INSTALLER_TEST_DIR: another
#   release (a signed one) and a folder of its own for the test
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT" || exit 1
BUILD="${VINTRA_RELEASE_BUILD:-$ROOT/build/release}"
DIST="${VINTRA_DIST_DIR:-$ROOT/dist}"
DIR="${VINTRA_INSTALLER_TEST_DIR:-$ROOT/build/installer-test}"
export VINTRA_WINE_DIR="$DIR"
export WINEPREFIX="$DIR/prefix"
source "$ROOT/tools/wine-env.sh"
source "$ROOT/tools/desktop.sh"

fail() { printf 'FAIL: %s\n' "$*"; exit 1; }

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt" 2>/dev/null)"
[ -n "$version" ] || fail "no release build in $BUILD: run tools/release.sh"
setup="$DIST/Vintra-$version-setup.exe"
zip="$DIST/Vintra-$version-win64.zip"
# The program the release ships: the signed copy of a signed release.
released="$BUILD/bin/Vintra.exe"
[ -f "$BUILD/installer/signed/Vintra.exe" ] && released="$BUILD/installer/signed/Vintra.exe"
driver="$ROOT/build/win64/bin/vintra_e2e_installer.exe"
for file in "$setup" "$zip" "$driver"; do [ -f "$file" ] || fail "$file is missing"; done

# --- The portable zip and the checksums ------------------------------------------
(cd "$DIST" && sha256sum -c SHA256SUMS) || fail "SHA256SUMS does not match $DIST"
rm -rf "$DIR/zip"
mkdir -p "$DIR/zip"
(cd "$DIR/zip" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
listing="$(cd "$DIR/zip" && find . -type f | sort | tr '\n' ' ')"
[ "$listing" = "./README.txt ./Vintra.exe " ] || fail "the zip holds $listing, not README.txt and Vintra.exe"
cmp "$DIR/zip/Vintra.exe" "$released" || fail "the zip's Vintra.exe is not the release build's"
for text in '[Left Win]' '[Alt]+[Shift]+[2]' 'HKEY_CURRENT_USER\Software\Ostrelix\Vintra' 'Vintra.lnk' \
  '«Символы»' '#        [Shift]+[3]'; do
  # The README names the combinations in Russian: [Левый Win].
  [ "$text" = '[Left Win]' ] && text='[Левый Win]+[Shift]+[2]'
  grep -F "$text" "$DIR/zip/README.txt" >/dev/null || fail "README.txt does not mention $text"
done
# Zipped again from fresh copies (other times, other modes): the same bytes.
rm -rf "$DIR/again"
mkdir -p "$DIR/again/stage"
cp "$BUILD/installer/portable/README.txt" "$DIR/again/stage/"
chmod 0600 "$DIR/again/stage/README.txt"
cmake -DEXE="$released" -DSTAGE="$DIR/again/stage" -DZIP="$DIR/again/again.zip" \
  -P installer/Portable.cmake || fail "could not zip again"
cmp "$zip" "$DIR/again/again.zip" || fail "the zip made again from the same files differs"
echo "ok:   the zip holds the release's Vintra.exe and README.txt, zips again to the same bytes; SHA256SUMS matches"

# --- The installer under Wine ----------------------------------------------------
vintra_desktop_unless_display "$DIR/desktop" || fail "the virtual desktop did not start"
trap vintra_desktop_finish EXIT

"$VINTRA_WINESERVER" -k >/dev/null 2>&1
rm -rf "$WINEPREFIX"
vintra_wine_make_prefix || fail "could not make the prefix $WINEPREFIX"
"$VINTRA_WINESERVER" -p
vintra_wine_start_services
# Wine sees the host's / as drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
"$VINTRA_WINE64" "$driver" "$(windows_path "$setup")" "$(windows_path "$DIR/zip/Vintra.exe")" </dev/null
