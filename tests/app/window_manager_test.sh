#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a private X display with a window manager, driven as a user drives it.
# window_manager_test.sh PROGRAM CASE, where CASE is one of
#   placement     the main window stays where it was put, through the panel toggle (clicked
#                 twice on one spot) and the floating window's round trip
#   clamped       at QT_SCALE_FACTOR=2 on a 1024x600 screen, the main window's frame begins on
#                 the screen, caption bar and all
#   fits          at QT_SCALE_FACTOR=2 on a 1024x600 screen, every window's frame lies on the
#                 screen: the main window, the export window and its progress, the information
#                 windows, the engineer's window and its file dialog (those too large scroll)
#   minimised     minimising the floating window brings the main window back
#   second-start  a second start brings the first one's main window back in front, from
#                 minimised and from behind the floating window
#   destroyed     a main window destroyed from outside ends the program, lock and all
#   floating-destroyed
#                 a floating window destroyed from outside brings the main window back
#   windows-destroyed
#                 each other window destroyed from outside (export, notes, recommendations,
#                 About, engineer's) leaves the main window to use, and opens again
#   warning-second-start, warning-minimised
#                 the floating window goes, by a second start or minimised, while a warning
#                 from its own typing is open; once the warning is closed the program runs on
#                 with its main window
set -euo pipefail
program="$1" case="$2"
runtime=$(mktemp -d)
app="" wm="" xvfb="" cover=""
trap 'for p in $app $cover $wm $xvfb; do kill "$p" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT
source "$(dirname "$0")/../../tools/desktop.sh"
scale=1 size=1024x640
if [ "$case" = clamped ] || [ "$case" = fits ]; then scale=2 size=1024x600; fi
start_desktop "$runtime" "$size"

XDG_RUNTIME_DIR="$runtime" QT_SCALE_FACTOR=$scale "$program" &
app=$!
main=$(visible_window '^Kelvora')
sleep 0.5

# Window $1's frame: its top-left corner and its inside's size, "x,y wxh".
placed() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {ax = $4} /Absolute upper-left Y/ {ay = $4}
    /Relative upper-left X/ {rx = $4} /Relative upper-left Y/ {ry = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print ax - rx "," ay - ry " " w "x" h}'
}
corner() { placed "$main" | cut -d' ' -f1; }
inside() { placed "$main" | cut -d' ' -f2; }
is_inside() { [ "$(inside)" = "$1" ]; }
# A click at a point of the main window's client area, in logical pixels.
click() { xdotool mousemove --window "$main" $(($1 * scale)) $(($2 * scale)) click 1; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() { ! shown "$1"; }
fail() { echo "$*" >&2; exit 1; }
second_start() {
  local status=0
  XDG_RUNTIME_DIR="$runtime" timeout 20 "$program" || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with $status"
}
open_floating() {
  click 541 37  # Image8
  visible_window '^分度表-' >/dev/null
  wait_for "the main window hidden behind the floating one" gone '^Kelvora'
}

# Types 99 into the floating window's EMF field: the warning 你够狠：) opens over it.
warn_in_floating() {
  local floating
  floating=$(visible_window '^分度表-')
  xdotool mousemove --window "$floating" $((44 * scale)) $((41 * scale)) click 1
  xdotool type --delay 50 99
  visible_window '^你够狠' >/dev/null
}
# Closes the warning with Enter; the program is still running, its main window on screen.
close_warning_and_go_on() {
  xdotool windowactivate --sync "$(visible_window '^你够狠')" key Return
  wait_for "the warning closed" gone '^你够狠'
  wait_for "the main window back" shown '^Kelvora'
  wait_for "the floating window closed" gone '^分度表-'
  end_by_close_box
}
# Closes the main window as its close box does: the program, alive until then, ends with 0.
end_by_close_box() {
  wmctrl -c 'Kelvora'
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "the program ended with $status"
}

case "$case" in
placement)
  xdotool windowmove "$main" 100 100
  sleep 0.5
  put=$(corner) wide=$(inside)
  click 269 174  # Image2: the panel goes
  wait_for "the narrow window" is_inside 278x296 || fail "narrow: $(placed "$main")"
  [ "$(corner)" = "$put" ] || fail "the toggle moved the window from $put to $(corner)"
  click 269 174  # Image1, on the same spot: the panel comes back
  wait_for "the wide window" is_inside "$wide" || fail "wide: $(placed "$main")"
  [ "$(corner)" = "$put" ] || fail "the toggle moved the window from $put to $(corner)"
  open_floating
  wmctrl -c '分度表-'
  wait_for "the main window back" shown '^Kelvora'
  sleep 0.5
  [ "$(corner)" = "$put" ] || fail "the floating window's round trip moved it from $put to $(corner)"
  echo "stayed at $put"
  ;;
clamped)
  IFS=, read -r x y <<<"$(corner)"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] || fail "the frame begins at $x,$y, off the screen"
  echo "the frame begins at $x,$y"
  ;;
fits)
  # Window $1's frame, the window manager's window around it, lies within the screen.
  on_screen() {
    local frame x y w h W H
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')
    read -r x y w h <<<"$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x = $4}
      /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
      END {print x, y, w, h}')"
    read -r W H <<<"${size/x/ }"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$W" ] && [ $((y + h)) -le "$H" ] ||
      fail "$2's frame at $x,$y, ${w}x$h, is not on the $size screen"
    echo "$2 fits: its frame at $x,$y, ${w}x$h"
  }
  on_screen "$main" "the main window"
  for open in "key ctrl+s:^导出分度表" "key F1:^热工资料" "click 440 37:^常用热工软件推荐" \
    "click 492 41:^关于" "key ctrl+e:^工程计算"; do
    how=${open%%:*} title=${open#*:}
    if [ "${how%% *}" = key ]; then
      xdotool windowactivate --sync "$main" key "${how#key }"
    else
      click ${how#click }
    fi
    window=$(visible_window "$title") || fail "$title did not open"
    sleep 0.5
    on_screen "$window" "$title"
    [ "$title" = '^工程计算' ] && break
    wmctrl -c "${title#^}"
    wait_for "$title closed" gone "$title"
  done
  # 回路校验's 保存 CSV… opens the file dialog.
  xdotool windowactivate --sync "$window" key ctrl+Tab
  sleep 0.5
  xdotool mousemove --window "$window" $((147 * scale)) $((126 * scale)) click 1
  dialog=$(visible_window '^另存为')
  sleep 0.5
  on_screen "$dialog" "the file dialog"
  ;;
minimised)
  open_floating
  xdotool windowminimize "$(visible_window '^分度表-')"
  wait_for "the main window back after the floating window was minimised" shown '^Kelvora'
  wait_for "the floating window closed" gone '^分度表-'
  echo "minimising the floating window brought the main window back"
  ;;
second-start)
  # Asked again while it is still shown: a request the window manager takes before it manages
  # the window is lost.
  minimise_main() { xdotool windowminimize "$main"; sleep 0.2; gone '^Kelvora'; }
  wait_for "the main window minimised" minimise_main
  second_start
  wait_for "the main window back after a second start" shown '^Kelvora'

  convert -size 1000x600 xc:gray "$runtime/cover.png"
  display -geometry +0+0 "$runtime/cover.png" &
  cover=$!
  visible_window 'cover.png' >/dev/null
  on_top() {
    [ "$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -n 1)" = \
      "$(printf '0x%x' "$main")" ]
  }
  second_start
  wait_for "the main window in front of another program's after a second start" on_top

  open_floating
  second_start
  wait_for "the main window back from behind the floating window" shown '^Kelvora'
  wait_for "the floating window closed" gone '^分度表-'
  echo "a second start brought the main window back"
  ;;
destroyed)
  [ -e "$runtime/kelvora.lock" ] || fail "no lock to begin with"
  xdotool windowclose "$main"
  program_ended() { ! kill -0 "$app"; }
  wait_for "the end of the program after its main window was destroyed" program_ended
  status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "the program ended with $status"
  [ ! -e "$runtime/kelvora.lock" ] || fail "the lock was left behind"
  echo "a destroyed main window ended the program"
  ;;
floating-destroyed)
  open_floating
  xdotool windowclose "$(visible_window '^分度表-')"
  wait_for "the main window back after the floating window was destroyed" shown '^Kelvora'
  end_by_close_box
  echo "a destroyed floating window brought the main window back"
  ;;
windows-destroyed)
  for open in "key ctrl+s:^导出分度表" "key F1:^热工资料" "click 440 37:^常用热工软件推荐" \
    "click 492 41:^关于" "key ctrl+e:^工程计算"; do
    how=${open%%:*} title=${open#*:}
    for round in first again; do
      if [ "${how%% *}" = key ]; then
        xdotool windowactivate --sync "$main" key "${how#key }"
      else
        click ${how#click }
      fi
      window=$(visible_window "$title") || fail "$title did not open ($round)"
      [ "$round" = again ] && break
      xdotool windowclose "$window"
      wait_for "$title gone" gone "$title"
      # The main window takes input again: its picture opens the floating window.
      open_floating
      wmctrl -c '分度表-'
      wait_for "the main window back after $title was destroyed" shown '^Kelvora'
    done
    wmctrl -c "${title#^}"
    wait_for "$title closed" gone "$title"
  done
  end_by_close_box
  echo "every window destroyed from outside left the main window to use"
  ;;
warning-second-start)
  open_floating
  warn_in_floating
  second_start
  close_warning_and_go_on
  echo "the floating window went under its warning, and the program runs on"
  ;;
warning-minimised)
  open_floating
  warn_in_floating
  xdotool windowminimize "$(visible_window '^分度表-')"
  close_warning_and_go_on
  echo "the floating window went under its warning, and the program runs on"
  ;;
*)
  fail "no case '$case'"
  ;;
esac
