#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs libkelvora into a scratch prefix, then builds the example against the installed
# library twice, with CMake's find_package and with pkg-config, and runs both.
set -euo pipefail
build="$1"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
expected="K at 3.096 mV, junction at 25 °C: 100.00 °C
K at 100 °C: 4.09623 mV, 41.37 µV/°C
Pt1000 at -200 °C: 185.201 Ω
refused: the temperature 1400 °C is outside K's −270…1372 °C"

cmake -S "$source_dir/examples" -B "$scratch/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
[ "$("$scratch/cmake/kelvora-example")" = "$expected" ] || { echo "find_package build printed:"; "$scratch/cmake/kelvora-example"; exit 1; }

PKG_CONFIG_PATH="$(dirname "$(find "$prefix" -name kelvora.pc)")"
export PKG_CONFIG_PATH
libdir="$(dirname "$PKG_CONFIG_PATH")"
# shellcheck disable=SC2046
g++ "$source_dir/examples/kelvora_example.cpp" -o "$scratch/pkg-config-example" \
  $(pkg-config --cflags --libs kelvora) -Wl,-rpath,"$libdir"
[ "$("$scratch/pkg-config-example")" = "$expected" ] || { echo "pkg-config build printed:"; "$scratch/pkg-config-example"; exit 1; }
echo "the example builds and runs against $prefix with find_package and with pkg-config"
