#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build as a user does, into ~/.local of a scratch home, validates the AppStream
# metadata and starts the installed programs once: the desktop program offscreen, the
# command-line tool on a value, the Python module from the user site. Installed for /usr, the
# module goes where Debian's interpreter looks.
set -euo pipefail
build="$1"
HOME=$(mktemp -d)
export HOME
prefix="$HOME/.local"
runtime=$(mktemp -d)
trap 'rm -rf "$HOME" "$runtime"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kelvora bin/kelvora-cli share/applications/io.github.kelvora.Kelvora.desktop \
            share/metainfo/io.github.kelvora.Kelvora.metainfo.xml \
            share/icons/hicolor/scalable/apps/io.github.kelvora.Kelvora.svg \
            share/doc/kelvora/kelvora-manual.html share/doc/kelvora/kelvora-manual-en.html; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# What only the Debian packages carry stays out of a prefix.
for file in share/lintian share/doc/kelvora/copyright share/doc/kelvora/changelog.gz \
            share/doc/kelvora/changelog.Debian.gz; do
  [ ! -e "$prefix/$file" ] || { echo "installed, though only the Debian packages carry it: $file"; exit 1; }
done
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.kelvora.Kelvora.metainfo.xml"

# The manual pages in English and, under zh_CN, in Chinese, each showing the examples.
for page in kelvora kelvora-cli; do
  for dir in man1 zh_CN/man1; do
    [ -f "$prefix/share/man/$dir/$page.1.gz" ] || { echo "not installed: $dir/$page.1.gz"; exit 1; }
  done
  zcat "$prefix/share/man/man1/$page.1.gz" | grep -q '^\.SH DESCRIPTION$' ||
    { echo "$page(1) is not the English page"; exit 1; }
  zcat "$prefix/share/man/zh_CN/man1/$page.1.gz" | grep -q '^\.SH 描述$' ||
    { echo "zh_CN/$page(1) is not the Chinese page"; exit 1; }
done
for dir in man1 zh_CN/man1; do
  zcat "$prefix/share/man/$dir/kelvora-cli.1.gz" | grep -qF 'kelvora\-cli convert K \-\-temp 100' ||
    { echo "$dir/kelvora-cli.1 lacks the examples"; exit 1; }
done

[ "$("$prefix/bin/kelvora-cli" convert K --temp 100)" = "4.096" ]
# NIST's tables installed beside the program, where verify finds them.
"$prefix/bin/kelvora-cli" verify | tail -n 1 | grep -q '^verify: every figure is within its band'

# The Python package, when it is built: its metadata, stubs and py.typed beside it, imported
# from the prefix alone, where it finds the prefix's libkelvora.
packages=$(/usr/bin/python3 -c 'import site; print(site.getusersitepackages())')
if [ -d "$packages/kelvora" ]; then
  for file in kelvora/__init__.pyi kelvora/py.typed kelvora-*.dist-info/METADATA \
              kelvora-*.dist-info/RECORD kelvora-*.dist-info/INSTALLER; do
    compgen -G "$packages/$file" >/dev/null || { echo "not installed: $file"; exit 1; }
  done
  (cd "$runtime" && PYTHONPATH="$packages" PYTHONNOUSERSITE=1 /usr/bin/python3 -c '
import importlib.metadata, os, sys, kelvora
assert kelvora.__file__.startswith(sys.argv[1]), kelvora.__file__
assert importlib.metadata.version("kelvora") == kelvora.__version__, kelvora.__version__
assert importlib.metadata.distribution("kelvora").locate_file("").samefile(sys.argv[1])
assert abs(kelvora.sensor("K").signal(100) - 4.09623) < 1e-5
' "$packages")
  found=$(ldd "$packages"/kelvora/__init__*.so)
  grep -q "libkelvora.so.7 => $prefix/" <<<"$found" ||
    { echo "the installed module does not find the prefix's libkelvora: $found"; exit 1; }
fi

# The program keeps running until it is stopped: timeout's 124 says it started and stayed up.
status=0
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/kelvora" || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended with $status"; exit 1; }
# From the user site, where the interpreter looks for $HOME without being told.
if [ -d "$build/python" ]; then
  (cd "$runtime" && /usr/bin/python3 -c '
import kelvora, site, os
assert kelvora.__file__.startswith(site.getusersitepackages() + os.sep), kelvora.__file__
assert abs(kelvora.sensor("K").signal(100) - 4.09623) < 1e-5')
  DESTDIR="$HOME/root" cmake --install "$build" --prefix /usr --component python3-kelvora >/dev/null
  system_dir=$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_path("platlib", "deb_system"))')
  ls "$HOME/root$system_dir"/kelvora/__init__*.so "$HOME/root$system_dir"/kelvora-*.dist-info \
    >/dev/null
fi
echo "installed and started from $prefix"
