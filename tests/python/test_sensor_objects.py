# SPDX-License-Identifier: MIT
"""Sensors as Python values: equal when they are the same type with the same calibration,
hashed alike then, and pickled to equal sensors that convert alike, so that they go to worker
processes."""
import concurrent.futures
import multiprocessing
import pickle
import unittest

import kelvora

CVD = (100.1, 3.9083e-3, -5.775e-7, -4.183e-12)
STANDARD_PT100 = kelvora.rtd("Pt100").coefficients


def every_sensor():
    return [kelvora.sensor(name) for name in kelvora.types()] + [
        kelvora.rtd("Pt100", cvd=CVD), kelvora.rtd("Pt1000", cvd=(1000, 3.9e-3, -5.8e-7, 0)),
        kelvora.sensor("Pt100", cvd=STANDARD_PT100), kelvora.sensor("Pt250"),
        kelvora.sensor("NTC-beta", coefficients=(20000, 3950))]


def signal_at_100(sensor):
    return sensor.signal(100)


class Equality(unittest.TestCase):
    def test_equal_sensors(self):
        cases = [
            (kelvora.thermocouple("K"), kelvora.sensor("K")),
            (kelvora.Sensor("K"), kelvora.sensor("K")),
            (kelvora.rtd("Pt100"), kelvora.sensor("Pt100")),
            (kelvora.rtd("Pt100", cvd=CVD), kelvora.sensor("Pt100", cvd=list(CVD))),
            (kelvora.Sensor("Pt100", cvd=CVD), kelvora.rtd("Pt100", cvd=CVD)),
        ]
        for a, b in cases:
            with self.subTest(a=repr(a), b=repr(b)):
                self.assertEqual(a, b)
                self.assertFalse(a != b)
                self.assertEqual(hash(a), hash(b))
                self.assertEqual(len({a, b}), 1)

    def test_unequal_sensors(self):
        cases = [
            (kelvora.sensor("K"), kelvora.sensor("J")),
            (kelvora.sensor("Pt100"), kelvora.sensor("Pt1000")),
            (kelvora.sensor("Pt100"), kelvora.sensor("Pt100", cvd=CVD)),
            (kelvora.sensor("Pt100", cvd=CVD), kelvora.sensor("Pt100", cvd=(100.2,) + CVD[1:])),
            # A calibrated set is a calibration, even one of the standard's numbers.
            (kelvora.sensor("Pt100"), kelvora.sensor("Pt100", cvd=STANDARD_PT100)),
            (kelvora.sensor("K"), "K"),
            (kelvora.sensor("K"), None),
        ]
        for a, b in cases:
            with self.subTest(a=repr(a), b=repr(b)):
                self.assertNotEqual(a, b)
                self.assertTrue(a != b)

    def test_every_sensor_equals_only_itself(self):
        sensors = every_sensor()
        for i, a in enumerate(sensors):
            for j, b in enumerate(sensors):
                self.assertEqual(a == b, i == j, (repr(a), repr(b)))


class Pickling(unittest.TestCase):
    def test_every_sensor_pickles_to_an_equal_one(self):
        for sensor in every_sensor():
            for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
                with self.subTest(sensor=repr(sensor), protocol=protocol):
                    again = pickle.loads(pickle.dumps(sensor, protocol))
                    self.assertIs(type(again), kelvora.Sensor)
                    self.assertEqual(again, sensor)
                    self.assertEqual(again.is_calibrated, sensor.is_calibrated)
                    self.assertEqual(again.coefficients, sensor.coefficients)
                    self.assertEqual(again.signal(100), sensor.signal(100))

    def test_sensors_go_to_worker_processes(self):
        sensors = every_sensor()
        context = multiprocessing.get_context("spawn")
        with concurrent.futures.ProcessPoolExecutor(2, mp_context=context) as pool:
            results = list(pool.map(signal_at_100, sensors))
        self.assertEqual(results, [s.signal(100) for s in sensors])


if __name__ == "__main__":
    unittest.main()
