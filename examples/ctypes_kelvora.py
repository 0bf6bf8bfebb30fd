# SPDX-License-Identifier: MIT
"""libkelvora's C interface from Python's ctypes, as a program without the kelvora module would
call it (the same calls serve a DLL on Windows: ctypes.CDLL("kelvora.dll")).

    python3 ctypes_kelvora.py [path/to/libkelvora.so.6]
"""
import ctypes
import sys

KELVORA_OK = 0
KELVORA_CELSIUS = 0
KELVORA_INVERSE_STANDARD = 0


class LoopCheckRow(ctypes.Structure):
    _fields_ = [(name, ctypes.c_double)
                for name in ("percent", "temperature", "signal", "source", "output")]


def load(path):
    """The library with the prototypes of the functions used here, so that ctypes converts
    the arguments rather than guessing."""
    lib = ctypes.CDLL(path)
    handle = ctypes.c_void_p
    double_p = ctypes.POINTER(ctypes.c_double)
    int32 = ctypes.c_int32
    prototypes = {
        "kelvora_version": (ctypes.c_char_p, []),
        "kelvora_last_error": (ctypes.c_char_p, []),
        "kelvora_sensor_find": (int32, [ctypes.c_char_p, ctypes.POINTER(handle)]),
        "kelvora_sensor_free": (None, [handle]),
        "kelvora_signal_unit": (ctypes.c_char_p, [handle]),
        "kelvora_signal": (int32, [handle, ctypes.c_double, double_p, int32, double_p]),
        "kelvora_temperature": (int32, [handle, ctypes.c_double, double_p, int32, int32,
                                        double_p]),
        "kelvora_tolerance_class_count": (int32, [handle, ctypes.POINTER(int32)]),
        "kelvora_tolerance_class_name": (int32, [handle, int32,
                                                 ctypes.POINTER(ctypes.c_char_p)]),
        "kelvora_loop_check": (int32, [handle, ctypes.c_double, ctypes.c_double,
                                       ctypes.c_double, ctypes.c_double, double_p, int32,
                                       double_p, int32, ctypes.POINTER(LoopCheckRow), int32]),
    }
    for name, (restype, argtypes) in prototypes.items():
        function = getattr(lib, name)
        function.restype = restype
        function.argtypes = argtypes
    return lib


class KelvoraError(Exception):
    def __init__(self, status, message):
        super().__init__(f"{message} (status {status})")
        self.status = status


class Sensor:
    """A sensor handle, freed with the object."""

    def __init__(self, lib, name):
        self._lib = lib
        self._handle = ctypes.c_void_p()
        self._check(lib.kelvora_sensor_find(name.encode(), ctypes.byref(self._handle)))

    def __del__(self):
        self._lib.kelvora_sensor_free(self._handle)

    def _check(self, status):
        if status != KELVORA_OK:
            raise KelvoraError(status, self._lib.kelvora_last_error().decode())

    @property
    def signal_unit(self):
        return self._lib.kelvora_signal_unit(self._handle).decode()

    def signal(self, t, junction=None):
        out = ctypes.c_double()
        self._check(self._lib.kelvora_signal(self._handle, t, _optional(junction),
                                             KELVORA_CELSIUS, ctypes.byref(out)))
        return out.value

    def temperature(self, signal, junction=None):
        out = ctypes.c_double()
        self._check(self._lib.kelvora_temperature(self._handle, signal, _optional(junction),
                                                  KELVORA_CELSIUS, KELVORA_INVERSE_STANDARD,
                                                  ctypes.byref(out)))
        return out.value

    def tolerance_classes(self):
        count = ctypes.c_int32()
        self._check(self._lib.kelvora_tolerance_class_count(self._handle, ctypes.byref(count)))
        names = []
        for index in range(count.value):
            name = ctypes.c_char_p()
            self._check(self._lib.kelvora_tolerance_class_name(self._handle, index,
                                                               ctypes.byref(name)))
            names.append(name.value.decode())
        return names

    def loop_check(self, low, high, output_low, output_high, points):
        # The caller gives the rows: one per point.
        percents = (ctypes.c_double * len(points))(*points)
        rows = (LoopCheckRow * len(points))()
        self._check(self._lib.kelvora_loop_check(self._handle, low, high, output_low,
                                                 output_high, percents, len(points), None,
                                                 KELVORA_CELSIUS, rows, len(rows)))
        return list(rows)


def _optional(value):
    """A junction as the C interface takes it: a pointer to a double, None for none."""
    return None if value is None else ctypes.byref(ctypes.c_double(value))


def main():
    lib = load(sys.argv[1] if len(sys.argv) > 1 else "libkelvora.so.6")
    print("libkelvora", lib.kelvora_version().decode())
    k = Sensor(lib, "K")
    print(f"K at 100 °C: {k.signal(100):.5f} {k.signal_unit}")
    print(f"K at 3.096 mV, junction at 25 °C: {k.temperature(3.096, junction=25):.2f} °C")
    pt100 = Sensor(lib, "Pt100")
    print("Pt100's tolerance classes:", " ".join(pt100.tolerance_classes()))
    for row in pt100.loop_check(0, 200, 4, 20, [0, 50, 100]):
        print(f"  {row.percent:3.0f} %  {row.temperature:6.1f} °C  {row.signal:8.3f} Ω"
              f"  {row.output:6.3f} mA")
    try:
        k.signal(1400)
    except KelvoraError as error:
        print("refused:", error)


if __name__ == "__main__":
    main()
