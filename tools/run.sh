#!/usr/bin/env bash
# Builds the Windows Vintra.exe and runs it under Wine, as a user would meet
# it, until Ctrl+C.
#
#   tools/run.sh
#
# With $DISPLAY set, its windows are ordinary windows of that desktop.
# Without one, it starts a virtual desktop (a window manager and a tray) and
# shows it in a web browser through noVNC, on this machine only, behind a
# password made for the run, which the printed address carries:
#   http://localhost:6080/vnc.html?autoconnect=1&password=...
#
#   VINTRA_VIEW_PORT  the browser's port (6080)
#   VINTRA_RUN_HOME   where the program's Wine prefix is kept between runs
#                     (~/.local/share/vintra-light), so its settings and the
#                     accepted agreement stay, as a user's would
#
# Ctrl+C (or SIGTERM) ends the program and everything this script started.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT" || exit 1

RUN_HOME="${VINTRA_RUN_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vintra-light}"
VIEW_PORT="${VINTRA_VIEW_PORT:-6080}"
# The program's own prefix, never the tests' nor the user's ~/.wine.
export WINEPREFIX="$RUN_HOME/prefix"
export VINTRA_WINE_DIR="$RUN_HOME"
source "$ROOT/tools/wine-env.sh"
source "$ROOT/tools/desktop.sh"

say() { printf '=== %s\n' "$*"; }
fail() { printf 'run.sh: %s\n' "$*" >&2; exit 1; }

# Runs a step quietly into a log; shows the log's end when it fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 && return 0
  tail -n 30 "$log" >&2
  fail "failed; the whole output is in $log"
}

port_busy() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# --- Build ----------------------------------------------------------------------
mkdir -p "$RUN_HOME" "$ROOT/build"
say "Checking the Debian packages it needs"
bash "$ROOT/tools/install-deps.sh" run || fail "could not install the packages"
say "Configuring the Windows build (build/win64)"
quietly "$ROOT/build/run-configure.log" cmake --preset win64
say "Building Vintra.exe (the first build takes a few minutes)"
quietly "$ROOT/build/run-build.log" cmake --build --preset win64 --target Vintra
EXE="$ROOT/build/win64/bin/Vintra.exe"
[ -f "$EXE" ] || fail "$EXE was not built"

# One run at a time per prefix: a second would share its wineserver.
exec 8>"$RUN_HOME/run.lock"
flock -n 8 || fail "another tools/run.sh is running with $WINEPREFIX; stop it first"

# --- Stopping ---------------------------------------------------------------------
helpers=()      # the VNC server and the web server, newest last
vintra_pid=""
stop_all() {
  trap '' INT TERM
  if [ -n "$vintra_pid" ] && kill -0 "$vintra_pid" 2>/dev/null; then
    say "Stopping Vintra and Wine"
  fi
  # Everything of the prefix goes at once: the program, Wine's services and
  # its wineserver.
  "$VINTRA_WINESERVER" -k >/dev/null 2>&1
  [ -n "$vintra_pid" ] && wait "$vintra_pid" 2>/dev/null
  local i
  for (( i = ${#helpers[@]} - 1; i >= 0; i-- )); do kill "${helpers[i]}" 2>/dev/null; done
  for pid in "${helpers[@]}"; do wait "$pid" 2>/dev/null; done
  vintra_desktop_stop
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- Display ------------------------------------------------------------------------
if [ -n "${DISPLAY:-}" ]; then
  xprop -root >/dev/null 2>&1 || fail "cannot open the display $DISPLAY"
  say "Using the display $DISPLAY"
else
  port_busy "$VIEW_PORT" &&
    fail "port $VIEW_PORT is already in use; set VINTRA_VIEW_PORT to a free port"
  say "Starting a virtual desktop (Xvfb, openbox, tint2)"
  vintra_desktop_start "$RUN_HOME/desktop" || fail "the virtual desktop did not start"
  say "The virtual desktop is the display $DISPLAY"
  say "Starting the VNC server and noVNC on localhost"
  # Every local account can reach a port on localhost: the view takes a
  # password of this run's, in an -rfbauth file only this user may read.
  # VNC passwords are 8 characters; the file holds them DES-encrypted with
  # the protocol's fixed key, as x11vnc -storepasswd writes it, but the
  # password goes through a pipe, never onto a command line.
  view_password="$(tr -dc 'A-Za-z0-9' </dev/urandom | head -c 8)"
  password_file="$RUN_HOME/desktop/vnc.passwd"
  rm -f "$password_file"
  (umask 077 && printf '%s' "$view_password" |
    openssl enc -des-ecb -nopad -K e84ad660c4721ae0 -provider legacy -provider default >"$password_file") ||
    fail "could not write the view's password file"
  # x11vnc picks a free port of its own and prints it as PORT=n.
  setsid x11vnc -display "$DISPLAY" -localhost -rfbauth "$password_file" -forever -shared -noxdamage -autoport 5900 \
    >"$RUN_HOME/desktop/x11vnc.out" 2>"$RUN_HOME/desktop/x11vnc.log" &
  helpers+=($!)
  vintra_wait_for 100 grep -q '^PORT=' "$RUN_HOME/desktop/x11vnc.out" ||
    fail "the VNC server (x11vnc) did not start; see $RUN_HOME/desktop/x11vnc.log"
  vnc_port="$(sed -n 's/^PORT=//p' "$RUN_HOME/desktop/x11vnc.out" | head -n 1)"
  setsid websockify --web /usr/share/novnc "127.0.0.1:$VIEW_PORT" "127.0.0.1:$vnc_port" \
    >"$RUN_HOME/desktop/websockify.log" 2>&1 &
  helpers+=($!)
  if ! vintra_wait_for 100 port_busy "$VIEW_PORT"; then
    tail -n 5 "$RUN_HOME/desktop/websockify.log" >&2
    fail "noVNC (websockify) could not listen on port $VIEW_PORT"
  fi
fi

# --- Wine prefix and the program -----------------------------------------------------
if ! vintra_wine_prefix_ready; then
  say "Creating the program's Wine prefix in $WINEPREFIX (once, about 20 s)"
  vintra_wine_make_prefix || fail "could not create the Wine prefix"
fi
# Nothing else is booted first: a boot step would also start the Startup
# folder's items, and with them a second copy of Vintra.
say "Starting Vintra.exe under Wine"
setsid "$VINTRA_WINE64" "$EXE" </dev/null >"$RUN_HOME/vintra.log" 2>&1 &
vintra_pid=$!
if [ ${#helpers[@]} -gt 0 ]; then
  echo
  echo "Open this address in a web browser to see and use the program:"
  echo
  echo "    http://localhost:$VIEW_PORT/vnc.html?autoconnect=1&password=$view_password"
  echo
fi
echo "On the first start Vintra shows its terms of use; once accepted, its window"
echo "\"Vintra Light\" appears, and \"Скрыть\" puts it into the tray at the panel's"
echo "right end. Press Ctrl+C here to stop everything."
wait "$vintra_pid"
status=$?
vintra_pid=""
say "Vintra ended (exit code $status)"
exit "$status"
