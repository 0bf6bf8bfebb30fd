#!/usr/bin/env bash
# Builds the Debian package from the install rules, lists what it holds, unpacks it into a
# scratch folder and runs the unpacked command-line tool once.
set -euo pipefail
build="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
package=$(ls "$scratch"/out/kelvora_5.2*_amd64.deb)
contents=$(dpkg-deb -c "$package")
echo "$contents"
for file in ./usr/bin/kelvora ./usr/bin/kelvora-cli ./usr/share/applications/io.github.kelvora.Kelvora.desktop \
            ./usr/share/doc/kelvora/kelvora-manual.html; do
  grep -q " $file\$" <<<"$contents" || { echo "not in the package: $file"; exit 1; }
done
depends=$(dpkg-deb -f "$package" Depends)
for needed in fonts-noto-cjk qt6-translations-l10n libqt6widgets6; do
  grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed: $depends"; exit 1; }
done
dpkg -x "$package" "$scratch/root"
[ "$("$scratch/root/usr/bin/kelvora-cli" convert K --temp 100)" = "4.096" ]
echo "$(basename "$package") builds, holds the programs and its kelvora-cli runs"
