#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages from the install components, checks what each holds and depends
# on, unpacks them into one scratch root and uses each: the programs, the library through the
# example built with pkg-config against the unpacked -dev files, and the Python module.
set -euo pipefail
build="$1"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
package() { ls "$scratch"/out/"$1"_*.deb; }

# lintian on every package: any error or warning fails. As root it needs --allow-root, which
# also keeps its own warning about root out of the output.
as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--allow-root)
lintian "${as_root[@]}" --fail-on error,warning "$scratch"/out/*.deb
holds() {  # package, files...
  local deb contents
  deb=$(package "$1"); shift
  contents=$(dpkg-deb -c "$deb")
  for file in "$@"; do
    grep -q -E " ./usr/$file( -> .*)?\$" <<<"$contents" || { echo "not in $(basename "$deb"): $file"; exit 1; }
  done
}
depends_on() {  # package, packages...
  local depends
  depends=$(dpkg-deb -f "$(package "$1")" Depends); shift
  for needed in "$@"; do
    grep -q "$needed" <<<"$depends" || { echo "does not depend on $needed: $depends"; exit 1; }
  done
}

holds kelvora bin/kelvora bin/kelvora-cli share/applications/io.github.kelvora.Kelvora.desktop \
  share/doc/kelvora/kelvora-manual.html
depends_on kelvora libkelvora6 fonts-noto-cjk libqt6widgets6
dpkg-deb -f "$(package kelvora)" Depends | grep -qv qt6-qpa-plugins || { echo "kelvora depends on qt6-qpa-plugins"; exit 1; }
dpkg-deb -f "$(package kelvora)" Recommends | grep -q qt6-translations-l10n || { echo "kelvora does not recommend qt6-translations-l10n"; exit 1; }
libdir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
holds kelvora "$libdir/kelvora/kelvora-engineer.so"  # the engineer's window, loaded when asked for
depends_on kelvora libqt6charts6
holds libkelvora6 "$libdir/libkelvora.so.6"
dpkg-deb --ctrl-tarfile "$(package libkelvora6)" | tar -t | grep -q shlibs || { echo "libkelvora6 has no shlibs"; exit 1; }
holds libkelvora-dev include/kelvora/kelvora.h "$libdir/libkelvora.so" "$libdir/pkgconfig/kelvora.pc" \
  "$libdir/cmake/Kelvora/KelvoraConfig.cmake"
depends_on libkelvora-dev libkelvora6
python_package=""
if [ -n "$(ls "$scratch"/out/python3-kelvora_*.deb 2>/dev/null)" ]; then
  python_package=python3-kelvora
  depends_on python3-kelvora python3 python3-numpy libkelvora6
fi

root="$scratch/root"
for name in kelvora libkelvora6 libkelvora-dev $python_package; do dpkg -x "$(package "$name")" "$root"; done
[ "$("$root/usr/bin/kelvora-cli" convert K --temp 100)" = "4.096" ]

g++ "$source_dir/examples/kelvora_example.cpp" -o "$scratch/example" \
  $(PKG_CONFIG_PATH="$root/usr/$libdir/pkgconfig" pkg-config --cflags --libs kelvora) \
  -Wl,-rpath,"$root/usr/$libdir"
"$scratch/example" | grep -q "^Pt1000 at -200 °C: 185.201 Ω$"

if [ -n "$python_package" ]; then
  (cd "$scratch" && PYTHONPATH="$root/usr/lib/python3/dist-packages" /usr/bin/python3 -c \
    'import kelvora; assert abs(kelvora.sensor("K").signal(100) - 4.09623) < 1e-5')
fi
echo "the packages build, hold what they should, and each one's contents run unpacked"
