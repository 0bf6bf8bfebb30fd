#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs libkelvora into a scratch prefix, then builds the example against the installed
# library twice, with CMake's find_package and with pkg-config, and runs both; a C++17 build
# is told that the headers need C++20; a C11 program calls the C interface.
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
# Plain paths under the prefix, and the language left to the consumer.
[ "$(pkg-config --variable=includedir kelvora)" = "$prefix/include" ]
[ "$(pkg-config --variable=libdir kelvora)" = "$libdir" ]
if pkg-config --cflags kelvora | grep -q -e '-std='; then echo "kelvora.pc sets the language"; exit 1; fi
# shellcheck disable=SC2046
g++ -std=c++20 "$source_dir/examples/kelvora_example.cpp" -o "$scratch/pkg-config-example" \
  $(pkg-config --cflags --libs kelvora) -Wl,-rpath,"$libdir"
[ "$("$scratch/pkg-config-example")" = "$expected" ] || { echo "pkg-config build printed:"; "$scratch/pkg-config-example"; exit 1; }
# shellcheck disable=SC2046
if g++ -std=c++17 -c "$source_dir/examples/kelvora_example.cpp" -o "$scratch/cxx17.o" \
     $(pkg-config --cflags kelvora) 2>"$scratch/cxx17.log" ||
   ! grep -q "Kelvora's headers need C++20" "$scratch/cxx17.log"; then
  echo "a C++17 build of the example is not told that the headers need C++20"; exit 1
fi
# The C interface from plain C11, against the installed header and library.
# shellcheck disable=SC2046
gcc -std=c11 -Wall -Wextra -Wpedantic -Werror "$source_dir/tests/c_interface/plain_c_test.c" \
  -o "$scratch/plain-c" $(pkg-config --cflags --libs kelvora) -lm -Wl,-rpath,"$libdir"
"$scratch/plain-c" >/dev/null || { echo "the C program against the installed library failed"; exit 1; }
# The version macros name the release that the library loaded says it is.
cat >"$scratch/version.cpp" <<'EOF'
#include <kelvora/kelvora.h>
#include <string>
static_assert(KELVORA_VERSION_PATCH >= 0);
int main() {
    const auto compiled = std::to_string(KELVORA_VERSION_MAJOR) + "." + std::to_string(KELVORA_VERSION_MINOR);
    return compiled == kelvora::version() ? 0 : 1;
}
EOF
# shellcheck disable=SC2046
g++ -std=c++20 "$scratch/version.cpp" -o "$scratch/version" $(pkg-config --cflags --libs kelvora) \
  -Wl,-rpath,"$libdir"
"$scratch/version" || { echo "KELVORA_VERSION_MAJOR/MINOR are not kelvora::version()"; exit 1; }
echo "the example builds and runs against $prefix with find_package and with pkg-config"
