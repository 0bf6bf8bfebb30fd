#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Converts a folder of thermocouple logger files to temperatures on a Dask cluster.

Each logger file is a CSV with the columns time, mV (the EMF read) and junction (the logger's
terminals in °C, the reference junction). Every file is a partition: the workers read it,
convert it with kelvora in one call per partition (numpy arrays, no loop per reading) and
write it back with a column temperature (°C; empty where the reading has none) beside the
others, into OUTPUT/<name of the file>.

    /usr/bin/python3 examples/dask_logs.py LOGS OUTPUT --type K --workers 4

Without --scheduler it starts a cluster of worker processes on this machine; with one, it uses
that cluster, whose workers must import kelvora too.
"""
import argparse
import pathlib
import sys

import dask.dataframe as dd
import distributed
import pandas as pd

import kelvora

COLUMNS = {"time": "object", "mV": "float64", "junction": "float64"}


def with_temperatures(logs: pd.DataFrame, sensor: kelvora.Sensor, exact: bool) -> pd.DataFrame:
    """One partition with its temperatures: the sensor came pickled to the worker."""
    converted = logs.copy()
    converted["temperature"] = sensor.temperature(
        logs["mV"].to_numpy(), junction=logs["junction"].to_numpy(), exact=exact)
    return converted


def convert_logs(sources, output: pathlib.Path, sensor: kelvora.Sensor, exact: bool,
                 client: distributed.Client):
    """Reads `sources`, converts them on `client`'s workers, writes one file for each into
    `output`, showing the progress; returns the files written."""
    # Each file one partition; each number read back as the logger wrote it, to the last digit.
    logs = dd.read_csv([str(s) for s in sources], dtype=COLUMNS, blocksize=None,
                       float_precision="round_trip")
    meta = dict(COLUMNS, temperature="float64")
    converted = logs.map_partitions(with_temperatures, sensor, exact, meta=meta)
    output.mkdir(parents=True, exist_ok=True)
    names = [str(output / s.name) for s in sources]
    writes = client.compute(converted.to_csv(names, index=False, compute=False))
    distributed.progress(writes)
    print()  # after the bar, which ends its line with no newline
    client.gather(writes)
    return [pathlib.Path(name) for name in names]


def arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("logs", type=pathlib.Path, help="the folder of logger CSV files")
    parser.add_argument("output", type=pathlib.Path, help="the folder to write them into")
    parser.add_argument("--type", default="K", help="the thermocouple type (default K)")
    parser.add_argument("--exact", action="store_true", help="the exact inverse")
    parser.add_argument("--workers", type=int, default=2, help="worker processes to start")
    parser.add_argument("--scheduler", help="the address of a running cluster's scheduler")
    return parser.parse_args(argv)


def main(argv=None):
    options = arguments(argv)
    sources = sorted(options.logs.glob("*.csv"))
    if not sources:
        sys.exit(f"no CSV files in {options.logs}")
    sensor = kelvora.thermocouple(options.type)
    if options.scheduler:
        with distributed.Client(options.scheduler) as client:
            written = convert_logs(sources, options.output, sensor, options.exact, client)
    else:
        with distributed.LocalCluster(n_workers=options.workers, threads_per_worker=1,
                                      processes=True, dashboard_address=None) as cluster, \
                distributed.Client(cluster) as client:
            written = convert_logs(sources, options.output, sensor, options.exact, client)
    print(f"{len(written)} files converted into {options.output}")


if __name__ == "__main__":
    main()
