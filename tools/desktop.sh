# Sourced by the tools that need a desktop of their own: a virtual X display
# (Xvfb) with a window manager (openbox) and a panel with a system tray
# (tint2), so that Wine's windows are ordinary managed windows with frames,
# task buttons and a tray for the icon, as on a user's desktop.
#
#   vintra_desktop_start DIR   starts it; exports DISPLAY and XAUTHORITY (the
#                              display takes only clients with its cookie);
#                              DIR keeps its logs and the authority files
#   vintra_desktop_stop        stops everything vintra_desktop_start started
# shellcheck shell=bash

VINTRA_DESKTOP_PIDS=()
VINTRA_DESKTOP_SIZE="${VINTRA_DESKTOP_SIZE:-1280x1024}"

# Each piece runs in a session of its own (setsid), so that a Ctrl+C typed
# into the terminal reaches only the script, which then stops them in order.

# Polls a command until it succeeds, for at most $1 tenths of a second.
vintra_wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# grep reads all its input: with "grep -q" the writer may die of a closed
# pipe once the match is found, and under "pipefail" that fails the test.
vintra_desktop_has_wm() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null
}

vintra_desktop_has_panel() {
  xwininfo -root -tree 2>/dev/null | grep '"tint2"' >/dev/null
}

# openbox's own configuration with the root menu of tools/desktop, which
# starts no program.
vintra_desktop_openbox_config() {
  local dir=$1 menu="$VINTRA_ROOT/tools/desktop/openbox-menu.xml"
  sed -e '/<file>.*menu\.xml<\/file>/d' -e "/^<menu>\$/a\\  <file>$menu</file>" \
    /etc/xdg/openbox/rc.xml >"$dir/openbox-rc.xml"
}

vintra_desktop_start() {
  local dir=$1 number_file cookie
  mkdir -p "$dir"
  chmod 0700 "$dir"
  number_file="$dir/display-number"
  rm -f "$number_file"
  # The display is this user's alone: its socket in /tmp is open to every
  # local account, so Xvfb takes only the clients that show its cookie, kept
  # in files of this user's. (printf is the shell's own: the cookie never
  # shows on a command line.)
  cookie="$(mcookie)"
  export XAUTHORITY="$dir/Xauthority"
  rm -f "$dir/server.xauth" "$XAUTHORITY"
  (umask 077 && printf 'add :0 MIT-MAGIC-COOKIE-1 %s\n' "$cookie" | xauth -q -f "$dir/server.xauth" source - 2>/dev/null) || {
    echo "could not write the display's authority file in $dir" >&2
    return 1
  }
  # Xvfb picks a free display number itself and writes it to descriptor 3.
  setsid Xvfb -displayfd 3 -auth "$dir/server.xauth" -screen 0 "${VINTRA_DESKTOP_SIZE}x24" -nolisten tcp \
    3>"$number_file" >"$dir/xvfb.log" 2>&1 &
  VINTRA_DESKTOP_PIDS+=($!)
  if ! vintra_wait_for 100 test -s "$number_file"; then
    echo "the virtual display (Xvfb) did not start; see $dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
  rm -f "$number_file"
  (umask 077 && printf 'add %s MIT-MAGIC-COOKIE-1 %s\n' "$DISPLAY" "$cookie" | xauth -q -f "$XAUTHORITY" source - 2>/dev/null) || {
    echo "could not write the client authority file $XAUTHORITY" >&2
    return 1
  }

  vintra_desktop_openbox_config "$dir"
  setsid openbox --sm-disable --config-file "$dir/openbox-rc.xml" >"$dir/openbox.log" 2>&1 &
  VINTRA_DESKTOP_PIDS+=($!)
  if ! vintra_wait_for 100 vintra_desktop_has_wm; then
    echo "the window manager (openbox) did not start; see $dir/openbox.log" >&2
    return 1
  fi
  # The tray must be there before Wine's first icon: Wine docks an icon into
  # the tray it finds then, else into a small tray window of its own.
  setsid tint2 -c "$VINTRA_ROOT/tools/desktop/tint2rc" >"$dir/tint2.log" 2>&1 &
  VINTRA_DESKTOP_PIDS+=($!)
  if ! vintra_wait_for 100 vintra_desktop_has_panel; then
    echo "the panel with the tray (tint2) did not start; see $dir/tint2.log" >&2
    return 1
  fi
  # A plain background, so pictures of the screen show the windows clearly.
  xsetroot -solid '#3a6ea5' 2>/dev/null
  return 0
}

# For the scripts that run Wine on whatever display they are given: a desktop
# of their own only when $DISPLAY names none. vintra_desktop_finish (their
# exit trap) ends the prefix's wineserver and the desktop, if started here.
vintra_desktop_unless_display() {
  VINTRA_DESKTOP_STARTED=0
  [ -n "${DISPLAY:-}" ] && return 0
  vintra_desktop_start "$1" || return 1
  VINTRA_DESKTOP_STARTED=1
}

vintra_desktop_finish() {
  "$VINTRA_WINESERVER" -k >/dev/null 2>&1
  if [ "${VINTRA_DESKTOP_STARTED:-0}" = 1 ]; then vintra_desktop_stop; fi
}

vintra_desktop_stop() {
  local i
  for (( i = ${#VINTRA_DESKTOP_PIDS[@]} - 1; i >= 0; i-- )); do
    kill "${VINTRA_DESKTOP_PIDS[i]}" 2>/dev/null
  done
  for pid in "${VINTRA_DESKTOP_PIDS[@]}"; do
    wait "$pid" 2>/dev/null
  done
  VINTRA_DESKTOP_PIDS=()
}
