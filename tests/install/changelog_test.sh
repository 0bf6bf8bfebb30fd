#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# debian/changelog's latest entry is NEWS' latest, for the version project() names.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
version="$1"
[ "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)" = "$version" ] ||
  { echo "debian/changelog's version is not $version"; exit 1; }
news=$(awk 'NR > 1 && /^Kelvora / { exit } NR > 2' "$source_dir/NEWS" | sed '/^$/d')
changelog=$(awk 'NR > 2 && /^ -- / { exit } NR > 2' "$source_dir/debian/changelog" | sed '/^$/d')
head -n 1 "$source_dir/NEWS" | grep -q "^Kelvora $version (" || { echo "NEWS starts with another version"; exit 1; }
[ "$news" = "$changelog" ] || { diff <(echo "$news") <(echo "$changelog"); exit 1; }
