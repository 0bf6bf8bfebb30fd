# SPDX-License-Identifier: MIT
"""The families beyond the window's types, from Python: made by name and with coefficients of
their own, and checked against a 50-digit evaluation of each formula, forward and by the exact
inverse, to 1e-9 of the signal (of R for a thermistor) over each range."""
import decimal
import unittest
from decimal import Decimal

import numpy as np

import kelvora

decimal.getcontext().prec = 50

ZERO_CELSIUS = Decimal("273.15")


def platinum(R0, A, B, C):
    R0, A, B, C = (Decimal(v) for v in (R0, A, B, C))

    def R(t):
        low = C * (t - 100) * t ** 3 if t < 0 else 0
        return R0 * (1 + A * t + B * t ** 2 + low)
    return R


def nickel(R0, A, B, D, F):
    R0, A, B, D, F = (Decimal(v) for v in (R0, A, B, D, F))
    return lambda t: R0 * (1 + A * t + B * t ** 2 + D * t ** 4 + F * t ** 6)


def steinhart_hart(A, B, C):
    A, B, C = (Decimal(v) for v in (A, B, C))

    def R(t):
        y = 1 / (t + ZERO_CELSIUS)
        L = (y - A) / B
        for _ in range(100):
            step = (A + B * L + C * L ** 3 - y) / (B + 3 * C * L ** 2)
            L -= step
            if abs(step) < Decimal("1e-45"):
                break
        return L.exp()
    return R


def beta(R0, b, t0):
    R0, b, T0 = Decimal(R0), Decimal(b), Decimal(t0) + ZERO_CELSIUS
    return lambda t: R0 * (b * (1 / (t + ZERO_CELSIUS) - 1 / T0)).exp()


# The published sets as their sources print them; the IEC C as the library holds it.
IEC = ("3.9083e-3", "-5.775e-7", "-4.1833028e-12")
CURVES = [
    ("Pt200", platinum("200", *IEC), False),
    ("Pt2000", platinum("2000", *IEC), False),
    ("Pt100-3926", platinum("100", "3.9848e-3", "-5.870e-7", "-4.0e-12"), False),
    ("Pt1000-3926", platinum("1000", "3.9848e-3", "-5.870e-7", "-4.0e-12"), False),
    ("Pt100-3911", platinum("100", "3.9692e-3", "-5.8495e-7", "-4.2325e-12"), False),
    ("Pt1000-3911", platinum("1000", "3.9692e-3", "-5.8495e-7", "-4.2325e-12"), False),
    ("Ni100-6180", nickel("100", "5.485e-3", "6.650e-6", "2.805e-11", "-2.000e-17"), False),
    ("Ni1000-6180", nickel("1000", "5.485e-3", "6.650e-6", "2.805e-11", "-2.000e-17"), False),
    ("NTC", steinhart_hart("1.129148e-3", "2.34125e-4", "8.76741e-8"), True),
    ("NTC-beta", beta("10000", "3950", "25"), True),
]


def within(found, R, relative):
    """1e-9 Ω, or 1e-9 of R for a thermistor, whose R spans megaohms."""
    return abs(Decimal(found) - R) <= Decimal("1e-9") * (R if relative else 1)


class FiftyDigits(unittest.TestCase):
    def test_forward_and_exact_inverse_agree_over_each_range(self):
        for name, R_of, relative in CURVES:
            with self.subTest(name):
                sensor = kelvora.sensor(name)
                low, high = sensor.temperature_range
                t = np.linspace(low, high, 1001)
                forward = sensor.signal(t)
                exact = [R_of(Decimal(float(x))) for x in t]
                back = sensor.temperature(np.array([float(R) for R in exact]), exact=True)
                for x, found, R, t_back in zip(t, forward, exact, back):
                    self.assertTrue(within(found, R, relative), f"R({x}) = {found}, not {R}")
                    self.assertTrue(within(R_of(Decimal(float(t_back))), R, relative),
                                    f"t({R}) = {t_back} misses {x}")


class Families(unittest.TestCase):
    def test_the_published_points(self):
        self.assertAlmostEqual(kelvora.sensor("Ni100-6180").signal(100), 161.7785, places=9)
        self.assertAlmostEqual(kelvora.sensor("Ni1000-6180").signal(250), 2891.5625, places=9)
        self.assertAlmostEqual(kelvora.sensor("Pt100-3926").signal(100), 139.261, places=9)
        self.assertAlmostEqual(kelvora.sensor("NTC-beta").signal(50), 3588, delta=1)
        self.assertAlmostEqual(kelvora.sensor("NTC").temperature(10000), 25.00, delta=0.005)

    def test_any_r0_by_name_and_a_set_of_its_own(self):
        self.assertAlmostEqual(kelvora.rtd("Pt250").signal(0), 250)
        ntc = kelvora.sensor("NTC-beta", coefficients=(20000, 3950))
        self.assertEqual(ntc.coefficient_names, ("R0", "β", "t0", "tmin", "tmax"))
        self.assertEqual(ntc.coefficient_values, (20000, 3950, 25, -55, 150))
        self.assertTrue(ntc.is_calibrated)
        self.assertEqual(repr(ntc),
                         "kelvora.sensor('NTC-beta', coefficients=(20000.0, 3950.0, 25.0, -55.0, 150.0))")
        self.assertEqual(eval(repr(ntc), {"kelvora": kelvora}), ntc)
        self.assertNotEqual(ntc, kelvora.sensor("NTC-beta"))
        self.assertEqual(kelvora.sensor("Ni1000-6180").formula_source, "DIN 43760:1987")
        self.assertEqual(kelvora.sensor("NTC").tolerance_classes, ())

    def test_refusals(self):
        for call in (lambda: kelvora.sensor("NTC-beta", coefficients=(10000, -3950)),
                     lambda: kelvora.sensor("K", coefficients=(1,)),
                     lambda: kelvora.sensor("Pt200", (200, 3.9e-3, 0, 0), coefficients=(200,)),
                     lambda: kelvora.thermocouple("Pt250"),
                     lambda: kelvora.sensor("Pt0250")):
            with self.assertRaises(ValueError):
                call()
        with self.assertRaises(TypeError):
            kelvora.sensor("NTC", coefficients="1,2,3")


if __name__ == "__main__":
    unittest.main()
