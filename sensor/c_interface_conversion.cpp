// SPDX-License-Identifier: MIT
// The C interface's conversions of one value, and the ranges they take.
#include <kelvora/kelvora_c.h>
#include <kelvora/temperatures.h>

#include "sensor/c_interface_arguments.h"
#include "sensor/c_interface_guard.h"

using namespace kelvora;
using namespace kelvora::c_interface;

extern "C" {

// Where a junction is given, the library's std::invalid_argument is a sensor without one.

kelvora_status KELVORA_CALL kelvora_signal(const kelvora_sensor* sensor, double t,
                                           const double* junction, int32_t unit, double* signal) {
    // The status given to guarded() stands for a std::invalid_argument only; a Refusal or an
    // OutOfRange has a status of its own.
    return guarded(KELVORA_NO_JUNCTION, [&] {
        double& result = required(signal, "signal");
        // The assignment comes after the library has returned, so a throw leaves *signal as it
        // was. The sensor is checked before the other arguments, but if both t and unit are bad,
        // the language does not fix which one the message names.
        result = sensorOf(sensor).signal(finite(t, "t"), optionsOf(junction, unit));
    });
}

kelvora_status KELVORA_CALL kelvora_temperature(const kelvora_sensor* sensor, double signal,
                                                const double* junction, int32_t unit,
                                                int32_t inverse, double* t) {
    return guarded(KELVORA_NO_JUNCTION, [&] {
        double& result = required(t, "t");
        result = sensorOf(sensor).temperature(finite(signal, "signal"),
                                              optionsOf(junction, unit, inverse));
    });
}

kelvora_status KELVORA_CALL kelvora_sensitivity(const kelvora_sensor* sensor, double t,
                                                int32_t unit, double* slope) {
    // No junction is passed on here, so an invalid_argument has no meaning for the caller and
    // counts as internal.
    return guarded(KELVORA_INTERNAL, [&] {
        double& result = required(slope, "slope");
        result = sensorOf(sensor).sensitivity(finite(t, "t"), {.unit = unitOf(unit)});
    });
}

kelvora_status KELVORA_CALL kelvora_temperature_range(const kelvora_sensor* sensor, int32_t unit,
                                                      double* low, double* high) {
    return guarded(KELVORA_INTERNAL, [&] {
        double& lowEnd = required(low, "low");
        double& highEnd = required(high, "high");
        // The range arrives in °C and both ends are converted: -200 to 850 °C becomes -328 to 1562
        // °F.
        const Limits range =
            convertTemperatures(sensorOf(sensor).temperatureRange(), Unit::Celsius, unitOf(unit));
        // Both writes come after everything that can throw, so the caller gets both ends or
        // neither.
        lowEnd = range.low;
        highEnd = range.high;
    });
}

kelvora_status KELVORA_CALL kelvora_signal_range(const kelvora_sensor* sensor,
                                                 const double* junction, int32_t unit,
                                                 int32_t inverse, double* low, double* high) {
    return guarded(KELVORA_NO_JUNCTION, [&] {
        double& lowEnd = required(low, "low");
        double& highEnd = required(high, "high");
        // Takes the same options as kelvora_temperature, so a caller should ask with the junction,
        // unit and inverse it will convert with.
        const Limits range = sensorOf(sensor).takenSignalRange(optionsOf(junction, unit, inverse));
        lowEnd = range.low;
        highEnd = range.high;
    });
}

}  // extern "C"
