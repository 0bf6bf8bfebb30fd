# SPDX-License-Identifier: MIT
"""What the conversions take as a number, as an array and as neither: numpy scalars, 0-d
arrays and Decimals are numbers; booleans, text, bytes, complex numbers, dates and durations
are refused, alone and in arrays; a masked array keeps its mask."""
import datetime
import decimal
import fractions
import math
import unittest

import numpy as np

import kelvora

K = kelvora.thermocouple("K")
PT100 = kelvora.rtd("Pt100")

# Each a way of writing 100 as one number.
HUNDREDS = [
    100, 100.0, np.float16(100), np.float32(100), np.float64(100), np.longdouble(100),
    np.int8(100), np.int16(100), np.int32(100), np.int64(100), np.uint8(100), np.uint16(100),
    np.uint32(100), np.uint64(100), np.array(100.0), np.array(100, dtype=np.int32),
    decimal.Decimal("100"), fractions.Fraction(100),
]

# Each no temperature, though numpy would read most of them as numbers.
NOT_NUMBERS = [
    None, True, False, np.bool_(True), "100", b"100", bytearray(b"100"), 100j, np.complex64(100),
    np.timedelta64(100, "s"), np.datetime64("2024-01-01"), datetime.timedelta(seconds=100),
    object(), ["100"], [b"100"], [[b"1"]], np.array(["100"]), np.array([True, False]),
    np.array([100 + 0j]), np.array([100], dtype="timedelta64[s]"),
    np.array(["2024-01-01"], dtype="datetime64[D]"), [np.timedelta64(1, "s")],
    [decimal.Decimal(1), "2"], np.array([None, 1.0], dtype=object), np.array(True),
    [True, 1.0], (0, [1, False]), [np.bool_(True), 1.0],
]


class Numbers(unittest.TestCase):
    def test_every_real_number_is_a_scalar(self):
        for value in HUNDREDS:
            for call in [K.signal, K.sensitivity, lambda v: K.signal(100, junction=v),
                         PT100.signal, lambda v: PT100.temperature(v, exact=True)]:
                with self.subTest(value=repr(value)):
                    result = call(value)
                    self.assertIs(type(result), float)
                    self.assertEqual(result, call(100.0))

    def test_every_real_number_out_of_range_raises_as_a_float_does(self):
        out_of_range = [2000, np.float32(2000), np.float16(2000), np.int64(2000), np.uint16(2000),
                        np.array(2000.0), decimal.Decimal("2000"), fractions.Fraction(4000, 2)]
        for value in out_of_range:
            with self.subTest(value=repr(value)):
                with self.assertRaises(kelvora.OutOfRange) as raised:
                    K.signal(value)
                self.assertIn("2000 °C", str(raised.exception))
                self.assertTrue(math.isnan(K.signal(value, errors="nan")))
                with self.assertRaises(kelvora.OutOfRange):
                    K.signal(100, junction=value)

    def test_arrays_of_numbers_convert_element_by_element(self):
        expected = np.array([K.signal(0.0), K.signal(100.0)])
        for values in [[0, 100], [0.0, 100], [np.float32(0), np.int64(100)],
                       np.array([0, 100], dtype=np.uint8), np.array([0, 100], dtype=np.float16),
                       [decimal.Decimal(0), decimal.Decimal(100)],
                       np.array([0, fractions.Fraction(100)], dtype=object)]:
            with self.subTest(values=repr(values)):
                result = K.signal(values)
                self.assertIsInstance(result, np.ndarray)
                self.assertEqual(result.dtype, np.float64)
                np.testing.assert_array_equal(result, expected)


class NotNumbers(unittest.TestCase):
    def test_what_is_no_real_number_is_a_type_error_everywhere(self):
        calls = [
            ("signal", K.signal),
            ("signal, errors='nan'", lambda v: K.signal(v, errors="nan")),
            ("temperature", K.temperature),
            ("sensitivity", PT100.sensitivity),
            ("tolerance", lambda v: K.tolerance(v, 1)),
            ("junction", lambda v: K.signal(100, junction=v)),
            ("junction per value", lambda v: K.signal([100, 200], junction=v)),
            ("junction signal", K.junction_signal),
            ("unit conversion", lambda v: kelvora.convert_temperature(v, "C", "F")),
        ]
        for value in NOT_NUMBERS:
            for what, call in calls:
                if value is None and "junction" in what:
                    continue  # junction=None is 0 °C
                with self.subTest(value=repr(value), call=what):
                    with self.assertRaises(TypeError):
                        call(value)

    def test_a_boolean_is_no_degree_and_no_junction(self):
        # True would be 1 °C to Python; the message names what was given.
        with self.assertRaises(TypeError) as raised:
            K.signal(True)
        self.assertIn("bool", str(raised.exception))
        with self.assertRaises(TypeError):
            K.temperature(4.0, reference=True)


class MaskedArrays(unittest.TestCase):
    def test_the_mask_is_kept_and_masked_values_are_left_out(self):
        # (what, call, the unmasked values' results): the masked values would raise if converted.
        t = np.ma.masked_array([100.0, 5000.0, 200.0, -1e9], mask=[False, True, False, True])
        cases = [
            ("signal", K.signal, K.signal([100.0, 200.0])),
            ("temperature", lambda v, **kw: PT100.temperature(v, exact=True, **kw),
             PT100.temperature([100.0, 200.0], exact=True)),
            ("sensitivity", PT100.sensitivity, PT100.sensitivity([100.0, 200.0])),
            ("junction per value", lambda v, **kw: K.signal(v, junction=[0, 0, 25, 0], **kw),
             K.signal([100.0, 200.0], junction=[0, 25])),
        ]
        for what, call, unmasked in cases:
            for errors in [None, "nan", "raise"]:
                with self.subTest(what, errors=errors):
                    result = call(t, errors=errors)
                    self.assertIsInstance(result, np.ma.MaskedArray)
                    np.testing.assert_array_equal(np.ma.getmaskarray(result), t.mask)
                    self.assertIsNot(result.mask, t.mask)
                    np.testing.assert_array_equal(result.compressed(), unmasked)
                    self.assertTrue(np.isnan(result.data[[1, 3]]).all())

    def test_a_masked_junction_masks_its_places(self):
        junctions = np.ma.masked_array([0.0, 2000.0, 25.0], mask=[False, True, False])
        result = K.signal([[100.0], [200.0]], junction=junctions, errors="raise")
        self.assertEqual(result.shape, (2, 3))
        np.testing.assert_array_equal(result.mask, [[False, True, False]] * 2)
        self.assertEqual(result[1, 2], K.signal(200, junction=25))

    def test_an_unmasked_masked_array_converts_whole(self):
        t = np.ma.masked_array([0.0, 100.0])
        result = K.signal(t)
        self.assertIsInstance(result, np.ma.MaskedArray)
        self.assertFalse(np.ma.getmaskarray(result).any())
        np.testing.assert_array_equal(result.data, K.signal([0.0, 100.0]))


class JunctionArrays(unittest.TestCase):
    def test_errors_nan_gives_nan_where_a_junction_is_out_of_range(self):
        junctions = np.array([[0.0, 2000.0], [-300.0, 25.0]])
        for call in [lambda: K.signal(100.0, junction=junctions, errors="nan"),
                     lambda: K.temperature(np.float32(3.0), junction=junctions, errors="nan"),
                     lambda: K.signal(np.array(100.0), junction=junctions, errors="nan")]:
            result = call()
            self.assertEqual(result.shape, (2, 2))
            np.testing.assert_array_equal(np.isnan(result), [[False, True], [True, False]])


if __name__ == "__main__":
    unittest.main()
