#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kelvora-cli against the library with a made-up family: its type converts, by value and from
# standard input, in a column and on a loop sheet, and its refusals are the library's, though
# the command line has no word of its own for it.
set -euo pipefail
cli="$1"
fail() { echo "$*" >&2; exit 1; }
expect() {  # expect WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

expect "convert --temp" "1010.000" "$("$cli" convert Q10 --temp 100)"
expect "convert --signal" "100.00" "$("$cli" convert Q10 --signal 1010)"
expect "a stream" $'0.000\n1010.000' "$(printf '0\n100\n' | "$cli" convert Q10 --temp -)"
if message="$("$cli" --lang en convert Q10 --temp 200 2>&1 >/dev/null)"; then
  fail "200 °C converted"
fi
expect "refusal" "kelvora-cli: the temperature 200 °C is outside Q10's −50…150 °C" "$message"

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
printf 't\n100\n-50\n' > "$dir/in.csv"
expect "column" $'t,voltage/mV\n100,1010.000\n-50,-497.500' "$("$cli" column Q10 --temp t "$dir/in.csv")"
expect "loop sheet" $'%,t/°C,voltage/mV,output/mA\n0,0.00,0.000,4.000\n100,100.00,1010.000,20.000' \
  "$("$cli" loop Q10 0 100 --points 0,100 --out -)"
echo "the made-up family converts through kelvora-cli"
