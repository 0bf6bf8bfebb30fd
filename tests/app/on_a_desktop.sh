#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# on_a_desktop.sh COMMAND...: runs COMMAND on a private X display with openbox and Qt on X11,
# for what only X11 shows, such as the key bindings a line edit takes for itself there.
set -euo pipefail
runtime=$(mktemp -d)
xvfb="" wm=""
trap 'for p in $wm $xvfb; do kill "$p" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT
source "$(dirname "$0")/../../tools/desktop.sh"
start_desktop "$runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$@"
