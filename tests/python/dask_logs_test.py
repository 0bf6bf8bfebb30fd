# SPDX-License-Identifier: MIT
"""examples/dask_logs.py on a cluster of two worker processes over a few generated logger
files: every temperature it writes is the one kelvora gives for the same reading and junction,
an empty field where the reading has none, and it shows its progress."""
import math
import os
import pathlib
import subprocess
import tempfile
import unittest

import numpy as np
import pandas as pd

import kelvora

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "dask_logs.py"


def write_logs(folder: pathlib.Path, files: int, rows: int):
    """Logger files whose readings span type K's EMF and a little beyond, junctions 15–35 °C."""
    generator = np.random.default_rng(7)
    for i in range(files):
        logs = pd.DataFrame({
            "time": pd.date_range("2026-12-25", periods=rows, freq="s").astype(str),
            "mV": generator.uniform(-7.0, 56.0, rows),
            "junction": generator.uniform(15.0, 35.0, rows),
        })
        logs.to_csv(folder / f"logger-{i}.csv", index=False)


class DaskLogs(unittest.TestCase):
    def test_every_value_is_the_module_s_own(self):
        with tempfile.TemporaryDirectory() as scratch:
            logs, output = pathlib.Path(scratch, "logs"), pathlib.Path(scratch, "out")
            logs.mkdir()
            write_logs(logs, files=4, rows=500)
            for exact in [False, True]:
                with self.subTest(exact=exact):
                    arguments = [logs, output, "--type", "K", "--workers", "2"]
                    run = subprocess.run(
                        ["/usr/bin/python3", EXAMPLE, *arguments] + (["--exact"] if exact else []),
                        capture_output=True, text=True, timeout=120, env=os.environ)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertIn("100% Completed", run.stdout)
                    self.assertIn("4 files converted", run.stdout)
                    self.check_output(logs, output, exact)

    def check_output(self, logs, output, exact):
        k = kelvora.thermocouple("K")
        sources = sorted(logs.glob("*.csv"))
        self.assertEqual([p.name for p in sorted(output.glob("*.csv"))],
                         [p.name for p in sources])
        refused = 0
        for source in sources:
            given = pd.read_csv(source, float_precision="round_trip")
            written = pd.read_csv(output / source.name, float_precision="round_trip")
            pd.testing.assert_frame_equal(written[["time", "mV", "junction"]], given)
            for e, junction, t in zip(given["mV"], given["junction"], written["temperature"]):
                try:
                    expected = k.temperature(e, junction=junction, exact=exact)
                except kelvora.OutOfRange:
                    refused += 1
                    self.assertTrue(math.isnan(t), (e, junction, t))
                    continue
                self.assertEqual(t, expected, (e, junction))
        self.assertGreater(refused, 0, "some readings lie outside type K's")


if __name__ == "__main__":
    unittest.main()
