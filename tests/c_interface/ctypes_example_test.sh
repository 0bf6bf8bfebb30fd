#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# examples/ctypes_kelvora.py against the library as built, with Debian's interpreter.
set -euo pipefail
library="$1"
version="$2"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
expected="libkelvora $version
K at 100 °C: 4.09623 mV
K at 3.096 mV, junction at 25 °C: 99.97 °C
Pt100's tolerance classes: AA A B C
    0 %     0.0 °C   100.000 Ω   4.000 mA
   50 %   100.0 °C   138.505 Ω  12.000 mA
  100 %   200.0 °C   175.856 Ω  20.000 mA
refused: the temperature 1400 °C is outside K's −270…1372 °C (status 1)"
printed=$(PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$source_dir/examples/ctypes_kelvora.py" "$library")
[ "$printed" = "$expected" ] || { diff <(echo "$expected") <(echo "$printed"); exit 1; }
