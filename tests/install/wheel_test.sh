#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the wheel from a copy of the source tree as pip users do, installs it without an index
# into a virtual environment that sees Debian's numpy and runs the Python example and an array
# there, then into one that sees nothing but the wheel, where numbers still convert.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/source"
git -C "$source_dir" ls-files -co --exclude-standard -z | (cd "$source_dir" && tar -cf - --null -T -) |
  tar -xf - -C "$scratch/source"
(cd "$scratch/source" && /usr/bin/python3 -m build --no-isolation --wheel --outdir "$scratch/dist") \
  >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
wheel=("$scratch"/dist/kelvora-*.whl)
# grep reads the whole listing: one that stopped at its match would break the pipe.
/usr/bin/python3 -m zipfile -l "${wheel[0]}" | grep 'kelvora-.*\.dist-info/METADATA' >/dev/null
expected="K at 3.096 mV, junction at 25 °C: 100.00 °C
K at 100 °C: 4.09623 mV, 41.37 µV/°C
Pt1000 at -200 °C: 185.201 Ω
refused: the temperature 1400 °C is outside K's −270…1372 °C"

install() {  # venv, options...
  local venv="$1"; shift
  /usr/bin/python3 -m venv "$@" "$venv"
  "$venv/bin/pip" install --quiet --no-index "${wheel[0]}"
}
cd "$scratch"
install "$scratch/with-numpy" --system-site-packages
printed=$("$scratch/with-numpy/bin/python" "$source_dir/examples/kelvora_example.py")
[ "$printed" = "$expected" ] || { echo "the example printed in the venv:"; echo "$printed"; exit 1; }
"$scratch/with-numpy/bin/python" -c '
import kelvora, numpy as np, sys
assert kelvora.__file__.startswith(sys.prefix), kelvora.__file__
e = kelvora.sensor("K").signal(np.array([[0.0], [100.0]]), junction=[20, 25, 30])
assert e.shape == (2, 3) and abs(e[1, 1] - 3.09599) < 1e-5, e'

install "$scratch/alone"
"$scratch/alone/bin/python" -c '
import kelvora, sys
assert "numpy" not in sys.modules
assert abs(kelvora.sensor("K").signal(100, junction=25) - 3.09599) < 1e-5
assert abs(kelvora.sensor("Pt100").temperature(138.5055, exact=True) - 100) < 1e-9
try:
    kelvora.sensor("K").signal([100, 200])
    raise AssertionError("an array converted without numpy")
except ImportError as refused:
    assert "numpy" in str(refused), refused'
"$scratch/alone/bin/python" -c 'import numpy' 2>/dev/null && { echo "the venv without site packages sees numpy"; exit 1; }
echo "the wheel installs into a virtual environment with numpy and without it"
