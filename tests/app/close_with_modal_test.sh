#!/usr/bin/env bash
# The program on a private X display with a window manager: with a modal window open, the
# window manager's close request on the main window ends the program at once.
set -euo pipefail
program="$1"
runtime=$(mktemp -d)
app="" wm="" xvfb=""
trap 'for p in $app $wm $xvfb; do kill "$p" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT

display=":$((RANDOM % 400 + 500))"
Xvfb "$display" -screen 0 1024x640x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

XDG_RUNTIME_DIR="$runtime" "$program" &
app=$!
window() {  # the id of the first visible window whose title matches $1, after a wait
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window '$1'" >&2
  exit 1
}
main=$(window '^Kelvora')
sleep 0.5
xdotool mousemove --window "$main" 38 37 click 1   # Image4: the reference notes, modal
window '^热工资料$' >/dev/null

wmctrl -i -c "$main"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  echo "the program still runs 5 s after the close request"
  exit 1
fi
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || { echo "the program ended with $status"; exit 1; }
echo "closed with the notes window open"
