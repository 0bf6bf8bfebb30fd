# SPDX-License-Identifier: MIT
"""The C++ example's four lines from Python: a type K thermocouple read on a meter whose
terminals sit at 25 °C, and a calibrated Pt1000. Numbers need no numpy."""
import kelvora

k = kelvora.sensor("K")
reading = 3.096  # mV
print(f"K at {reading:.3f} mV, junction at 25 °C: "
      f"{k.temperature(reading, junction=25, exact=True):.2f} °C")
print(f"K at 100 °C: {k.signal(100):.5f} mV, {k.sensitivity(100):.2f} µV/°C")

pt = kelvora.sensor("Pt1000", cvd=(1000, 3.9083e-3, -5.775e-7, -4.183e-12))
print(f"Pt1000 at -200 °C: {pt.signal(-200):.3f} Ω")
try:
    k.signal(1400)
except ValueError as refused:
    print(f"refused: {refused}")
