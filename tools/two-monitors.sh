#!/usr/bin/env bash
# The multi-monitor stories under Wine on a display with two monitors, which
# they skip on the test command's one-monitor desktop. Wine sees one monitor
# per screen of a nested X server (Xephyr) with Xinerama, inside an Xvfb of
# its own, when it reads the monitors from Xinerama rather than XRandR
# ("UseXRandR"="N"). No window manager. A fresh prefix of its own. Fails when
# a story fails or is skipped: a skip means Wine saw one monitor. Builds
# nothing: run it after `cmake --build --preset win64`.
#
#   tools/two-monitors.sh
#
# VINTRA_MONITORS lists Xephyr's screens, "WxH+X+Y" each, left to right
# (default: "1280x1024+0+0 1024x768+1280+0").
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
EXE="$ROOT/build/win64/tests/program_stories_test.exe"
FILTER='MonitorStory.*'
MONITORS="${VINTRA_MONITORS:-1280x1024+0+0 1024x768+1280+0}"
# A prefix and displays apart from the test command's, so both can run.
export VINTRA_WINE_DIR="$ROOT/build/two-monitors/wine"
export WINEPREFIX="$VINTRA_WINE_DIR/prefix"
unset DISPLAY XAUTHORITY
source "$ROOT/tools/wine-env.sh"
source "$ROOT/tools/desktop.sh"  # vintra_wait_for

[ -f "$EXE" ] || { echo "$EXE is missing: build the win64 preset first" >&2; exit 1; }
command -v Xephyr >/dev/null || { echo "Xephyr is missing (tools/install-deps.sh)" >&2; exit 1; }

DIR="$VINTRA_WINE_DIR/displays"
LOG="$VINTRA_WINE_DIR/stories.log"
SERVERS=()
cleanup() {
  local i
  timeout 20 "$VINTRA_WINESERVER" -k >/dev/null 2>&1
  for (( i = ${#SERVERS[@]} - 1; i >= 0; i-- )); do
    kill "${SERVERS[i]}" 2>/dev/null
    timeout 10 tail --pid="${SERVERS[i]}" -f /dev/null
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Starts an X server (Xvfb or Xephyr: both take -displayfd and -auth) that
# takes only clients with a fresh cookie, as tools/desktop.sh's does; the
# cookie never shows on a command line. Then points DISPLAY and XAUTHORITY
# at it. The server itself connects with the caller's DISPLAY and XAUTHORITY.
#   start_x_server NAME COMMAND [ARGUMENTS...]
start_x_server() {
  local name=$1 cookie number_file="$DIR/$1.display"
  shift
  cookie="$(mcookie)"
  rm -f "$number_file" "$DIR/$name.server-auth" "$DIR/$name.Xauthority"
  (umask 077 && printf 'add :0 MIT-MAGIC-COOKIE-1 %s\n' "$cookie" | xauth -q -f "$DIR/$name.server-auth" source - 2>/dev/null) || {
    echo "could not write the authority file of $name" >&2
    return 1
  }
  setsid "$@" -displayfd 3 -auth "$DIR/$name.server-auth" -nolisten tcp 3>"$number_file" >"$DIR/$name.log" 2>&1 &
  SERVERS+=($!)
  if ! vintra_wait_for 100 test -s "$number_file"; then
    echo "$name did not start; see $DIR/$name.log" >&2
    return 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
  rm -f "$number_file"
  export XAUTHORITY="$DIR/$name.Xauthority"
  (umask 077 && printf 'add %s MIT-MAGIC-COOKIE-1 %s\n' "$DISPLAY" "$cookie" | xauth -q -f "$XAUTHORITY" source - 2>/dev/null) || {
    echo "could not write the client authority file of $name" >&2
    return 1
  }
  vintra_wait_for 100 xdpyinfo || { echo "$name on $DISPLAY takes no clients; see $DIR/$name.log" >&2; return 1; }
}

mkdir -p "$DIR"
chmod 0700 "$VINTRA_WINE_DIR" "$DIR"

# Xephyr's screens are windows on the outer display, which holds them all.
screens=()
width=0
height=0
for monitor in $MONITORS; do
  screens+=(-screen "$monitor")
  IFS='x+' read -r w h x y <<<"$monitor"
  (( x + w > width )) && width=$((x + w))
  (( y + h > height )) && height=$((y + h))
done
start_x_server xvfb Xvfb -screen 0 "${width}x${height}x24" || exit 1
start_x_server xephyr Xephyr +xinerama "${screens[@]}" || exit 1
echo "display $DISPLAY, Xinerama screens: $(xdpyinfo -ext XINERAMA 2>/dev/null | awk '/^  head #/ { printf "%s ", $3 }')"

echo "Fresh Wine prefix in $WINEPREFIX"
timeout 20 "$VINTRA_WINESERVER" -k >/dev/null 2>&1
rm -rf "$WINEPREFIX"
timeout 120 bash -c "source '$ROOT/tools/wine-env.sh' && vintra_wine_make_prefix" || { echo "could not make the prefix" >&2; exit 1; }
# Wine's X11 driver reads the monitors once, when its desktop starts: the
# setting is made first, then Wine starts again.
timeout 60 "$VINTRA_WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N /f >/dev/null 2>&1 \
  || { echo "could not turn off Wine's XRandR monitors" >&2; exit 1; }
timeout 20 "$VINTRA_WINESERVER" -k >/dev/null 2>&1
timeout 30 "$VINTRA_WINESERVER" -w
"$VINTRA_WINESERVER" -p
timeout 60 bash -c "source '$ROOT/tools/wine-env.sh' && vintra_wine_start_services"

# Into a file, not a pipe: a Wine process left behind would hold a pipe open.
timeout -k 10 300 "$VINTRA_WINE64" "$EXE" --gtest_filter="$FILTER" --gtest_color=no </dev/null >"$LOG" 2>&1
status=$?
cat "$LOG"
if [ "$status" -ne 0 ]; then
  echo "the monitor stories failed (exit $status)" >&2
  exit 1
fi
if grep '^\[  SKIPPED \]' "$LOG" >/dev/null; then
  echo "monitor stories were skipped: Wine saw one monitor on $DISPLAY" >&2
  exit 1
fi
if ! grep -E '^\[  PASSED  \] [1-9][0-9]* test' "$LOG" >/dev/null; then
  echo "no monitor story ran (filter $FILTER)" >&2
  exit 1
fi
echo "The monitor stories passed on two monitors."
