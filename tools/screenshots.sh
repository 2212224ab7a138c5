#!/usr/bin/env bash
# Pictures of Vintra's windows for the README: runs the built Vintra.exe under
# Wine, in a fresh prefix of its own, on a virtual desktop of its own and in
# a Russian locale, and saves a PNG of each window as the screenshot driver
# brings it up: the first start's agreement, the main window, the tray menu,
# the About dialog and the three pages of the settings. Builds nothing: run it
# after `cmake --build --preset win64`.
#
#   tools/screenshots.sh [output folder]     (default: docs/screenshots)
#
# VINTRA_SCREENSHOT_DPI=144 (or 120, 192 ...) takes them at that display
# scale, as a user who signed in at 150 % (or 125 %, 200 %) sees them.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$(realpath -m "${1:-$ROOT/docs/screenshots}")"
BIN="$ROOT/build/win64/bin"
# A prefix and display apart from the test command's, so both can run.
export VINTRA_WINE_DIR="$ROOT/build/screenshots/wine"
export WINEPREFIX="$VINTRA_WINE_DIR/prefix"
unset DISPLAY
source "$ROOT/tools/wine-env.sh"

for exe in Vintra.exe vintra_e2e_screenshots.exe; do
  [ -f "$BIN/$exe" ] || { echo "$BIN/$exe is missing: build the win64 preset first" >&2; exit 1; }
done
command -v import >/dev/null || { echo "imagemagick's import is missing (tools/install-deps.sh)" >&2; exit 1; }

WORK="$ROOT/build/screenshots/requests"
rm -rf "$WORK" && mkdir -p "$WORK" "$OUT" "$VINTRA_WINE_DIR"

source "$ROOT/tools/desktop.sh"
cleanup() {
  "$VINTRA_WINESERVER" -k >/dev/null 2>&1
  vintra_desktop_stop
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The desktop a user has: window frames of the window manager, the tray in
# the panel.
vintra_desktop_start "$VINTRA_WINE_DIR/desktop" || exit 1

# Russian texts of Wine's own (message box buttons) and its Cyrillic code
# page; the machine need not have the locale, so it is made here.
if [ ! -d "$ROOT/build/locale/ru_RU.UTF-8" ]; then
  mkdir -p "$ROOT/build/locale"
  localedef -i ru_RU -f UTF-8 "$ROOT/build/locale/ru_RU.UTF-8" 2>/dev/null || echo "no Russian locale: Wine's own texts stay English"
fi
if [ -d "$ROOT/build/locale/ru_RU.UTF-8" ]; then
  export LOCPATH="$ROOT/build/locale"
  export LC_ALL=ru_RU.UTF-8 2>/dev/null  # bash itself may not find it; Wine does
fi

echo "Fresh Wine prefix in $WINEPREFIX"
"$VINTRA_WINESERVER" -k >/dev/null 2>&1
rm -rf "$WINEPREFIX"
vintra_wine_make_prefix || exit 1
dpi="${VINTRA_SCREENSHOT_DPI:-96}"
if [ "$dpi" != 96 ]; then
  echo "Display scale: $dpi DPI"
  "$VINTRA_WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 \
    || { echo "could not set the display scale" >&2; exit 1; }
  # Wine reads the scale when its server starts.
  "$VINTRA_WINESERVER" -k >/dev/null 2>&1
  "$VINTRA_WINESERVER" -w
fi
"$VINTRA_WINESERVER" -p
vintra_wine_start_services

# The driver asks for each picture through $WORK/request.txt and goes on once
# the file is gone.
"$VINTRA_WINE64" "$BIN/vintra_e2e_screenshots.exe" "Z:${WORK//\//\\}" "Z:${BIN//\//\\}\\Vintra.exe" \
  </dev/null >"$WORK/driver.log" 2>&1 &
driver=$!
deadline=$((SECONDS + 300))
while kill -0 "$driver" 2>/dev/null; do
  if [ -f "$WORK/request.txt" ]; then
    sleep 0.2  # the driver has closed the file
    read -r name left top right bottom <"$WORK/request.txt"
    import -display "$DISPLAY" -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
      -strip "$OUT/$name.png"
    echo "  $OUT/$name.png ($((right - left)) x $((bottom - top)))"
    rm -f "$WORK/request.txt"
  fi
  if [ $SECONDS -ge $deadline ]; then
    echo "the screenshot driver did not finish within 300 s" >&2
    kill "$driver"
    break
  fi
  sleep 0.1
done
wait "$driver"
status=$?
cat "$WORK/driver.log"
exit $status
