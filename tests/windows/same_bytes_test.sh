#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kelvora-cli.exe under Wine against the host's kelvora-cli, byte for byte: verify passes; each
# example of --help prints the same bytes, ends the same way and leaves the same files; every
# type's tables of every kind, GBK and CSV, in a folder and on standard output, are the same;
# and so are a loop-check sheet, Chinese file names and `column` on CR LF lines.
# Usage: same_bytes_test.sh LINUX_CLI WINDOWS_CLI WINE
set -euo pipefail
linux="$(realpath "$1")" windows="$(realpath "$2")" wine="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

on_linux() { "$linux" "$@"; }
on_windows() { "$wine" "$windows" "$@"; }

# Runs a command line on each side in a folder of its own; what it printed on both streams, its
# status and the files it left must be the same.
compare() {  # name, shell command line with kelvora-cli in it
  local name="$1" command="$2" side
  for side in linux windows; do
    mkdir -p "$work/$side/$name"
    (
      cd "$work/$side/$name"
      kelvora-cli() { "on_$side" "$@"; }
      status=0
      eval "$command" >../"$name.out" 2>../"$name.err" || status=$?
      echo "$status" >../"$name.status"
    )
  done
  if [ "$(cat "$work/linux/$name.status")" != 0 ]; then
    echo "$name: fails on Linux: $command"
    failures=$((failures + 1))
  fi
  for part in out err status; do
    if ! cmp -s "$work/linux/$name.$part" "$work/windows/$name.$part"; then
      echo "$name: the $part differs: $command"
      diff <(od -c "$work/linux/$name.$part") <(od -c "$work/windows/$name.$part") | head -n 10 || true
      failures=$((failures + 1))
    fi
  done
  if ! diff -r "$work/linux/$name" "$work/windows/$name" >/dev/null; then
    echo "$name: the files differ: $command"
    diff -rq "$work/linux/$name" "$work/windows/$name" | head -n 10 || true
    failures=$((failures + 1))
  fi
}

if ! on_windows verify >"$work/verify.out" 2>&1; then
  echo "kelvora-cli.exe verify failed:"
  cat "$work/verify.out"
  failures=$((failures + 1))
fi

# The examples, as --help shows them: a command line two spaces in, in the section "Examples:".
examples=0
while IFS= read -r command; do
  examples=$((examples + 1))
  compare "example-$examples" "$command"
done < <(on_linux --lang en --help |
  awk '/^Examples:/ { on = 1; next } /^[^ ]/ { on = 0 } on && /^  [^ ]/ { sub(/^  /, ""); print }')
[ "$examples" -gt 0 ] || { echo "no examples found in --help"; failures=$((failures + 1)); }

# Every type's tables over its whole range, in each kind and format.
while IFS=$'\t' read -r type kind temperatures signals _; do
  if [ "$kind" = thermocouple ]; then
    forward='E(t)' inverse='t(E)' step=0.01
  else
    forward='R(t)' inverse='t(R)' step=0.1
  fi
  low="${temperatures%%..*}" high="${temperatures#*..}" high="${high%% *}"
  signal_low="${signals%%..*}" signal_high="${signals#*..}" signal_high="${signal_high%% *}"
  for format in gbk csv; do
    compare "$type-$format-forward" \
      "kelvora-cli table $type '$forward' $low $high 1 --format $format --dir ."
    compare "$type-$format-inverse" \
      "kelvora-cli table $type '$inverse' $signal_low $signal_high $step --format $format --dir ."
  done
  compare "$type-standard-output" "kelvora-cli table $type '$forward' $low $high 1 --out -"
done < <(on_linux types)

compare loop-sheet "kelvora-cli loop K 0 500 --junction 25 --out sheet.csv"

# Chinese names in the arguments reach the files through UTF-16 on Windows, and a logger's CR LF
# lines keep their ends through the binary streams.
compare chinese-folder "mkdir 分度表 && kelvora-cli table K 'E(t)' 0 100 1 --dir 分度表"
compare chinese-file "kelvora-cli table Pt100 'R(t)' 0 100 1 --format csv --out 铂电阻.csv"
compare chinese-sheet "kelvora-cli loop Pt100 0 100 --out 回路.csv"
compare column-file "printf 't\\r\\n100\\r\\n' >记录.csv && kelvora-cli column K --temp 1 记录.csv"
compare column-input "printf 'a,1\\r\\nb,100\\n' | kelvora-cli column K --temp 2 -"

[ "$failures" -eq 0 ] || { echo "$failures differences"; exit 1; }
echo "verify passed; $examples examples and every table are the same on Windows"
