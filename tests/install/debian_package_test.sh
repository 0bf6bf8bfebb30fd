#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages from a copy of the source tree with
# dpkg-buildpackage, in parallel and without their test suites (the main build runs the same
# ones), runs lintian on the result, checks what each package holds and declares, and uses the
# programs, the library through the example built with pkg-config against the unpacked -dev
# files, and the Python module, all unpacked into one scratch root.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/kelvora"
git -C "$source_dir" ls-files -co --exclude-standard -z | (cd "$source_dir" && tar -cf - --null -T -) |
  tar -xf - -C "$scratch/kelvora"
(cd "$scratch/kelvora" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc) >"$scratch/build.log" 2>&1 ||
  { tail -n 60 "$scratch/build.log"; exit 1; }
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
package() { echo "$scratch/${1}_${version}_$arch.deb"; }

# Every tag lintian has, pedantic and informational ones included, is a failure unless the
# package overrides it with its reason. As root it needs --allow-root.
as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--allow-root)
lintian "${as_root[@]}" --pedantic -I --fail-on error,warning,info,pedantic \
  "$scratch/kelvora_${version}_$arch.changes"

field() { dpkg-deb -f "$(package "$1")" "$2"; }
holds() {  # package, files...
  local name="$1" contents
  contents=$(dpkg-deb -c "$(package "$1")"); shift
  for file in "$@"; do
    grep -q -E " ./usr/$file( -> .*)?\$" <<<"$contents" || { echo "not in $name: $file"; exit 1; }
  done
}
needs() {  # package, field, text
  field "$1" "$2" | grep -q -- "$3" || { echo "$1's $2 lacks $3: $(field "$1" "$2")"; exit 1; }
}
libdir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
holds kelvora bin/kelvora share/applications/io.github.kelvora.Kelvora.desktop \
  share/doc/kelvora/kelvora-manual.html share/doc/kelvora/kelvora-manual-en.html \
  "$libdir/kelvora/kelvora-engineer.so" \
  share/man/man1/kelvora.1.gz share/man/zh_CN/man1/kelvora.1.gz
needs kelvora Depends fonts-noto-cjk
needs kelvora Depends libqt6charts6
needs kelvora Recommends qt6-translations-l10n
holds kelvora-cli bin/kelvora-cli share/man/man1/kelvora-cli.1.gz share/man/zh_CN/man1/kelvora-cli.1.gz \
  share/kelvora/nist-srd60/type_k.tab
holds libkelvora7 "$libdir/libkelvora.so.7"
needs libkelvora7 Multi-Arch same
holds libkelvora-dev include/kelvora/kelvora.h include/kelvora/kelvora_c.h include/kelvora/version.h "$libdir/libkelvora.so" \
  "$libdir/pkgconfig/kelvora.pc" "$libdir/cmake/Kelvora/KelvoraConfig.cmake"
needs libkelvora-dev Multi-Arch same
needs libkelvora-dev Depends "libkelvora7 (= $version)"
holds python3-kelvora "lib/python3/dist-packages/kelvora/__init__\.cpython-.*\.so" \
  lib/python3/dist-packages/kelvora/__init__.pyi lib/python3/dist-packages/kelvora/py.typed
needs python3-kelvora Depends "python3 (>= 3"
needs python3-kelvora Recommends python3-numpy
for name in kelvora kelvora-cli libkelvora7; do
  [ -f "$(package "$name-dbgsym")" ] || { echo "no $name-dbgsym"; exit 1; }
done
# The symbols file, and dpkg's ldconfig trigger instead of maintainer scripts.
controls=$(dpkg-deb --ctrl-tarfile "$(package libkelvora7)" | tar -t)
grep -q symbols <<<"$controls" || { echo "libkelvora7 has no symbols file"; exit 1; }
if grep -q -E 'post(inst|rm)|pre(inst|rm)' <<<"$controls"; then
  echo "libkelvora7 has maintainer scripts: $controls"; exit 1
fi

root="$scratch/root"
for name in kelvora kelvora-cli libkelvora7 libkelvora-dev python3-kelvora; do
  dpkg -x "$(package "$name")" "$root"
done
for binary in usr/bin/kelvora usr/bin/kelvora-cli "usr/$libdir/libkelvora.so.7" \
              "usr/$libdir/kelvora/kelvora-engineer.so" usr/lib/python3/dist-packages/kelvora/__init__*.so; do
  if readelf -d "$root"/$binary | grep -q -E 'RUNPATH|RPATH'; then echo "$binary has a RUNPATH"; exit 1; fi
done
[ "$(LD_LIBRARY_PATH="$root/usr/$libdir" "$root/usr/bin/kelvora-cli" convert K --temp 100)" = "4.096" ]

# shellcheck disable=SC2046
g++ -std=c++20 "$source_dir/examples/kelvora_example.cpp" -o "$scratch/example" \
  $(PKG_CONFIG_PATH="$root/usr/$libdir/pkgconfig" PKG_CONFIG_SYSROOT_DIR="$root" \
    PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 PKG_CONFIG_ALLOW_SYSTEM_LIBS=1 pkg-config --cflags --libs kelvora) \
  -Wl,-rpath,"$root/usr/$libdir"
"$scratch/example" | grep -q "^Pt1000 at -200 °C: 185.201 Ω$"

(cd "$scratch" && PYTHONPATH="$root/usr/lib/python3/dist-packages" LD_LIBRARY_PATH="$root/usr/$libdir" \
  /usr/bin/python3 -c 'import kelvora; assert abs(kelvora.sensor("K").signal(100) - 4.09623) < 1e-5')
echo "the source and binary packages build, pass lintian, hold what they should, and run unpacked"
