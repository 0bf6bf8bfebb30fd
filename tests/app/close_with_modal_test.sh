#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a private X display with a window manager: with a modal window open, the
# window manager's close request on the main window ends the program at once.
set -euo pipefail
program="$1"
runtime=$(mktemp -d)
app="" wm="" xvfb=""
trap 'for p in $app $wm $xvfb; do kill "$p" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT
source "$(dirname "$0")/../../tools/desktop.sh"
start_desktop "$runtime"

XDG_RUNTIME_DIR="$runtime" "$program" &
app=$!
main=$(visible_window '^Kelvora')
sleep 0.5
xdotool mousemove --window "$main" 38 37 click 1   # Image4: the reference notes, modal
visible_window '^热工资料$' >/dev/null

wmctrl -i -c "$main"
program_ended() { ! kill -0 "$app"; }
wait_for "the end of the program after the close request" program_ended || exit 1
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || { echo "the program ended with $status"; exit 1; }
echo "closed with the notes window open"
