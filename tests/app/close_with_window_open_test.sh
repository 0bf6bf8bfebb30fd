#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a private X display with a window manager: with another window open (notes:
# the reference notes, modal; engineer: the engineer's window, modeless, from its module), the
# window manager's close request on the main window ends the program at once.
set -euo pipefail
program="$1" window="$2"
runtime=$(mktemp -d)
app="" wm="" xvfb=""
trap 'for p in $app $wm $xvfb; do kill "$p" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT
source "$(dirname "$0")/../../tools/desktop.sh"
start_desktop "$runtime"

XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" "$program" &
app=$!
main=$(visible_window '^Kelvora')
sleep 0.5
case "$window" in
  notes)
    xdotool mousemove --window "$main" 38 37 click 1   # Image4
    visible_window '^热工资料$' >/dev/null ;;
  engineer)
    xdotool windowactivate --sync "$main" key ctrl+e
    visible_window '^工程计算$' >/dev/null ;;
  *) echo "no window '$window'"; exit 2 ;;
esac

wmctrl -i -c "$main"
program_ended() { ! kill -0 "$app"; }
wait_for "the end of the program after the close request" program_ended || exit 1
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || { echo "the program ended with $status"; exit 1; }
echo "closed with the $window window open"
