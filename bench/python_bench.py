# SPDX-License-Identifier: MIT
"""Times `import kelvora` and prints the figures as JSON on stdout: the CPU and the SIMD numpy
finds on it; one scalar k.signal call and a one-element array call; for each size from 1e2 to
1e7 elements, the module's array calls beside numpy evaluating the same polynomials (type K's
E(t) and t(E), Pt100's R(t)), timed in pairs by turns (A B A B …) so that a busy machine slows
both alike; and the exact inverse per value. Run with /usr/bin/python3; the module's folder is
argv[1] or on PYTHONPATH (build/python after a build)."""
import json
import statistics
import sys
import time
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
# Type K's t(E), d0.. of kInverse1 (-5.891..0 mV), kInverse2 (0..20.644 mV), kInverse3 (20.644..
# 54.886 mV).
K_INVERSE = [
    [0.0, 2.5173462e01, -1.1662878e00, -1.0833638e00, -8.9773540e-01, -3.7342377e-01,
     -8.6632643e-02, -1.0450598e-02, -5.1920577e-04],
    [0.0, 2.508355e01, 7.860106e-02, -2.503131e-01, 8.315270e-02, -1.228034e-02, 9.804036e-04,
     -4.413030e-05, 1.057734e-06, -1.052755e-08],
    [-1.318058e02, 4.830222e01, -1.646031e00, 5.464731e-02, -9.650715e-04, 8.802193e-06,
     -3.110810e-08],
]
# IEC 60751's Callendar–Van Dusen set for Pt100 as rtd/rtd_types.h holds it: R0 (Ω), A, B, C (C
# below 0 °C only).
PT_R0, PT_A, PT_B, PT_C = 100.0, 3.9083e-3, -5.775e-7, -4.1833028e-12

SIZES = [10**p for p in range(2, 8)]
PAIRS = 9


def numpy_emf(t):
    """Type K's E(t) in mV the way numpy code would write it: both sets, then np.where."""
    below = np.polyval(K_BELOW_0[::-1], t)
    above = np.polyval(K_FROM_0[::-1], t) + A0 * np.exp(A1 * (t - A2) ** 2)
    return np.where(t < 0, below, above)


def numpy_temperature(e):
    """Type K's t(E) in °C the same way: each set, then np.select on the breakpoints."""
    sets = [np.polyval(d[::-1], e) for d in K_INVERSE]
    return np.select([e <= 0, e <= 20.644], sets[:2], sets[2])


def numpy_resistance(t):
    """Pt100's R(t) in Ω: the quadratic, and the C term below 0 °C by np.where."""
    c = np.where(t < 0, PT_C, 0.0)
    return PT_R0 * (1 + PT_A * t + PT_B * t * t + c * (t - 100) * t ** 3)


def cpu():
    """The processor's name, its vector extensions, and those numpy's own loops use."""
    name, flags = "unknown", set()
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                key, _, value = line.partition(":")
                if key.strip() == "model name":
                    name = value.strip()
                elif key.strip() == "flags":
                    flags = set(value.split())
                    break
    except OSError:
        pass
    try:
        from numpy.core._multiarray_umath import __cpu_features__ as features
        numpy_simd = [f for f in ("AVX2", "FMA3", "AVX512F", "AVX512_SKX") if features.get(f)]
    except ImportError:
        numpy_simd = []
    vectors = [f for f in ("avx2", "fma", "avx512f") if f in flags]
    return {"name": name, "extensions": vectors, "numpy_simd": numpy_simd,
            "numpy": np.__version__}


def best(statement, names, number, repeat=7):
    """The shortest time of one run of `statement` over `repeat` timings of `number` runs. A
    statement as text, so that a scalar call's figure holds no lambda's call of its own."""
    return min(timeit.repeat(statement, number=number, repeat=repeat, globals=names)) / number


def once(function, values, number):
    start = time.perf_counter()
    for _ in range(number):
        function(values)
    return (time.perf_counter() - start) / number


def paired(a, b, values, pairs=PAIRS):
    """a(values) and b(values) timed by turns after a run of each: each one's median time a
    call, and the median and the ends of the pairs' ratios."""
    number = max(1, 200_000 // values.size)  # each timing some milliseconds
    once(a, values, number)
    once(b, values, number)
    a_times, b_times = [], []
    for _ in range(pairs):
        a_times.append(once(a, values, number))
        b_times.append(once(b, values, number))
    ratios = sorted(x / y for x, y in zip(a_times, b_times))
    return {"size": int(values.size), "a_s": statistics.median(a_times),
            "b_s": statistics.median(b_times), "ratio": statistics.median(ratios),
            "low": ratios[0], "high": ratios[-1]}


def scaling(function, yardstick, low, high, breakpoints=()):
    """`function` beside `yardstick` over evenly spaced values from low to high, size by size.
    Both must agree before their times are worth comparing, except within a hair of a
    breakpoint, which the library compares in single precision as the loaders do."""
    rows = []
    for size in SIZES:
        values = np.linspace(low, high, size)
        apart = np.all([np.abs(values - b) > 1e-5 for b in breakpoints], axis=0)
        np.testing.assert_allclose(function(values)[apart], yardstick(values)[apart], rtol=1e-12,
                                   atol=1e-9)
        rows.append(paired(function, yardstick, values))
    return rows


def main():
    k = kelvora.sensor("K")
    pt100 = kelvora.sensor("Pt100")
    low, high = k.signal_range(exact=True)
    readings = np.linspace(low, high, 100_000)
    one = np.array([100.0])
    names = {"k": k, "one": one, "readings": readings}

    figures = {
        "cpu": cpu(),
        "scalar_emf_s": best("k.signal(100.0)", names, number=200_000),
        "one_element_emf_s": best("k.signal(one)", names, number=200_000),
        "scaling": {
            "K E(t)": scaling(k.signal, numpy_emf, -270, 1372),
            "K t(E)": scaling(k.temperature, numpy_temperature, -5.891, 54.886, (0, 20.644)),
            "Pt100 R(t)": scaling(pt100.signal, numpy_resistance, -200, 850),
        },
        "exact_inverse_s": best("k.temperature(readings, exact=True)", names, number=1, repeat=3)
        / readings.size,
    }
    json.dump(figures, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
