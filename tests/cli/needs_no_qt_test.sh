#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kelvora-cli needs no Qt: neither it nor any library of ours it loads names a Qt or ICU
# library, so that a server without a desktop can have it with a handful of packages.
# Usage: needs_no_qt_test.sh PROGRAM LIBRARY_DIRECTORY
set -euo pipefail
program="$1"
ours="$2"

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

status=0
seen=" "
check() {
  local file="$1" name
  for name in $(needed "$file"); do
    case "$name" in
      libQt*|libicu*) echo "$file needs $name"; status=1 ;;
    esac
    # Our own libraries lie in the build's library folder: what they need counts too.
    if [ -e "$ours/$name" ] && [[ "$seen" != *" $name "* ]]; then
      seen+="$name "
      check "$ours/$name"
    fi
  done
}
check "$program"
[[ "$seen" == *" libkelvora.so."* ]] || { echo "libkelvora was not among the libraries looked at"; exit 1; }
exit "$status"
