# SPDX-License-Identifier: MIT
# The Python module against the library with a made-up family: its type converts, in arrays
# too, without a change to the module.
import math
import unittest

import numpy as np

import kelvora


class MadeUpFamily(unittest.TestCase):
    def test_converts_like_any_other_sensor(self):
        q = kelvora.sensor("Q10")
        self.assertEqual(q.signal_name, "voltage")
        self.assertFalse(q.has_junction)
        self.assertEqual(q.signal(100), 1010)
        self.assertAlmostEqual(q.temperature(1010, exact=True), 100, places=9)
        out = q.signal(np.array([0.0, 100.0, 200.0]))
        self.assertEqual(list(out[:2]), [0.0, 1010.0])
        self.assertTrue(math.isnan(out[2]))
        with self.assertRaises(kelvora.OutOfRange):
            q.signal(200)


if __name__ == "__main__":
    unittest.main()
