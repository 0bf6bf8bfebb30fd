# SPDX-License-Identifier: MIT
"""A resistance read through its leads, and the tolerance classes of film elements, as Python
asks for them: leads= and element= reach the library, and what it refuses is refused."""
import math
import unittest

import numpy as np

import kelvora

PT100 = kelvora.rtd("Pt100")
K = kelvora.thermocouple("K")


class Leads(unittest.TestCase):
    def test_two_wires_of_half_an_ohm_read_a_pt100_about_2_6_degrees_high_at_0(self):
        two = kelvora.Leads(2, 0.5)
        self.assertEqual(two.added, 1.0)
        self.assertEqual(PT100.signal(0, leads=two), 101.0)
        self.assertAlmostEqual(PT100.temperature(101, leads=two, exact=True), 0, delta=1e-9)
        self.assertAlmostEqual(PT100.lead_error(0, two), 2.5596253, delta=1e-6)

    def test_each_wiring_takes_off_what_its_instrument_reads(self):
        # (leads, Ω they add)
        cases = [
            (kelvora.Leads(2, length=10, ohm_per_m=0.05), 1.0),
            (kelvora.Leads(3, 0.5), 0.0),
            (kelvora.Leads(3, 0.5, mismatch=0.1), 0.1),
            (kelvora.Leads(4, 7), 0.0),
        ]
        reading = PT100.signal(50)
        for leads, added in cases:
            with self.subTest(repr(leads)):
                self.assertAlmostEqual(leads.added, added, delta=1e-15)
                self.assertAlmostEqual(
                    PT100.temperature(reading + added, leads=leads, exact=True), 50, delta=1e-9)
        self.assertEqual(PT100.lead_error(50, kelvora.Leads(4, 7)), 0)
        self.assertEqual(PT100.lead_error(50, None), 0)

    def test_arrays_take_the_leads_as_numbers_do(self):
        two = kelvora.Leads(2, 0.5)
        readings = np.array([101.0, 200.0, 400.0])
        got = PT100.temperature(readings, leads=two)
        self.assertEqual(got[0], PT100.temperature(101.0, leads=two))
        self.assertTrue(math.isnan(got[2]))
        errors = PT100.lead_error(np.array([0.0, 100.0]), two)
        self.assertEqual(errors[1], PT100.lead_error(100, two))

    def test_what_cannot_be_is_refused(self):
        cases = [
            (ValueError, lambda: kelvora.Leads(5, 0.5)),
            (ValueError, lambda: kelvora.Leads(2, -0.5)),
            (ValueError, lambda: kelvora.Leads(2, float("nan"))),
            (ValueError, lambda: kelvora.Leads(2, length=-1, ohm_per_m=0.05)),
            (TypeError, lambda: kelvora.Leads(2, 0.5, length=1, ohm_per_m=0.05)),
            (TypeError, lambda: kelvora.Leads(2, length=1)),
            (TypeError, lambda: PT100.temperature(101, leads=0.5)),
            (ValueError, lambda: K.signal(100, leads=kelvora.Leads(2, 0.5))),
            (ValueError, lambda: K.lead_error(100, kelvora.Leads(2, 0.5))),
        ]
        for error, call in cases:
            with self.subTest(error=error.__name__):
                self.assertRaises(error, call)
        self.assertTrue(PT100.takes_leads)
        self.assertFalse(K.takes_leads)


class Elements(unittest.TestCase):
    def test_film_classes_cover_their_own_ranges(self):
        # (class, wire-wound range, film range)
        cases = [("AA", (-50.0, 250.0), (0.0, 150.0)), ("A", (-100.0, 450.0), (-30.0, 300.0)),
                 ("B", (-196.0, 600.0), (-50.0, 500.0)), ("C", (-196.0, 600.0), (-50.0, 600.0))]
        for cls, wire, film in cases:
            with self.subTest(cls):
                self.assertEqual(PT100.tolerance_range(cls), wire)
                self.assertEqual(PT100.tolerance_range(cls, element="wire-wound"), wire)
                self.assertEqual(PT100.tolerance_range(cls, element="film"), film)
        self.assertAlmostEqual(PT100.tolerance(300, "A", element="film"), 0.75, delta=1e-12)
        self.assertRaises(kelvora.OutOfRange, PT100.tolerance, 400, "A", element="film")
        self.assertAlmostEqual(PT100.tolerance(400, "A"), 0.95, delta=1e-12)

    def test_the_constructions_are_the_sensors_and_unknown_ones_are_refused(self):
        self.assertEqual(PT100.elements, ("wire-wound", "film"))
        self.assertEqual(K.elements, ())
        self.assertRaises(ValueError, PT100.tolerance, 100, "A", element="thin")
        self.assertRaises(ValueError, K.tolerance, 100, 1, element="film")
        self.assertEqual(K.tolerance(500, 1, element="wire-wound"), 2.0)


if __name__ == "__main__":
    unittest.main()
