// SPDX-License-Identifier: MIT
/*
 * Kelvora's conversions for C and for everything that calls a C library: Excel (VBA Declare),
 * LabVIEW, C# (P/Invoke), Python (ctypes), a DCS's or SCADA system's scripts. The same sensors
 * as the C++ interface (kelvora/sensor.h), in its words: signal and temperature, the
 * reference junction, the slope, the ranges, the tolerance.
 *
 * WHAT CROSSES IT
 *   Only int32_t, double, const char* (UTF-8, NUL-terminated), pointers to them, an opaque
 *   handle and one plain struct of doubles. Counts and indices are int32_t (a VBA Long, a C#
 *   int); the enumerations below are int32_t values too, never a C enum type, whose size a
 *   compiler chooses. The header itself is C99 or later, and C++.
 *
 * HANDLES
 *   kelvora_sensor_find and kelvora_sensor_create make a sensor; the caller frees it with
 *   kelvora_sensor_free (NULL is fine). A sensor is never changed after it is made, so one may
 *   be used from several threads at once. Texts a sensor gives (its name, its signal's name and
 *   unit, its tolerance classes) live as long as it does; kelvora_version's and
 *   kelvora_last_error's are the library's own.
 *
 * ERRORS
 *   Every function that can fail returns a kelvora_status: KELVORA_OK, or a code saying why,
 *   with kelvora_last_error() then saying it in English, the range included ("the temperature
 *   2000 °C is outside K's −270…1372 °C"). On an error, nothing is written to any output
 *   parameter. No C++ exception ever leaves the library.
 *   The message belongs to the calling thread and stays until the thread's next failing call;
 *   calls that succeed leave it as it is. It is at most KELVORA_ERROR_CAPACITY − 1 bytes, cut
 *   at a whole character.
 *
 * VALUES
 *   Temperatures are in the unit the call names (KELVORA_CELSIUS …); the signal is the EMF in
 *   mV for thermocouples and the resistance in Ω for resistance thermometers. A value given on
 *   its own that is not a finite number is KELVORA_INVALID_ARGUMENT. The reference junction is
 *   a pointer: NULL for none (the tables' 0 °C), else the junction's temperature in the call's
 *   unit; a sensor without a junction refuses one with KELVORA_NO_JUNCTION.
 *   The array functions convert `count` values, writing NaN for each that is out of range (or
 *   is NaN), as the C++ spans do; `out` may be the input array itself.
 *
 * CALLING CONVENTION
 *   cdecl everywhere but 32-bit Windows, where every function is __stdcall (KELVORA_CALL), as
 *   32-bit Excel and LabVIEW call a DLL.
 *
 * EXAMPLE IN C
 *   kelvora_sensor* k = NULL;
 *   double junction = 25, t;
 *   if (kelvora_sensor_find("K", &k) == KELVORA_OK &&
 *       kelvora_temperature(k, 3.096, &junction, KELVORA_CELSIUS, KELVORA_INVERSE_STANDARD,
 *                           &t) == KELVORA_OK)
 *       printf("%.2f °C\n", t);
 *   else
 *       fprintf(stderr, "%s\n", kelvora_last_error());
 *   kelvora_sensor_free(k);
 *
 * EXAMPLE IN EXCEL VBA (64-bit Office; the handle is a LongPtr, a junction of none is 0&)
 *   Private Declare PtrSafe Function kelvora_sensor_find Lib "kelvora.dll" _
 *       (ByVal name As String, ByRef sensor As LongPtr) As Long
 *   Private Declare PtrSafe Function kelvora_signal Lib "kelvora.dll" _
 *       (ByVal sensor As LongPtr, ByVal t As Double, ByVal junction As LongPtr, _
 *        ByVal unit As Long, ByRef signal As Double) As Long
 *   Private Declare PtrSafe Sub kelvora_sensor_free Lib "kelvora.dll" (ByVal sensor As LongPtr)
 *
 *   Function EMF(ByVal t As Double) As Double
 *       Dim k As LongPtr, e As Double
 *       If kelvora_sensor_find("K", k) <> 0 Then Exit Function
 *       If kelvora_signal(k, t, 0, 0, e) = 0 Then EMF = e
 *       kelvora_sensor_free k
 *   End Function
 *
 * EXAMPLE IN C# (P/Invoke)
 *   [DllImport("kelvora", CallingConvention = CallingConvention.Cdecl)]
 *   static extern int kelvora_sensor_find(
 *       [MarshalAs(UnmanagedType.LPUTF8Str)] string name, out IntPtr sensor);
 *   [DllImport("kelvora", CallingConvention = CallingConvention.Cdecl)]
 *   static extern int kelvora_temperature(IntPtr sensor, double signal, ref double junction,
 *                                         int unit, int inverse, out double t);
 *   [DllImport("kelvora", CallingConvention = CallingConvention.Cdecl)]
 *   static extern void kelvora_sensor_free(IntPtr sensor);
 *   [DllImport("kelvora", CallingConvention = CallingConvention.Cdecl)]
 *   static extern IntPtr kelvora_last_error();
 *
 *   kelvora_sensor_find("K", out IntPtr k);
 *   double junction = 25;
 *   if (kelvora_temperature(k, 3.096, ref junction, 0, 0, out double t) != 0)
 *       throw new ArgumentException(Marshal.PtrToStringUTF8(kelvora_last_error()));
 *   kelvora_sensor_free(k);
 *
 * EXAMPLE IN PYTHON (ctypes): examples/ctypes_kelvora.py, whole; in short
 *   lib = ctypes.CDLL("libkelvora.so.6")
 *   lib.kelvora_last_error.restype = ctypes.c_char_p
 *   k = ctypes.c_void_p()
 *   lib.kelvora_sensor_find(b"K", ctypes.byref(k))
 *   e = ctypes.c_double()
 *   if lib.kelvora_signal(k, ctypes.c_double(100), None, 0, ctypes.byref(e)) != 0:
 *       raise ValueError(lib.kelvora_last_error().decode())
 *   lib.kelvora_sensor_free(k)
 */
#ifndef KELVORA_KELVORA_C_H
#define KELVORA_KELVORA_C_H

#include <stdint.h>

/* Exported from the DLL that is built with KELVORA_BUILDING_LIBRARY, imported by everyone
 * else; KELVORA_STATIC for a program linked with the static library. */
#if defined(_WIN32)
#if defined(KELVORA_BUILDING_LIBRARY)
#define KELVORA_C_API __declspec(dllexport)
#elif defined(KELVORA_STATIC)
#define KELVORA_C_API
#else
#define KELVORA_C_API __declspec(dllimport)
#endif
#if defined(_M_IX86) || defined(__i386__)
#define KELVORA_CALL __stdcall
#else
#define KELVORA_CALL
#endif
#else
#define KELVORA_C_API __attribute__((visibility("default")))
#define KELVORA_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A status: KELVORA_OK or why a call did nothing. The values stay as they are. */
typedef int32_t kelvora_status;
enum {
    KELVORA_OK = 0,
    KELVORA_OUT_OF_RANGE = 1,        /* a temperature, reading or junction outside the range */
    KELVORA_UNKNOWN_TYPE = 2,        /* no sensor type of that name */
    KELVORA_CALIBRATION_REFUSED = 3, /* coefficients that cannot stand for a sensor of it */
    KELVORA_NO_JUNCTION = 4,         /* a junction given to a sensor without one */
    KELVORA_UNKNOWN_CLASS = 5,       /* a tolerance class the sensor does not have */
    KELVORA_LOOP_CHECK_REFUSED = 6,  /* a loop check's range, output or point that cannot be */
    KELVORA_BUFFER_TOO_SMALL = 7,    /* fewer places for the results than there are results */
    KELVORA_INVALID_ARGUMENT = 8,    /* NULL, a count below 0, an unknown unit or inverse,
                                        a value that is not a finite number */
    KELVORA_INTERNAL = 9             /* anything else: a fault of the library, out of memory */
};

/* Units of temperature, as int32_t. */
enum { KELVORA_CELSIUS = 0, KELVORA_FAHRENHEIT = 1, KELVORA_KELVIN = 2 };

/* Which inverse a temperature comes from, as int32_t: the standard's own (what Kelvora's window
 * shows), or the forward function solved to 1e-9 mV or Ω. */
enum { KELVORA_INVERSE_STANDARD = 0, KELVORA_INVERSE_EXACT = 1 };

/* The size of the last-error buffer, its NUL included. */
enum { KELVORA_ERROR_CAPACITY = 512 };

typedef struct kelvora_sensor kelvora_sensor;

/* The library's version, "5.3". */
KELVORA_C_API const char* KELVORA_CALL kelvora_version(void);

/* Why this thread's last failing call failed, in UTF-8; "" before any failed. */
KELVORA_C_API const char* KELVORA_CALL kelvora_last_error(void);

/* A type's standard sensor by its name: "K", "Pt100". KELVORA_UNKNOWN_TYPE for any other. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_sensor_find(const char* name,
                                                              kelvora_sensor** sensor);

/* A sensor of the type `name` with coefficients of its own, `count` of them, in the order and
 * units `kelvora-cli types` lists for the type: R0 (Ω), A (1/°C), B (1/°C²), C (1/°C⁴) for the
 * Callendar–Van Dusen form; R0, A, B, D, F for nickel; A, B, C, tmin, tmax for an NTC
 * thermistor's Steinhart–Hart set; R0, β, t0, tmin, tmax for its β form. Those left off keep
 * the type's own. The library judges them: KELVORA_CALIBRATION_REFUSED, naming the one to
 * blame, for coefficients that cannot stand for a sensor (a NaN among them), for more than the
 * type takes, or for a type that takes none; KELVORA_UNKNOWN_TYPE for a name that is no type. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_sensor_create(const char* name,
                                                                const double* coefficients,
                                                                int32_t count,
                                                                kelvora_sensor** sensor);

KELVORA_C_API void KELVORA_CALL kelvora_sensor_free(kelvora_sensor* sensor);

/* Its words: "K", "Pt100"; "EMF", "resistance"; "mV", "Ω"; per degree "µV", "Ω". NULL for a
 * NULL sensor. */
KELVORA_C_API const char* KELVORA_CALL kelvora_sensor_name(const kelvora_sensor* sensor);
KELVORA_C_API const char* KELVORA_CALL kelvora_signal_name(const kelvora_sensor* sensor);
KELVORA_C_API const char* KELVORA_CALL kelvora_signal_unit(const kelvora_sensor* sensor);
KELVORA_C_API const char* KELVORA_CALL kelvora_sensitivity_unit(const kelvora_sensor* sensor);
/* 1 if a junction applies to it (thermocouples), 0 if not or for a NULL sensor. */
KELVORA_C_API int32_t KELVORA_CALL kelvora_has_junction(const kelvora_sensor* sensor);

/* The signal at t with the junction's taken off: E(t) − E(junction), or R(t). */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_signal(const kelvora_sensor* sensor, double t,
                                                         const double* junction, int32_t unit,
                                                         double* signal);
/* The temperature at which the sensor gives `signal`, read with the junction. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_temperature(const kelvora_sensor* sensor,
                                                              double signal, const double* junction,
                                                              int32_t unit, int32_t inverse,
                                                              double* t);
/* d(signal)/dt at t, in kelvora_sensitivity_unit() per degree of `unit`. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_sensitivity(const kelvora_sensor* sensor,
                                                              double t, int32_t unit,
                                                              double* slope);

/* The temperatures the sensor covers, in `unit`. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_temperature_range(const kelvora_sensor* sensor,
                                                                    int32_t unit, double* low,
                                                                    double* high);
/* The readings the inverse takes with the junction, both ends among them (type B's exact
 * inverse: from just above 0 mV). */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_signal_range(const kelvora_sensor* sensor,
                                                               const double* junction, int32_t unit,
                                                               int32_t inverse, double* low,
                                                               double* high);

/* The tolerance classes: IEC 60584-1 "1", "2", "3"; IEC 60751 "AA", "A", "B", "C". */
KELVORA_C_API kelvora_status KELVORA_CALL
kelvora_tolerance_class_count(const kelvora_sensor* sensor, int32_t* count);
/* The class at `index`, 0 … count − 1. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_tolerance_class_name(const kelvora_sensor* sensor,
                                                                       int32_t index,
                                                                       const char** name);
/* Where class `cls` applies, in `unit`. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_tolerance_range(const kelvora_sensor* sensor,
                                                                  const char* cls, int32_t unit,
                                                                  double* low, double* high);
/* Class `cls` at t: ± degrees of `unit`, and the same in the signal's unit. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_tolerance(const kelvora_sensor* sensor, double t,
                                                            const char* cls, int32_t unit,
                                                            double* tolerance);
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_signal_tolerance(const kelvora_sensor* sensor,
                                                                   double t, const char* cls,
                                                                   int32_t unit, double* tolerance);

/* kelvora_signal and kelvora_temperature over `count` values, with one junction (NULL: none),
 * which is still checked, or with a junction per value, NaN where it is out of range. Arrays
 * may be NULL when count is 0. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_signals(const kelvora_sensor* sensor,
                                                          const double* t, int32_t count,
                                                          const double* junction, int32_t unit,
                                                          double* out);
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_signals_per_junction(const kelvora_sensor* sensor,
                                                                       const double* t,
                                                                       const double* junctions,
                                                                       int32_t count, int32_t unit,
                                                                       double* out);
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_temperatures(const kelvora_sensor* sensor,
                                                               const double* signals, int32_t count,
                                                               const double* junction, int32_t unit,
                                                               int32_t inverse, double* out);
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_temperatures_per_junction(
    const kelvora_sensor* sensor, const double* signals, const double* junctions, int32_t count,
    int32_t unit, int32_t inverse, double* out);

/* One point of a transmitter's loop check: the temperature (in the call's unit), the sensor's
 * signal there with its junction at 0 °C, what a calibrator sources (E(t) − E(junction); NaN
 * for a sensor without a junction, whose signal is sourced as it is) and the output the
 * transmitter must show. Five doubles, 40 bytes, no padding. */
typedef struct kelvora_loop_check_row {
    double percent;
    double temperature;
    double signal;
    double source;
    double output;
} kelvora_loop_check_row;

/* The loop check of a transmitter ranged low … high (in `unit`) with the output from
 * output_low to output_high (4–20 mA, 1–5 V …), at `point_count` check points in %. The
 * caller gives the rows: one per point, in the order of the points, so `rows` holds at least
 * point_count of them (`capacity`), else KELVORA_BUFFER_TOO_SMALL. The junction is the
 * transmitter's terminals, for sensors with one: NULL for 0 °C; others leave it aside.
 * KELVORA_LOOP_CHECK_REFUSED when the low end is not below the high end, the output's ends are
 * equal, or a point lies outside 0–100 % (a NaN among them); KELVORA_OUT_OF_RANGE when the
 * range leaves the sensor's. */
KELVORA_C_API kelvora_status KELVORA_CALL kelvora_loop_check(
    const kelvora_sensor* sensor, double low, double high, double output_low, double output_high,
    const double* points, int32_t point_count, const double* junction, int32_t unit,
    kelvora_loop_check_row* rows, int32_t capacity);

#ifdef __cplusplus
}
#endif

#endif
