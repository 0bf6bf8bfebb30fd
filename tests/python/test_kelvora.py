# SPDX-License-Identifier: MIT
"""`import kelvora` as a Python program uses it: values against NIST Monograph 175 and IEC 60751,
units, arrays of any shape, what an out-of-range value gives, tolerance classes, calibrated sets
and exact inverses. Run with PYTHONPATH on the built module's folder."""
import inspect
import math
import os
import threading
import unittest

import numpy as np

import kelvora

K = kelvora.thermocouple("K")
PT100 = kelvora.rtd("Pt100")


class ThermocoupleValues(unittest.TestCase):
    def test_conversions_match_the_reference_tables(self):
        # (what, value, expected, tolerance): NIST's K table prints E(100 °C) = 4.096 mV.
        cases = [
            ("E(100)", K.signal(100), 4.09623, 1e-5),
            ("E(100) − E(25)", K.signal(100, junction=25), 3.09599, 1e-5),
            ("standard t(4.096)", K.temperature(4.096), 99.963, 1e-3),
            ("exact t(4.096)", K.temperature(4.096, exact=True), 99.9944, 1e-4),
            ("exact t(3.096) from 25", K.temperature(3.096, junction=25, exact=True), 100.0, 0.01),
            ("sensitivity(100) in µV/°C", K.sensitivity(100), 41.37, 0.01),
            ("signal_tolerance(500, 1) in mV", K.signal_tolerance(500, cls=1),
             2.0 * K.sensitivity(500) / 1000,
             1e-12),
            ("Pt100 R(100)", PT100.signal(100), 138.5055, 1e-9),
            ("Pt100 R(-200)", PT100.signal(-200), 18.5200, 1e-4),
            ("Pt100 t(138.5055) exact", PT100.temperature(138.5055, exact=True), 100.0, 1e-9),
            ("Pt100 t(138.5055)", PT100.temperature(138.5055), 100.0, 1e-6),
            ("Pt100 dR/dt(100)", PT100.sensitivity(100), 0.37928, 1e-5),
        ]
        for what, value, expected, tolerance in cases:
            with self.subTest(what):
                self.assertIsInstance(value, float)
                self.assertAlmostEqual(value, expected, delta=tolerance)
        self.assertEqual(round(K.signal(100, junction=25), 3), 3.096)

    def test_properties(self):
        self.assertEqual(K.name, "K")
        self.assertEqual(K.temperature_range, (-270.0, 1372.0))
        self.assertEqual(K.signal_range(), (-5.891, 54.886))
        low, high = K.signal_range(exact=True)
        self.assertAlmostEqual(low, -6.458, places=3)
        self.assertAlmostEqual(high, 54.886, places=3)
        self.assertEqual(K.tolerance_classes, ("1", "2", "3"))
        self.assertEqual(kelvora.thermocouple("B").tolerance_classes, ("2", "3"))
        self.assertEqual(PT100.name, "Pt100")
        self.assertEqual(PT100.temperature_range, (-200.0, 850.0))
        low, high = PT100.signal_range()
        self.assertAlmostEqual(low, 18.52, places=2)
        self.assertAlmostEqual(high, 390.48, places=2)
        self.assertEqual(PT100.tolerance_classes, ("AA", "A", "B", "C"))
        self.assertEqual(kelvora.rtd("Cu50").tolerance_classes, ())

    def test_unknown_types_are_value_errors(self):
        for make, name in [(kelvora.thermocouple, "k"), (kelvora.thermocouple, "X"),
                           (kelvora.thermocouple, "Pt100"), (kelvora.rtd, "pt100"),
                           (kelvora.rtd, "K"), (kelvora.rtd, "")]:
            with self.subTest(make=make.__name__, name=name):
                with self.assertRaises(ValueError) as raised:
                    make(name)
                self.assertIn(repr(name), str(raised.exception))

    def test_repr_makes_the_same_sensor(self):
        calibrated = kelvora.rtd("Pt1000", cvd=(1000, 3.9083e-3, -5.775e-7, -4.183e-12))
        for sensor in [K, kelvora.thermocouple("B"), PT100, kelvora.rtd("Cu50"), calibrated]:
            with self.subTest(repr(sensor)):
                again = eval(repr(sensor), {"kelvora": kelvora})
                self.assertEqual(again.name, sensor.name)
                self.assertIsInstance(again, kelvora.Sensor)
                self.assertEqual(again.coefficients, sensor.coefficients)


class OneSensorClass(unittest.TestCase):
    def test_every_factory_makes_a_sensor(self):
        for name in kelvora.types():
            with self.subTest(name):
                sensor = kelvora.sensor(name)
                self.assertIs(type(sensor), kelvora.Sensor)
                self.assertEqual(sensor.name, name)
                family = kelvora.thermocouple if sensor.has_junction else kelvora.rtd
                self.assertIs(type(family(name)), kelvora.Sensor)
        calibrated = kelvora.sensor("Pt1000", cvd=(1000, 3.9083e-3, -5.775e-7, -4.183e-12))
        self.assertTrue(calibrated.is_calibrated)
        again = kelvora.rtd("Pt1000", cvd=calibrated.coefficients)
        self.assertEqual(calibrated.signal(100), again.signal(100))

    def test_unknown_names_and_sets_the_type_cannot_take_are_value_errors(self):
        for call, words in [(lambda: kelvora.sensor("k"), "'k' is not a sensor type"),
                            (lambda: kelvora.sensor(""), "the types are S, R, B, K"),
                            (lambda: kelvora.sensor("K", cvd=(100, 3.9e-3, 0, 0)), "K")]:
            with self.subTest(words=words):
                with self.assertRaises(ValueError) as raised:
                    call()
                self.assertIn(words, str(raised.exception))

    def test_the_words_of_each_family(self):
        # (sensor, signal_name, signal_unit, sensitivity_unit, has_junction, takes_calibration)
        cases = [
            (K, "EMF", "mV", "µV", True, False),
            (kelvora.thermocouple("B"), "EMF", "mV", "µV", True, False),
            (PT100, "resistance", "Ω", "Ω", False, True),
            (kelvora.rtd("Cu50"), "resistance", "Ω", "Ω", False, False),
        ]
        for sensor, signal_name, signal_unit, sensitivity_unit, junction, calibration in cases:
            with self.subTest(sensor.name):
                self.assertEqual(sensor.signal_name, signal_name)
                self.assertEqual(sensor.signal_unit, signal_unit)
                self.assertEqual(sensor.sensitivity_unit, sensitivity_unit)
                self.assertIs(sensor.has_junction, junction)
                self.assertIs(sensor.takes_calibration, calibration)
                self.assertIs(sensor.is_calibrated, False)

    def test_the_old_family_words_are_gone(self):
        for word in ["emf", "resistance", "seebeck", "emf_range", "standard_emf_range",
                     "resistance_range", "emf_tolerance", "resistance_tolerance"]:
            with self.subTest(word):
                self.assertFalse(hasattr(kelvora.Sensor, word))
        self.assertFalse(hasattr(kelvora, "Thermocouple"))
        self.assertFalse(hasattr(kelvora, "ResistanceThermometer"))

    def test_signal_range_follows_the_junction_and_the_inverse(self):
        e25 = K.junction_signal(25)
        low, high = K.signal_range(exact=True)
        self.assertEqual(K.signal_range(junction=25, exact=True), (low - e25, high - e25))
        self.assertEqual(K.signal_range(junction=77, exact=True, unit="F"), (low - e25, high - e25))
        self.assertEqual(K.signal_range(junction=25), (-5.891 - e25, 54.886 - e25))
        self.assertEqual(PT100.signal_range(exact=True), PT100.signal_range())
        with self.assertRaises(kelvora.OutOfRange):
            K.signal_range(junction=1500)
        with self.assertRaises(ValueError) as raised:
            PT100.signal_range(junction=25)
        self.assertIn("no reference junction", str(raised.exception))
        with self.assertRaises(TypeError):
            K.signal_range(junction=[0, 25])

    def test_junction_signal(self):
        self.assertEqual(K.junction_signal(0), 0.0)
        self.assertEqual(K.junction_signal(25), K.signal(100) - K.signal(100, junction=25))
        self.assertEqual(K.junction_signal(77, unit="F"), K.junction_signal(25))
        np.testing.assert_array_equal(K.junction_signal([0, 25, 2000]),
                                      [0.0, K.junction_signal(25), math.nan])
        with self.assertRaises(kelvora.OutOfRange):
            K.junction_signal(2000)
        for junction in [25, [25]]:
            with self.subTest(junction=junction):
                with self.assertRaises(ValueError) as raised:
                    PT100.junction_signal(junction)
                self.assertIn("no reference junction", str(raised.exception))

    def test_tolerance_range(self):
        # IEC 60584-1's class 1 for type K, IEC 60751's class A for a wire-wound Pt100.
        self.assertEqual(K.tolerance_range(1), (-40.0, 1000.0))
        self.assertEqual(K.tolerance_range("1"), (-40.0, 1000.0))
        self.assertEqual(PT100.tolerance_range("A"), (-100.0, 450.0))
        for sensor, cls in [(K, "A"), (PT100, 1), (kelvora.rtd("Cu50"), "A")]:
            with self.subTest(sensor=sensor.name, cls=cls):
                with self.assertRaises(ValueError):
                    sensor.tolerance_range(cls)


class Junctions(unittest.TestCase):
    def test_an_array_of_junctions_is_one_a_value(self):
        t = np.array([100.0, 200.0, 300.0])
        junctions = np.array([0.0, 25.0, -10.0])
        e = K.signal(t, junction=junctions)
        np.testing.assert_array_equal(e, [K.signal(v, junction=j) for v, j in zip(t, junctions)])
        for exact in [False, True]:
            with self.subTest(exact=exact):
                back = K.temperature(e, junction=junctions, exact=exact)
                np.testing.assert_array_equal(
                    back, [K.temperature(v, junction=j, exact=exact) for v, j in zip(e, junctions)])
        in_f = K.temperature(e, junction=junctions * 9 / 5 + 32, exact=True, unit="F")
        np.testing.assert_allclose(in_f, t * 9 / 5 + 32, rtol=0, atol=1e-6)

    def test_values_and_junctions_broadcast(self):
        t = np.array([[0.0], [100.0], [500.0]])
        junctions = np.array([0.0, 20.0, 25.0, 40.0])
        e = K.signal(t, junction=junctions)
        self.assertEqual(e.shape, (3, 4))
        for i, j in np.ndindex(3, 4):
            self.assertEqual(e[i, j], K.signal(t[i, 0], junction=junctions[j]))
        back = K.temperature(e, junction=junctions, exact=True)
        self.assertEqual(back.shape, (3, 4))
        np.testing.assert_allclose(back, np.broadcast_to(t, (3, 4)), rtol=0, atol=1e-6)
        self.assertEqual(K.signal([[100.0, 200.0]], junction=[[0.0], [25.0]]).shape, (2, 2))
        with self.assertRaises(ValueError):
            K.signal([100.0, 200.0, 300.0], junction=[0.0, 25.0])

    def test_scalars_with_a_junction(self):
        # (what, result, expected): a number with one junction is a float; with an array of
        # junctions, an array of theirs.
        e25 = K.signal(100, junction=25)
        cases = [
            ("number, number", K.signal(100, junction=25), e25),
            ("number, numpy scalar", K.signal(100, junction=np.float32(25)), e25),
            ("number, numpy int", K.signal(100, junction=np.int64(25)), e25),
            ("number, 0-d array", K.signal(100, junction=np.array(25.0)), e25),
            ("number, list", K.signal(100, junction=[25, 25]), np.array([e25, e25])),
            ("0-d array, list", K.signal(np.array(100.0), junction=[25]), np.array([e25])),
            ("number, old keyword", K.signal(100, reference=25), e25),
            ("temperature, old keyword", K.temperature(e25, reference=25, exact=True),
             K.temperature(e25, junction=25, exact=True)),
        ]
        for what, result, expected in cases:
            with self.subTest(what):
                self.assertIs(type(result), type(expected))
                np.testing.assert_array_equal(result, expected)
        with self.assertRaises(TypeError):
            K.signal(100, junction=25, reference=25)
        for junction in ["25", b"25", [["a"]], object()]:
            with self.subTest(junction=repr(junction)):
                with self.assertRaises(TypeError):
                    K.signal(100, junction=junction)

    def test_a_junction_out_of_range(self):
        junctions = [0.0, 2000.0, 25.0, math.nan]
        for errors in [None, "nan"]:
            with self.subTest(errors=errors):
                for result in [K.signal(100, junction=junctions, errors=errors),
                               K.temperature(4.0, junction=junctions, errors=errors)]:
                    np.testing.assert_array_equal(np.isnan(result), [False, True, False, True])
        with self.assertRaises(kelvora.OutOfRange) as raised:
            K.signal([100.0, 100.0], junction=[[0.0, 25.0], [2000.0, 0.0]], errors="raise")
        self.assertIn("element (1, 0)", str(raised.exception))
        self.assertIn("reference junction 2000 °C", str(raised.exception))
        with self.assertRaises(kelvora.OutOfRange) as raised:
            K.temperature([4.0, 99.0], junction=[0.0, 25.0], errors="raise")
        self.assertIn("element 1", str(raised.exception))
        self.assertIn("99 mV", str(raised.exception))
        # One junction out of range is no value of the array: it raises, NaN or not.
        with self.assertRaises(kelvora.OutOfRange):
            K.signal([100.0], junction=np.float64(2000), errors="nan")

    def test_a_sensor_without_a_junction_refuses_one(self):
        for junction in [25, 0, np.float64(25), np.array(25.0), [25.0, 30.0], np.zeros((2, 1))]:
            for call in [lambda j: PT100.signal(100, junction=j),
                         lambda j: PT100.signal([100, 200], junction=j, errors="nan"),
                         lambda j: PT100.temperature([138.5, 140.0], junction=j),
                         lambda j: PT100.temperature(138.5, reference=j)]:
                with self.subTest(junction=repr(junction)):
                    with self.assertRaises(ValueError) as raised:
                        call(junction)
                    self.assertIn("Pt100 has no reference junction", str(raised.exception))
                    self.assertNotIn("size-1", str(raised.exception))
        self.assertEqual(PT100.signal(100, junction=None), PT100.signal(100))

class Units(unittest.TestCase):
    def test_every_temperature_takes_a_unit(self):
        # (what, in °C, the same in another unit), each pair equal.
        cases = [
            ("signal in °F", K.signal(100), K.signal(212, unit="F")),
            ("signal in K", K.signal(100), K.signal(373.15, unit="K")),
            ("signal, junction in °F", K.signal(100, junction=25),
             K.signal(212, junction=77, unit="F")),
            ("temperature in °F", K.temperature(4.096) * 9 / 5 + 32,
             K.temperature(4.096, unit="F")),
            ("temperature in K", K.temperature(4.096, exact=True) + 273.15,
             K.temperature(4.096, exact=True, unit="K")),
            ("temperature, junction in K", K.temperature(3.0, junction=25),
             K.temperature(3.0, junction=298.15, unit="K") - 273.15),
            ("sensitivity per °F", K.sensitivity(100) * 5 / 9, K.sensitivity(212, unit="F")),
            ("tolerance in °F", K.tolerance(500, 1) * 9 / 5, K.tolerance(932, 1, unit="F")),
            ("signal tolerance, t in °F", K.signal_tolerance(500, 1),
             K.signal_tolerance(932, 1, unit="F")),
            ("Pt100 signal in °F", PT100.signal(100), PT100.signal(212, unit="F")),
            ("Pt100 signal at 850 °C in K", PT100.signal(850), PT100.signal(1123.15, unit="K")),
            ("rtd temperature in °F", PT100.temperature(138.5) * 9 / 5 + 32,
             PT100.temperature(138.5, unit="F")),
            ("sensitivity per °F", PT100.sensitivity(100) * 5 / 9, PT100.sensitivity(212, unit="F")),
            ("rtd tolerance in °F", PT100.tolerance(100, "A") * 9 / 5,
             PT100.tolerance(212, "A", unit="F")),
            ("Pt100 signal tolerance, t in °F", PT100.signal_tolerance(100, "A"),
             PT100.signal_tolerance(212, "A", unit="F")),
        ]
        for what, celsius, other in cases:
            with self.subTest(what):
                self.assertAlmostEqual(celsius, other, delta=1e-9 * max(1.0, abs(celsius)))

    def test_arrays_take_a_unit(self):
        t = np.array([0.0, 100.0, 500.0])
        np.testing.assert_allclose(K.signal(t * 9 / 5 + 32, unit="F"), K.signal(t), rtol=0,
                                   atol=1e-12)
        np.testing.assert_allclose(PT100.signal(t + 273.15, unit="K"), PT100.signal(t),
                                   rtol=0, atol=1e-12)

    def test_unknown_units_are_value_errors(self):
        calls = [
            lambda unit: K.signal(100, unit=unit),
            lambda unit: K.signal([100, 200], unit=unit),
            lambda unit: K.temperature(4.0, unit=unit),
            lambda unit: K.sensitivity(100, unit=unit),
            lambda unit: K.tolerance(500, 1, unit=unit),
            lambda unit: PT100.signal(100, unit=unit),
            lambda unit: PT100.temperature(138.5, unit=unit),
            lambda unit: PT100.tolerance(100, "A", unit=unit),
        ]
        for unit in ["c", "°C", "", "CF", "X", None, 1]:
            for call in calls:
                with self.subTest(unit=unit):
                    with self.assertRaises(ValueError):
                        call(unit)


class OutOfRange(unittest.TestCase):
    def test_a_scalar_out_of_range_raises_the_library_message(self):
        # (call, words the message holds)
        cases = [
            (lambda: K.signal(2000), ["2000 °C", "K", "1372 °C"]),
            (lambda: K.signal(-300), ["300 °C", "1372 °C"]),
            (lambda: K.signal(3000, unit="F"), ["3000 °F", "2501.6 °F"]),
            (lambda: K.signal(100, junction=1500), ["reference junction", "1500 °C"]),
            (lambda: K.temperature(60.0), ["60 mV", "standard inverse"]),
            (lambda: K.temperature(-6.0), ["6 mV", "standard inverse"]),
            (lambda: K.temperature(60.0, exact=True), ["60 mV"]),
            (lambda: K.sensitivity(1400), ["1400 °C"]),
            (lambda: K.tolerance(1100, 1), ["class 1", "1100 °C"]),
            (lambda: kelvora.thermocouple("B").temperature(0.0, exact=True), ["two temperatures"]),
            (lambda: PT100.signal(900), ["900 °C", "Pt100"]),
            (lambda: PT100.temperature(10.0), ["10 Ω"]),
            (lambda: PT100.sensitivity(-250), ["250 °C"]),
            (lambda: PT100.tolerance(500, "A"), ["class A", "500 °C"]),
            (lambda: K.signal(math.nan), ["nan"]),
        ]
        for call, words in cases:
            with self.subTest(words=words):
                with self.assertRaises(ValueError) as raised:
                    call()
                self.assertIsInstance(raised.exception, kelvora.OutOfRange)
                self.assertNotIsInstance(raised.exception, IndexError)
                for word in words:
                    self.assertIn(word, str(raised.exception))

    def test_a_resistance_printed_for_a_range_end_is_taken(self):
        # IEC 60751's 18.52 Ω at -200 °C lies 0.017 mK beyond the range: within 5 mK, taken.
        for exact in (False, True):
            self.assertAlmostEqual(PT100.temperature(18.52, exact=exact), -200.000017, places=6)
        np.testing.assert_allclose(PT100.temperature(np.array([18.52, 18.517])),
                                   [-200.000017, np.nan], atol=1e-6)
        with self.assertRaises(kelvora.OutOfRange):
            PT100.signal(-200.001)

    def test_array_elements_out_of_range_are_nan(self):
        t = np.linspace(-300, 1400, 1_000_001)
        e = K.signal(t)
        self.assertEqual(e.shape, t.shape)
        self.assertEqual(e.dtype, np.float64)
        outside = (t < -270) | (t > 1372)
        np.testing.assert_array_equal(np.isnan(e), outside)
        sample = np.arange(0, t.size, 9973)
        expected = [K.signal(float(v)) if not outside[i] else math.nan
                    for i, v in zip(sample, t[sample])]
        np.testing.assert_array_equal(e[sample], expected)

    def test_every_array_function_writes_nan_out_of_range(self):
        # (function, values; the ones at odd places out of range)
        cases = [
            (K.signal, [0, 2000, 100, -300]),
            (lambda v: K.temperature(v), [4.0, 60.0, 0.0, -6.0]),
            (lambda v: K.temperature(v, exact=True), [4.0, 60.0, -6.4, -7.0]),
            (K.sensitivity, [0, 1400, 1372, -271]),
            (lambda v: K.tolerance(v, 2), [0, 1300, 1200, -100]),
            (lambda v: K.signal_tolerance(v, "1"), [0, 1100, 1000, -41]),
            (PT100.signal, [0, 851, 850, math.nan]),
            (PT100.temperature, [100.0, 400.0, 18.6, 18.0]),
            (PT100.sensitivity, [0, -201, -200, math.inf]),
            (lambda v: PT100.tolerance(v, "AA"), [0, 251, 250, -51]),
            (lambda v: PT100.signal_tolerance(v, "B"), [0, 601, -196, -197]),
        ]
        for function, values in cases:
            with self.subTest(values=values):
                result = function(values)
                self.assertIsInstance(result, np.ndarray)
                np.testing.assert_array_equal(np.isnan(result), [False, True, False, True])
                self.assertEqual(result[0], function(float(values[0])))
                self.assertEqual(result[2], function(float(values[2])))

    def test_errors_nan_gives_nan_for_a_scalar_too(self):
        self.assertTrue(math.isnan(K.signal(2000, errors="nan")))
        self.assertTrue(math.isnan(K.tolerance(1300, 2, errors="nan")))
        self.assertTrue(math.isnan(PT100.temperature(1.0, errors="nan")))
        self.assertEqual(K.signal(100, errors="nan"), K.signal(100))
        # The reference junction is no value of the array: it still raises.
        with self.assertRaises(ValueError):
            K.signal(100, junction=2000, errors="nan")
        with self.assertRaises(ValueError):
            K.signal([100, 200], junction=2000)

    def test_errors_raise_names_the_first_bad_element(self):
        # (call, place, words of the library's message)
        cases = [
            (lambda: K.signal([0, 100, 2000, 3000], errors="raise"), "element 2", "2000 °C"),
            (lambda: K.signal([[0, 100], [-300, 0]], errors="raise"), "element (1, 0)", "300 °C"),
            (lambda: K.temperature(np.array([4.0, 99.0]), errors="raise"), "element 1", "99 mV"),
            (lambda: K.sensitivity([1400], errors="raise"), "element 0", "1400 °C"),
            (lambda: K.tolerance([0, 1100], 1, errors="raise"), "element 1", "class 1"),
            (lambda: PT100.temperature([[[100.0, 1.0]]], errors="raise"), "element (0, 0, 1)",
             "1 Ω"),
        ]
        for call, place, words in cases:
            with self.subTest(place=place):
                with self.assertRaises(kelvora.OutOfRange) as raised:
                    call()
                self.assertIn(place, str(raised.exception))
                self.assertIn(words, str(raised.exception))
        np.testing.assert_array_equal(K.signal([0, 100], errors="raise"), K.signal([0, 100]))

    def test_unknown_errors_values_are_value_errors(self):
        for errors in ["ignore", "NaN", "", 0, True]:
            with self.subTest(errors=errors):
                with self.assertRaises(ValueError):
                    K.signal(100, errors=errors)
                with self.assertRaises(ValueError):
                    K.signal([100], errors=errors)


class Arrays(unittest.TestCase):
    def test_shape_is_kept(self):
        for shape in [(0,), (5,), (2, 3), (3, 1, 2)]:
            with self.subTest(shape=shape):
                t = np.full(shape, 100.0)
                for result in [K.signal(t), K.sensitivity(t), K.tolerance(t, 1), PT100.signal(t),
                               PT100.temperature(np.full(shape, 138.5055))]:
                    self.assertIsInstance(result, np.ndarray)
                    self.assertEqual(result.shape, shape)
        np.testing.assert_allclose(K.signal(np.full((2, 3), 100.0)), np.full((2, 3), K.signal(100)))

    def test_any_array_like_converts(self):
        expected = np.array([K.signal(0.0), K.signal(100.0), K.signal(200.0)])
        inputs = [
            [0, 100, 200],
            (0.0, 100.0, 200.0),
            np.array([0, 100, 200], dtype=np.int32),
            np.array([0, 100, 200], dtype=np.float32),
            np.array([200.0, 100.0, 0.0])[::-1],  # a view with a negative stride
            np.array([[0.0, 5.0], [100.0, 5.0], [200.0, 5.0]])[:, 0],  # not contiguous
        ]
        for values in inputs:
            with self.subTest(values=values):
                np.testing.assert_array_equal(K.signal(values), expected)
        grid = np.arange(12.0).reshape(3, 4) * 50
        np.testing.assert_array_equal(K.signal(grid.T), K.signal(grid).T)

    def test_the_input_array_is_left_alone(self):
        t = np.array([100.0, 2000.0])
        K.signal(t)
        PT100.signal(t)
        np.testing.assert_array_equal(t, [100.0, 2000.0])


    def test_threads_convert_at_once(self):
        t = np.linspace(-270, 1372, 200_000)
        expected = K.signal(t)
        results = [None] * 4

        def convert(i):
            results[i] = K.signal(t)

        threads = [threading.Thread(target=convert, args=(i,)) for i in range(4)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for result in results:
            np.testing.assert_array_equal(result, expected)


class Tolerances(unittest.TestCase):
    def test_classes_at_their_values(self):
        # (sensor, function, t °C, class, expected ±, allowed error)
        t_type = kelvora.thermocouple("T")
        cases = [
            (K, "tolerance", 500, 1, 2.0, 1e-12),
            (K, "tolerance", 500, "1", 2.0, 1e-12),
            (K, "tolerance", 1000, 2, 7.5, 1e-12),
            (K, "tolerance", 0, 1, 1.5, 1e-12),
            (K, "tolerance", -100, 3, 2.5, 1e-12),
            (t_type, "tolerance", 300, 1, 1.2, 1e-12),
            (PT100, "tolerance", 100, "A", 0.35, 1e-12),
            (PT100, "tolerance", -100, "B", 0.8, 1e-12),
            (PT100, "tolerance", 0, "AA", 0.1, 1e-12),
            (PT100, "signal_tolerance", 100, "A", 0.13, 0.005),
            (PT100, "signal_tolerance", 100, "A", 0.35 * PT100.sensitivity(100), 1e-12),
            (K, "signal_tolerance", 1000, 2, 7.5 * K.sensitivity(1000) / 1000, 1e-12),
        ]
        for sensor, function, t, cls, expected, allowed in cases:
            with self.subTest(sensor=sensor.name, function=function, t=t, cls=cls):
                self.assertAlmostEqual(getattr(sensor, function)(t, cls=cls), expected,
                                       delta=allowed)
                self.assertAlmostEqual(getattr(sensor, function)(t, cls), expected, delta=allowed)

    def test_a_class_the_type_lacks_is_a_value_error(self):
        cases = [
            (kelvora.rtd("Cu50").tolerance, "A"),
            (kelvora.rtd("BA1").signal_tolerance, "B"),
            (kelvora.rtd("G53").tolerance, "A"),
            (K.tolerance, 4),
            (K.tolerance, "A"),
            (kelvora.thermocouple("B").tolerance, 1),
            (PT100.tolerance, "D"),
            (PT100.signal_tolerance, 1),
        ]
        for function, cls in cases:
            for t in [100, [100, 200], []]:
                with self.subTest(function=function, cls=cls, t=t):
                    with self.assertRaises(ValueError) as raised:
                        function(t, cls)
                    self.assertNotIsInstance(raised.exception, kelvora.OutOfRange)
        self.assertIn("no tolerance class", self._message(lambda: kelvora.rtd("Cu50").tolerance(0, "A")))

    def test_a_class_is_a_str_or_an_int(self):
        for cls in [1.0, None, True, b"1"]:
            with self.subTest(cls=cls):
                with self.assertRaises(TypeError):
                    K.tolerance(500, cls)

    @staticmethod
    def _message(call):
        try:
            call()
        except ValueError as error:
            return str(error)
        return ""


class ResistanceThermometers(unittest.TestCase):
    def test_coefficients(self):
        R0, A, B, C = PT100.coefficients
        self.assertEqual((R0, A, B), (100.0, 3.9083e-3, -5.775e-7))
        self.assertAlmostEqual(C, -4.183e-12, delta=1e-15)
        self.assertIsNone(kelvora.rtd("Cu50").coefficients)
        self.assertFalse(PT100.is_calibrated)
        self.assertTrue(PT100.takes_calibration)
        self.assertFalse(kelvora.rtd("Cu100").takes_calibration)

    def test_a_calibrated_set(self):
        cvd = (1000, 3.9083e-3, -5.775e-7, -4.183e-12)
        pt1000 = kelvora.rtd("Pt1000", cvd=cvd)
        self.assertEqual(pt1000.coefficients, tuple(float(c) for c in cvd))
        self.assertTrue(pt1000.is_calibrated)
        self.assertAlmostEqual(pt1000.signal(100), 1385.055, places=9)
        self.assertAlmostEqual(pt1000.signal(-100), 602.5584, delta=2e-4)
        shifted = kelvora.rtd("Pt100", cvd=[100.1, 3.9083e-3, -5.775e-7, -4.183e-12])
        self.assertAlmostEqual(shifted.signal(0), 100.1, places=12)
        self.assertAlmostEqual(shifted.temperature(100.1, exact=True), 0.0, delta=1e-8)

    def test_refused_sets_are_value_errors(self):
        # (type, cvd, a word of the message)
        cases = [
            ("Pt100", (100, -3.9e-3, 0, 0), "A"),
            ("Pt100", (0, 3.9083e-3, -5.775e-7, -4.183e-12), "R0"),
            ("Pt100", (-100, 3.9083e-3, -5.775e-7, -4.183e-12), "R0"),
            ("Pt100", (100, 3.9083e-3, -5e-5, 0), "B"),
            ("Pt100", (100, math.nan, 0, 0), "A"),
            ("Cu50", (50, 4.28e-3, 0, 0), "Cu50"),
            ("Pt100", (100, 3.9083e-3, -5.775e-7), "four"),
            ("Pt100", (100, 3.9083e-3, -5.775e-7, 0, 0), "four"),
        ]
        for name, cvd, word in cases:
            with self.subTest(name=name, cvd=cvd):
                with self.assertRaises(ValueError) as raised:
                    kelvora.rtd(name, cvd=cvd)
                self.assertIn(word, str(raised.exception))
        for cvd in ["abcd", 100, (100, "x", 0, 0)]:
            with self.subTest(cvd=cvd):
                with self.assertRaises(TypeError):
                    kelvora.rtd("Pt100", cvd=cvd)

    def test_cvd_from_alpha(self):
        # IEC 60751's α, δ and β give its A, B and C.
        R0, A, B, C = kelvora.cvd_from_alpha(100, 0.00385055, 1.4999, 0.10863)
        self.assertEqual(R0, 100)
        self.assertAlmostEqual(A, 3.9083e-3, delta=1e-8)
        self.assertAlmostEqual(B, -5.775e-7, delta=1e-10)
        self.assertAlmostEqual(C, -4.183e-12, delta=1e-15)
        pt = kelvora.rtd("Pt100", cvd=kelvora.cvd_from_alpha(R0=100, alpha=0.00385055,
                                                              delta=1.4999, beta=0.10863))
        self.assertAlmostEqual(pt.signal(100), PT100.signal(100), delta=1e-4)


class ExactInverse(unittest.TestCase):
    def test_thermocouples_round_trip_over_their_ranges(self):
        for name in kelvora.types()[:8]:
            with self.subTest(name):
                tc = kelvora.thermocouple(name)
                low, high = tc.temperature_range
                # Type B's EMF is at or below 0 mV up to 42.14 °C: those readings have two
                # temperatures.
                t = np.linspace(50 if name == "B" else low, high, 20_001)
                e = tc.signal(t)
                back = tc.temperature(e, exact=True)
                self.assertFalse(np.isnan(back).any())
                np.testing.assert_allclose(tc.signal(back), e, rtol=0, atol=1e-9)

    def test_thermocouples_round_trip_with_a_reference_and_a_unit(self):
        t = np.linspace(-400, 2400, 5_001)
        e = K.signal(t, junction=68, unit="F")
        back = K.temperature(e, junction=68, exact=True, unit="F")
        np.testing.assert_allclose(K.signal(back, junction=68, unit="F"), e, rtol=0, atol=1e-9)

    def test_resistance_thermometers_round_trip_over_their_ranges(self):
        for name in kelvora.types()[8:]:
            with self.subTest(name):
                rt = kelvora.rtd(name)
                low, high = rt.temperature_range
                R = rt.signal(np.linspace(low, high, 20_001))
                back = rt.temperature(R, exact=True)
                # A nanohm, or 1e-14 of a thermistor's megaohms: doubles hold no more.
                np.testing.assert_allclose(rt.signal(back), R, rtol=1e-14, atol=1e-9)
                # The standard inverse is the window's: refined until R is within 0.0001 Ω,
                # five times that once the refinement turns back and forth.
                self.assertLess(np.abs(rt.signal(rt.temperature(R)) - R).max(), 5e-4)


class Module(unittest.TestCase):
    def test_types_and_version(self):
        names = kelvora.types()
        # The window's 19 first, in its order, then the other families.
        self.assertEqual(names[18:20], ["G53", "Pt200"])
        self.assertIn("Ni1000-6180", names)
        self.assertIn("NTC-beta", names)
        self.assertEqual(names[:4], ["S", "R", "B", "K"])
        self.assertEqual(names[:8], ["S", "R", "B", "K", "N", "E", "J", "T"])
        self.assertIn("Pt100", names)
        for name in names[:8]:
            self.assertEqual(kelvora.thermocouple(name).name, name)
        for name in names[8:]:
            self.assertEqual(kelvora.rtd(name).name, name)
        self.assertEqual(kelvora.__version__, os.environ["KELVORA_VERSION"])
        self.assertTrue(issubclass(kelvora.OutOfRange, ValueError))

    def test_everything_public_has_a_docstring(self):
        objects = [kelvora, kelvora.OutOfRange]
        objects += [getattr(kelvora, n) for n in dir(kelvora) if not n.startswith("_")]
        objects += [getattr(kelvora.Sensor, n) for n in vars(kelvora.Sensor)
                    if not n.startswith("_")]
        self.assertIn(kelvora.Sensor.signal, objects)
        self.assertIn(kelvora.Sensor.coefficients, objects)
        for item in objects:
            name = getattr(item, "__name__", "")
            with self.subTest(item=name or repr(item)):
                doc = inspect.getdoc(item) or ""
                # pybind11 starts a function's docstring with its signature; the words follow.
                if name and doc.startswith(name + "("):
                    doc = doc.partition("\n\n")[2]
                self.assertGreater(len(doc.strip()), 10)

    def test_conversions_take_keywords(self):
        self.assertEqual(K.signal(t=100), K.signal(100))
        self.assertEqual(K.temperature(signal=4.0, exact=True), K.temperature(4.0, exact=True))
        self.assertEqual(PT100.temperature(signal=138.5), PT100.temperature(138.5))
        self.assertEqual(K.junction_signal(junction=25), K.junction_signal(25))
        # junction, exact, unit and errors are keywords only: a second number is no junction.
        with self.assertRaises(TypeError):
            K.signal(100, 25)


if __name__ == "__main__":
    unittest.main()
