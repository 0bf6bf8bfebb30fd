# SPDX-License-Identifier: MIT
"""Times `import kelvora` and prints the figures as JSON on stdout: one scalar k.signal call,
k.signal over a million temperatures beside numpy evaluating the same type K reference function
in the same run, and the exact inverse per value. Run with /usr/bin/python3; the module's folder is
argv[1] or on PYTHONPATH (build/python after a build)."""
import json
import sys
import timeit

if len(sys.argv) > 1:
    sys.path.insert(0, sys.argv[1])

import numpy as np  # noqa: E402

import kelvora  # noqa: E402

# Type K's E(t), coefficients c0.. as printed in thermocouple/coefficients/type_k.h (NIST
# Monograph 175): kForward2 for -270..0 °C, kForward1 plus the exponential term for 0..1372 °C.
K_BELOW_0 = [
    0.000000000000e00, 0.394501280250e-01, 0.236223735980e-04, -0.328589067840e-06,
    -0.499048287770e-08, -0.675090591730e-10, -0.574103274280e-12, -0.310888728940e-14,
    -0.104516093650e-16, -0.198892668780e-19, -0.163226974860e-22,
]
K_FROM_0 = [
    -0.176004136860e-01, 0.389212049750e-01, 0.185587700320e-04, -0.994575928740e-07,
    0.318409457190e-09, -0.560728448890e-12, 0.560750590590e-15, -0.320207200030e-18,
    0.971511471520e-22, -0.121047212750e-25,
]
# kExponential and kExponentialCentre in the same file: a0 (mV), a1 (1/°C²), a2 (°C).
A0, A1, A2 = 0.118597600000e00, -0.118343200000e-03, 0.126968600000e03


def numpy_emf(t):
    """Type K's E(t) in mV the way numpy code would write it: both sets, then np.where."""
    below = np.polyval(K_BELOW_0[::-1], t)
    above = np.polyval(K_FROM_0[::-1], t) + A0 * np.exp(A1 * (t - A2) ** 2)
    return np.where(t < 0, below, above)


def best(statement, names, number, repeat=7):
    """The shortest time of one run of `statement` over `repeat` timings of `number` runs. A
    statement as text, so that a scalar call's figure holds no lambda's call of its own."""
    return min(timeit.repeat(statement, number=number, repeat=repeat, globals=names)) / number


def main():
    k = kelvora.sensor("K")
    t = np.linspace(-270, 1372, 1_000_000)
    # The library and numpy must agree before their times are worth comparing.
    np.testing.assert_allclose(k.signal(t), numpy_emf(t), rtol=0, atol=1e-9)

    low, high = k.signal_range(exact=True)
    readings = np.linspace(low, high, 100_000)
    names = {"k": k, "t": t, "readings": readings, "numpy_emf": numpy_emf}

    figures = {
        "scalar_emf_s": best("k.signal(100.0)", names, number=200_000),
        "array_emf_s": best("k.signal(t)", names, number=5),
        "numpy_emf_s": best("numpy_emf(t)", names, number=5),
        "exact_inverse_s": best("k.temperature(readings, exact=True)", names, number=1, repeat=3)
        / readings.size,
    }
    figures["array_to_numpy"] = figures["array_emf_s"] / figures["numpy_emf_s"]
    json.dump(figures, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
