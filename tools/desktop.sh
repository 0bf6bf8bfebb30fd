# SPDX-License-Identifier: MIT
# A private virtual desktop for driving Kelvora as a user would: Xvfb on a display number it
# picks itself (so desktops started side by side never share one) and openbox on it, so frames,
# captions and placement are what users see. Sourced by scripts; sets DISPLAY, xvfb and wm.
#
# Every wait has a generous deadline and fails loudly: on a loaded machine the display can take
# several seconds to come up, and a script that went on without it would fail later for a
# reason that has nothing to do with the program.

desktop_deadline=60  # seconds

# wait_for WHAT COMMAND...: runs COMMAND until it succeeds, or fails naming WHAT.
wait_for() {
  local what="$1" end=$((SECONDS + desktop_deadline))
  shift
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$end" ]; then
      echo "$what did not come within $desktop_deadline s" >&2
      return 1
    fi
    sleep 0.1
  done
}

# start_desktop DIR [WIDTHxHEIGHT]: DIR is a private directory that the caller removes; the
# screen is 1024x640 unless given.
start_desktop() {
  local number="$1/display-number" size="${2:-1024x640}"
  # Xvfb writes the number it took to fd 3 once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  wait_for "the virtual display (Xvfb)" grep -qx '[0-9][0-9]*' "$number" || return 1
  export DISPLAY=":$(cat "$number")"
  openbox >/dev/null 2>&1 &
  wm=$!
  wait_for "the window manager (openbox)" window_manager_up || return 1
}

# window_manager_up: openbox answers on the display; one that ended without coming up (seen
# once on a loaded machine) is started again.
window_manager_up() {
  if ! kill -0 "$wm" 2>/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
  fi
  wmctrl -m
}

# visible_window TITLE: the id of the first visible window whose title matches the regular
# expression TITLE, once there is one.
visible_window() {
  local end=$((SECONDS + desktop_deadline)) id
  until id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
    if [ "$SECONDS" -ge "$end" ]; then
      echo "no window '$1' within $desktop_deadline s" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "$id"
}
