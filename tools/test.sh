#!/usr/bin/env bash
# The project's test command: installs what is missing (Debian, as root),
# builds both presets and runs every suite: the simulated desktop's under
# sanitizers, then the Windows build's under Wine on a virtual desktop, the
# end-to-end tests with them, the multi-monitor stories on a display with two
# monitors, the release's installer and zip, and
# tools/run.sh seen in a browser. Exits non-zero if anything failed to build
# or pass.
#
#   tools/test.sh
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT" || exit 1
source "$ROOT/tools/wine-env.sh"

say() { printf '\n=== %s\n' "$*"; }
started=$(date +%s)

# --- Packages -----------------------------------------------------------------
bash "$ROOT/tools/install-deps.sh" || exit 1

# --- A virtual desktop and a fresh Wine prefix ---------------------------------
source "$ROOT/tools/desktop.sh"
mkdir -p "$VINTRA_WINE_DIR"
cleanup() {
  "$VINTRA_WINESERVER" -k >/dev/null 2>&1
  vintra_desktop_stop
  rm -f "$VINTRA_DISPLAY_FILE"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

say "Starting a virtual desktop (Xvfb, openbox, tint2)"
# Wine's windows are ordinary managed windows there, with a window manager
# and a tray, as on a user's desktop.
vintra_desktop_start "$VINTRA_WINE_DIR/desktop" || exit 1
printf '%s\n%s\n' "$DISPLAY" "$XAUTHORITY" >"$VINTRA_DISPLAY_FILE"
echo "display $DISPLAY"

say "Creating a fresh Wine prefix in $WINEPREFIX"
"$VINTRA_WINESERVER" -k >/dev/null 2>&1
rm -rf "$WINEPREFIX"
vintra_wine_make_prefix || exit 1
# One wineserver for the whole run, so each test starts without booting Wine.
"$VINTRA_WINESERVER" -p
vintra_wine_start_services

# Under Wine a program's keyboard layout follows its locale: the end-to-end
# test of the Russian-layout restriction runs in a Russian one, made here
# (the machine need not have it).
say "Making the Russian locale for the end-to-end test"
mkdir -p "$ROOT/build/locale"
localedef -i ru_RU -f UTF-8 "$ROOT/build/locale/ru_RU.UTF-8" || echo "localedef failed: the Russian-layout test will fail"

# --- Build and test -------------------------------------------------------------
failed=()
step() {
  local name=$1 begin
  shift
  say "$name"
  begin=$(date +%s)
  "$@" || failed+=("$name")
  echo "--- $name: $(( $(date +%s) - begin )) s"
}

step "Configure sim" cmake --preset sim
step "Build sim" cmake --build --preset sim
step "Test sim" ctest --preset sim
step "Configure win64" cmake --preset win64
step "Build win64" cmake --build --preset win64
# The release executable's size and the DLLs it needs, for the record.
exe_size() {
  local exe=build/win64/bin/Vintra.exe
  [ -f "$exe" ] || { echo "$exe was not built" >&2; return 1; }
  stat -c %s "$exe" | awk '{ printf "Vintra.exe: %d bytes (%.1f KB)\n", $1, $1 / 1024 }'
  echo "imports: $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { printf "%s ", $3 }')"
}
step "Size of Vintra.exe" exe_size
# Both executables import only DLLs that Windows 10 and 11 always take from
# the system folder (its known DLLs), and common controls 6 through the
# manifest: Windows would look for any other in the program's own folder
# first, where a download folder may hold a planted copy.
exe_imports() {
  local allowed=" advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll shell32.dll shlwapi.dll user32.dll "
  local exe dll bad=""
  for exe in build/win64/bin/Vintra.exe build/win64/bin/CloseRunning.exe; do
    [ -f "$exe" ] || { echo "$exe was not built" >&2; return 1; }
    for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }'); do
      case "$allowed" in *" $dll "*) ;; *) bad+=" $exe:$dll" ;; esac
    done
    echo "$exe imports: $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { printf "%s ", $3 }')"
  done
  [ -z "$bad" ] || { echo "imports outside the known DLLs:$bad" >&2; return 1; }
}
step "What Vintra.exe and CloseRunning.exe import" exe_imports
# Vintra.exe starts in a process entry of its own, which runs no start-up
# initialisers and sets up no thread-local data
# (cmake/runtime/ProcessEntry.cpp); and it links no type_info support.
exe_makeup() {
  local exe=build/win64/bin/Vintra.exe sections
  sections=$(x86_64-w64-mingw32-objdump -h "$exe" | awk '$2 == ".CRT" || $2 == ".tls" { printf "%s ", $2 }')
  [ -z "$sections" ] || { echo "Vintra.exe has sections its process entry does not serve: $sections" >&2; return 1; }
  if grep -q -a "__class_type_info" "$exe"; then echo "Vintra.exe links type_info support" >&2; return 1; fi
  echo "Vintra.exe: no start-up initialisers, no thread-local data, no type_info"
}
step "What Vintra.exe links" exe_makeup
# Two builds of the same tree give the same Vintra.exe, byte for byte: a
# second, clean one, of Vintra alone, in another directory.
exe_reproducible() {
  local again=build/win64-again
  rm -rf "$again"
  cmake --preset win64 -B "$again" -DVINTRA_BUILD_TESTS=OFF >/dev/null &&
    cmake --build "$again" --target Vintra -j 2 >/dev/null || return 1
  cmp build/win64/bin/Vintra.exe "$again/bin/Vintra.exe" || return 1
  echo "Vintra.exe built again in $again: the same bytes"
}
step "Vintra.exe builds reproducibly" exe_reproducible
step "Test win64 (Wine, end-to-end)" ctest --preset win64
# The multi-monitor stories, which the desktop above (one monitor) skips, on
# a display with two monitors of their own (Xephyr); a skip fails here.
step "Monitor stories on two monitors (Wine, Xephyr)" "$ROOT/tools/two-monitors.sh"
# How long Vintra keeps its keyboard hook waiting at its busiest moments,
# under Wine, for the record (docs/measurements.md). Reported, never asserted.
step "Hook waits under Wine (report)" "$ROOT/tools/wine-exec.sh" build/win64/bin/vintra_e2e_hook_latency.exe 3
# The release as tools/release.sh makes it (its own build folder), then its
# installer and zip under Wine, in a prefix of their own on this desktop,
# after the suites: nothing else runs in Wine meanwhile.
step "Build the release (tools/release.sh)" bash "$ROOT/tools/release.sh"
step "Test the installer and the zip (Wine)" "$ROOT/e2e/installer-test.sh"
step "A release of a three-part version builds" "$ROOT/installer/version-test.sh"
# Signed with a throwaway certificate of its own CA: the same bytes twice,
# signatures that verify, and the installer test on the signed release.
step "A signed release (osslsigncode, Wine)" "$ROOT/installer/signing-test.sh"
# tools/run.sh as a newcomer uses it without a display: the program seen in
# Debian's Chromium through noVNC, then Ctrl+C. Its own desktop and prefix.
browser_test() {
  (cd "$ROOT/e2e/browser" && npm ci --no-audit --no-fund --loglevel=error && node --test)
}
step "Test tools/run.sh in a browser" browser_test
# The benchmarks are built and run briefly so it keeps working; its ratios are
# printed at the end. Timing is reported, never asserted.
step "Configure bench" cmake --preset bench
step "Build bench" cmake --build --preset bench
step "Run bench (short)" build/bench/bench/hotkey_bench --benchmark_min_time=0.05 --benchmark_color=false
step "Run tray menu bench (short)" build/bench/bench/tray_menu_bench --benchmark_min_time=0.05 --benchmark_color=false

say "Finished in $(( $(date +%s) - started )) s"
if [ ${#failed[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "All builds and suites passed."
