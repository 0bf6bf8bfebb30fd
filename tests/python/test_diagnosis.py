# SPDX-License-Identifier: MIT
"""kelvora.diagnose as the module binds it: the library's rows as named tuples, every keyword
reaching the library, and the refusals as Python's exceptions."""
import pickle
import unittest

import kelvora

K = kelvora.thermocouple("K")
PT100 = kelvora.rtd("Pt100")


def row_of(rows, mistake, sensor, wire=None):
    for row in rows:
        if (row.mistake, row.sensor, row.wire) == (mistake, sensor, wire):
            return row
    raise AssertionError(f"no row {mistake} {sensor} {wire}")


class Diagnose(unittest.TestCase):
    def test_type_k_at_4_096_mv_with_the_terminals_at_25_gives_the_issues_figures(self):
        rows = kelvora.diagnose(K, 4.096, junction=25, expect=(80, 120))
        self.assertIsInstance(rows[0], kelvora.DiagnosisRow)
        self.assertEqual(rows[0].mistake, "as-believed")
        cases = [("as-believed", "K", 124.31, False), ("other-sensor", "J", 101.92, True),
                 ("other-sensor", "B", 916.12, False), ("reversed-polarity", "K", -85.40, False),
                 ("junction-at-0", "K", 99.99, True)]
        for mistake, sensor, celsius, plausible in cases:
            with self.subTest(mistake=mistake, sensor=sensor):
                row = row_of(rows, mistake, sensor)
                self.assertEqual(round(row.temperature, 2), celsius)
                self.assertIs(row.plausible, plausible)
                self.assertTrue(row.explanation)

    def test_each_keyword_reaches_the_library(self):
        # The head at 60 °C, the terminals at 25 °C, the junction at 300 °C, J wire on K.
        e = K.signal(300) - K.signal(60) + kelvora.thermocouple("J").signal(60, junction=25)
        row = row_of(kelvora.diagnose(K, e, junction=25, cable=60), "extension-wire", "K", "J")
        self.assertAlmostEqual(row.temperature, 300, delta=1e-6)
        leads = row_of(kelvora.diagnose(PT100, PT100.signal(50) + 1, leads=0.5), "leads-left-on",
                       "Pt100")
        self.assertAlmostEqual(leads.temperature, 50, delta=1e-6)
        in_f = kelvora.diagnose(K, 4.096, junction=77, expect=(250, 260), unit="F")[0]
        self.assertEqual(round(in_f.temperature, 2), 255.76)
        self.assertTrue(in_f.plausible)

    def test_a_reading_out_of_range_gives_none_and_the_rows_pickle(self):
        rows = kelvora.diagnose(PT100, 2000)
        self.assertIsNone(row_of(rows, "as-believed", "Pt100").temperature)
        self.assertIsNotNone(row_of(rows, "other-sensor", "Pt1000").temperature)
        self.assertEqual(pickle.loads(pickle.dumps(rows)), rows)

    def test_refusals(self):
        cases = [
            (dict(sensor=K, reading=4, leads=0.5), ValueError),
            (dict(sensor=PT100, reading=100, junction=25), ValueError),
            (dict(sensor=K, reading=4, expect=(120, 80)), ValueError),
            (dict(sensor=K, reading=4, junction=2000), kelvora.OutOfRange),
            (dict(sensor=K, reading="4"), TypeError),
            (dict(sensor=K, reading=4, junction=[20, 25]), TypeError),
            (dict(sensor=K, reading=4, expect=80), TypeError),
        ]
        for arguments, error in cases:
            with self.subTest(arguments=arguments):
                with self.assertRaises(error):
                    kelvora.diagnose(**arguments)


if __name__ == "__main__":
    unittest.main()
