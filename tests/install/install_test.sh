#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, validates the AppStream metadata and starts the
# installed programs once: the desktop program offscreen, the command-line tool on a value.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
runtime=$(mktemp -d)
trap 'rm -rf "$prefix" "$runtime"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kelvora bin/kelvora-cli share/applications/io.github.kelvora.Kelvora.desktop \
            share/metainfo/io.github.kelvora.Kelvora.metainfo.xml \
            share/icons/hicolor/scalable/apps/io.github.kelvora.Kelvora.svg \
            share/doc/kelvora/kelvora-manual.html; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.kelvora.Kelvora.metainfo.xml"

[ "$("$prefix/bin/kelvora-cli" convert K --temp 100)" = "4.096" ]
# NIST's tables installed beside the program, where verify finds them.
"$prefix/bin/kelvora-cli" verify | tail -n 1 | grep -q '^verify: every figure is within its band'

# The program keeps running until it is stopped: timeout's 124 says it started and stayed up.
status=0
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/kelvora" || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended with $status"; exit 1; }
echo "installed and started from $prefix"
