// SPDX-License-Identifier: MIT
// The C interface's tolerance classes. The library's std::invalid_argument here is a class the
// sensor does not have.
#include <kelvora/kelvora_c.h>
#include <kelvora/temperatures.h>

#include <string>

#include "sensor/c_interface_arguments.h"
#include "sensor/c_interface_guard.h"
#include "sensor/c_interface_handle.h"

using namespace kelvora;
using namespace kelvora::c_interface;

extern "C" {

// Lists a sensor's tolerance classes by index and answers questions about one class. A caller
// takes the count, asks for the name at each index from 0 up to one below it, and passes such a
// name back as `cls`. Count and names come from the copies held in the handle, while ranges and
// tolerances come from the Sensor inside it. A bad index is refused here, but an unknown class is
// left for the library to find.
kelvora_status KELVORA_CALL kelvora_tolerance_class_count(const kelvora_sensor* sensor,
                                                          int32_t* count) {
    return guarded(KELVORA_INTERNAL, [&] {
        int32_t& result = required(count, "count");
        result = static_cast<int32_t>(handleOf(sensor).toleranceClasses.size());
    });
}

kelvora_status KELVORA_CALL kelvora_tolerance_class_name(const kelvora_sensor* sensor,
                                                         int32_t index, const char** name) {
    return guarded(KELVORA_INTERNAL, [&] {
        const char*& result = required(name, "name");
        const auto& classes = handleOf(sensor).toleranceClasses;
        // The sign is tested before the cast to an unsigned type. With 3 classes, 0 to 2 pass and
        // 3 is refused; with none, every index is refused.
        if (index < 0 || static_cast<std::size_t>(index) >= classes.size())
            throw Refusal{KELVORA_INVALID_ARGUMENT,
                          "index " + std::to_string(index) + " is not below the " +
                              std::to_string(classes.size()) + " tolerance classes of " +
                              handleOf(sensor).name};
        // The name belongs to the handle: the caller must not free it or use it after
        // kelvora_sensor_free.
        result = classes[static_cast<std::size_t>(index)].c_str();
    });
}

kelvora_status KELVORA_CALL kelvora_tolerance_range(const kelvora_sensor* sensor, const char* cls,
                                                    int32_t unit, double* low, double* high) {
    // A NULL `cls` does not end as KELVORA_UNKNOWN_CLASS: text() throws a Refusal, which carries
    // KELVORA_INVALID_ARGUMENT.
    return guarded(KELVORA_UNKNOWN_CLASS, [&] {
        double& lowEnd = required(low, "low");
        double& highEnd = required(high, "high");
        // The class's range comes in °C and is converted end by end: -50 to 150 °C becomes 223.15
        // to 423.15 K.
        const Limits range = convertTemperatures(sensorOf(sensor).toleranceRange(text(cls, "cls")),
                                                 Unit::Celsius, unitOf(unit));
        // Nothing can throw from here on, so the two ends are written together or not at all.
        lowEnd = range.low;
        highEnd = range.high;
    });
}

kelvora_status KELVORA_CALL kelvora_tolerance(const kelvora_sensor* sensor, double t,
                                              const char* cls, int32_t unit, double* tolerance) {
    return guarded(KELVORA_UNKNOWN_CLASS, [&] {
        double& result = required(tolerance, "tolerance");
        // A refused call leaves *tolerance as it was, because the library has to return before the
        // assignment happens.
        result = sensorOf(sensor).tolerance(finite(t, "t"), text(cls, "cls"), unitOf(unit));
    });
}

kelvora_status KELVORA_CALL kelvora_signal_tolerance(const kelvora_sensor* sensor, double t,
                                                     const char* cls, int32_t unit,
                                                     double* tolerance) {
    // An OutOfRange from the library keeps its own status, so a caller can tell a temperature that
    // is refused from a class that is unknown.
    return guarded(KELVORA_UNKNOWN_CLASS, [&] {
        double& result = required(tolerance, "tolerance");
        result = sensorOf(sensor).signalTolerance(finite(t, "t"), text(cls, "cls"), unitOf(unit));
    });
}

}  // extern "C"
