# SPDX-License-Identifier: MIT
"""The library's functions beside the sensor, as the module binds them: the loop-check sheet,
temperatures in another unit, evenly spaced points; and the signal ranges, whose ends the
inverse takes."""
import math
import unittest

import numpy as np

import kelvora

K = kelvora.thermocouple("K")
PT100 = kelvora.rtd("Pt100")


class LoopCheck(unittest.TestCase):
    def test_the_rows_are_the_sensor_s_own_values(self):
        # (sensor, arguments, junction the source is referred to)
        cases = [
            (K, dict(low=0, high=400), None),
            (K, dict(low=0, high=400, junction=25), 25),
            (K, dict(low=32, high=752, junction=77, unit="F"), 77),
            (PT100, dict(low=-50, high=150, output_low=1, output_high=5), None),
            (PT100, dict(low=0, high=100, points=[0, 10, 90, 100]), None),
        ]
        for sensor, arguments, junction in cases:
            with self.subTest(sensor=sensor.name, arguments=arguments):
                rows = kelvora.loop_check(sensor, **arguments)
                unit = arguments.get("unit", "C")
                low, high = arguments["low"], arguments["high"]
                out_low, out_high = arguments.get("output_low", 4), arguments.get("output_high", 20)
                points = arguments.get("points", [0, 25, 50, 75, 100])
                self.assertEqual([row.percent for row in rows], points)
                for row in rows:
                    self.assertIsInstance(row, kelvora.LoopCheckRow)
                    f = row.percent / 100
                    self.assertAlmostEqual(row.temperature, low + (high - low) * f, delta=1e-9)
                    self.assertAlmostEqual(row.output, out_low + (out_high - out_low) * f,
                                           delta=1e-12)
                    self.assertEqual(row.signal, sensor.signal(row.temperature, unit=unit))
                    if sensor.has_junction:
                        self.assertAlmostEqual(
                            row.source, sensor.signal(row.temperature, junction=junction,
                                                      unit=unit), delta=1e-12)
                    else:
                        self.assertIsNone(row.source)
        percent, temperature, signal, source, output = kelvora.loop_check(K)[0]
        self.assertEqual((percent, temperature, output), (0.0, 0.0, 4.0))

    def test_refused_requests(self):
        # (arguments, error, words of the message)
        cases = [
            (dict(low=100, high=0), ValueError, "below its high end"),
            (dict(output_low=4, output_high=4), ValueError, "two different numbers"),
            (dict(output_high=math.nan), ValueError, "two different numbers"),
            (dict(points=[0, 120]), ValueError, "120 %"),
            (dict(low=0, high=2000), kelvora.OutOfRange, "2000 °C"),
            (dict(junction=2000), kelvora.OutOfRange, "2000 °C"),
            (dict(junction=[0, 25]), TypeError, "one junction"),
            (dict(points=["50"]), TypeError, "real number"),
            (dict(unit="X"), ValueError, "unknown unit"),
        ]
        for arguments, error, words in cases:
            with self.subTest(arguments=arguments):
                with self.assertRaises(error) as raised:
                    kelvora.loop_check(K, **arguments)
                self.assertIn(words, str(raised.exception))
        self.assertNotIsInstance(self._refusal(dict(low=100, high=0)), kelvora.OutOfRange)

    @staticmethod
    def _refusal(arguments):
        try:
            kelvora.loop_check(K, **arguments)
        except ValueError as error:
            return error
        return None


class Units(unittest.TestCase):
    def test_temperatures_in_another_unit(self):
        # (t, from, to, expected)
        cases = [
            (100, "C", "F", 212.0), (212, "F", "C", 100.0), (0, "C", "K", 273.15),
            (-40, "F", "C", -40.0), (373.15, "K", "F", 212.0), (25.5, "C", "C", 25.5),
            (np.float32(100), "C", "F", 212.0),
        ]
        for t, source, target, expected in cases:
            with self.subTest(t=t, source=source, target=target):
                result = kelvora.convert_temperature(t, source, target)
                self.assertIs(type(result), float)
                self.assertAlmostEqual(result, expected, delta=1e-12)
        np.testing.assert_allclose(kelvora.convert_temperature([[0, 100]], "C", "F"),
                                   [[32.0, 212.0]], rtol=0, atol=1e-12)
        self.assertEqual(kelvora.convert_range((0, 100), "C", "F"), (32.0, 212.0))
        self.assertEqual(kelvora.convert_range(K.temperature_range, "C", "C"), (-270.0, 1372.0))
        for call in [lambda: kelvora.convert_temperature(1, "C", "c"),
                     lambda: kelvora.convert_range((0, 1), "X", "C")]:
            with self.assertRaises(ValueError):
                call()
        with self.assertRaises(ValueError):
            kelvora.convert_range((0, 1, 2), "C", "F")

    def test_evenly_spaced_points(self):
        # (range, count, expected)
        cases = [
            ((0, 100), 5, [0, 25, 50, 75, 100]), ((-270, 1372), 2, [-270, 1372]),
            ((10, 20), 1, [10]), ((10, 20), 0, []), ((1, 0), 3, [1, 0.5, 0]),
        ]
        for bounds, count, expected in cases:
            with self.subTest(bounds=bounds, count=count):
                points = kelvora.evenly_spaced(bounds, count)
                self.assertIsInstance(points, np.ndarray)
                self.assertEqual(points.dtype, np.float64)
                np.testing.assert_array_equal(points, expected)


class SignalRanges(unittest.TestCase):
    def test_both_ends_of_every_range_convert(self):
        for sensor in [kelvora.sensor(name) for name in kelvora.types()]:
            junctions = [None, 25.0, 100.0] if sensor.has_junction else [None]
            for exact in [False, True]:
                for junction in junctions:
                    with self.subTest(sensor=sensor.name, exact=exact, junction=junction):
                        low, high = sensor.signal_range(junction=junction, exact=exact)
                        for end in [low, high]:
                            self.assertTrue(math.isfinite(
                                sensor.temperature(end, junction=junction, exact=exact)))

    def test_type_b_s_exact_range_starts_at_the_first_reading_above_0_mV(self):
        b = kelvora.thermocouple("B")
        low, high = b.signal_range(exact=True)
        self.assertEqual(low, np.nextafter(0.0, 1.0))
        self.assertEqual(high, b.signal(1820))
        self.assertGreater(b.temperature(low, exact=True), 42)
        with self.assertRaises(kelvora.OutOfRange) as raised:
            b.temperature(np.nextafter(low, -1.0), exact=True)
        self.assertIn("two temperatures", str(raised.exception))
        self.assertEqual(b.signal_range(), (0.29, 13.82))


if __name__ == "__main__":
    unittest.main()
