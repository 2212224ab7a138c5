#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine in the project's prefix and on
# a virtual display, and returns the program's exit code. CMake uses it as the
# emulator of the win64 build, so `ctest --preset win64` runs through it.
#
#   tools/wine-exec.sh program.exe [arguments...]
#
# The display is $DISPLAY, else the one tools/test.sh started for the run,
# else a private virtual desktop just for this program (slower: Wine starts
# afresh).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

if [ $# -lt 1 ]; then
  echo "usage: $0 program.exe [arguments...]" >&2
  exit 2
fi

private=0
if ! vintra_use_run_display; then
  # No display at all: a desktop of our own; the wineserver goes with it,
  # since Wine's desktop belongs to that display.
  source "$VINTRA_ROOT/tools/desktop.sh"
  private_dir="$(mktemp -d)"
  trap '"$VINTRA_WINESERVER" -k 2>/dev/null; vintra_desktop_stop; rm -rf "$private_dir"' EXIT
  vintra_desktop_start "$private_dir" || exit 1
  private=1
fi

vintra_wine_prefix_ready || vintra_wine_make_prefix || exit 1
vintra_wine_start_services

"$VINTRA_WINE64" "$@"
status=$?
if [ "$private" = 1 ]; then
  "$VINTRA_WINESERVER" -k 2>/dev/null
  "$VINTRA_WINESERVER" -w 2>/dev/null
fi
exit $status
