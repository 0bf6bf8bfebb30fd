// SPDX-License-Identifier: MIT
// The C interface's sensors: made by name or from coefficients, their words, freed by the
// caller; and the library's own texts.
#include <kelvora/kelvora_c.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "common/version.h"
#include "sensor/c_interface_arguments.h"
#include "sensor/c_interface_guard.h"
#include "sensor/c_interface_handle.h"
#include "sensor/messages.h"

using namespace kelvora;
using namespace kelvora::c_interface;

namespace {

// Makes sensor handles for a C caller, by type name alone or with coefficients, and gives out
// their words. The caller owns a handle from a successful find or create until it calls
// kelvora_sensor_free. The words are copied once, when the handle is built, and the getters return
// pointers into those copies. The getters run outside guarded(), so they answer a NULL handle
// directly and leave the last error alone.
Sensor typeNamed(std::string_view name) {
    if (auto sensor = Sensor::find(name)) return *sensor;
    throw Refusal{KELVORA_UNKNOWN_TYPE, sensor::notASensorText(name)};
}

}  // namespace

// The words are read from the member `sensor`, not from `made`, which has been moved from. This
// works because `sensor` is declared first in the struct and so is initialized first.
kelvora_sensor::kelvora_sensor(Sensor made)
    : sensor(std::move(made)),
      name(sensor.name()),
      signalName(sensor.signalName()),
      signalUnit(sensor.signalUnit()),
      sensitivityUnit(sensor.sensitivityUnit()) {
    // Pointers to these strings are handed to the caller, so the vector must not change once the
    // handle is built.
    for (std::string_view cls : sensor.toleranceClasses()) toleranceClasses.emplace_back(cls);
}

extern "C" {

const char* KELVORA_CALL kelvora_version(void) { return kVersionText; }

// Points at the calling thread's buffer: its next failed call overwrites the text, and a
// successful one does not clear it.
const char* KELVORA_CALL kelvora_last_error(void) { return lastError(); }

kelvora_status KELVORA_CALL kelvora_sensor_find(const char* name, kelvora_sensor** sensor) {
    return guarded(KELVORA_INTERNAL, [&] {
        kelvora_sensor*& made = required(sensor, "sensor");
        // release() passes ownership to the caller. The caller's pointer is written only once the
        // handle is complete, so after a failure it keeps its old value.
        made = std::make_unique<kelvora_sensor>(typeNamed(text(name, "name"))).release();
    });
}

kelvora_status KELVORA_CALL kelvora_sensor_create(const char* name, const double* coefficients,
                                                  int32_t count, kelvora_sensor** sensor) {
    // A type that takes no coefficients is refused by the library with an invalid_argument.
    return guarded(KELVORA_CALIBRATION_REFUSED, [&] {
        kelvora_sensor*& made = required(sensor, "sensor");
        const std::string_view type = text(name, "name");
        typeNamed(type);  // an unknown name is KELVORA_UNKNOWN_TYPE, not a refused calibration
        // NULL with a count of 0 passes as an empty set, which is left to the library to judge.
        const auto given = values(coefficients, count, "coefficients");
        made = std::make_unique<kelvora_sensor>(Sensor::withCoefficients(type, given)).release();
    });
}

// NULL is allowed and does nothing. Every word pointer taken from the handle ends with it.
void KELVORA_CALL kelvora_sensor_free(kelvora_sensor* sensor) { delete sensor; }

const char* KELVORA_CALL kelvora_sensor_name(const kelvora_sensor* sensor) {
    return sensor ? sensor->name.c_str() : nullptr;
}

const char* KELVORA_CALL kelvora_signal_name(const kelvora_sensor* sensor) {
    return sensor ? sensor->signalName.c_str() : nullptr;
}

const char* KELVORA_CALL kelvora_signal_unit(const kelvora_sensor* sensor) {
    return sensor ? sensor->signalUnit.c_str() : nullptr;
}

const char* KELVORA_CALL kelvora_sensitivity_unit(const kelvora_sensor* sensor) {
    return sensor ? sensor->sensitivityUnit.c_str() : nullptr;
}

int32_t KELVORA_CALL kelvora_has_junction(const kelvora_sensor* sensor) {
    // A NULL handle gives 0, the same answer as a sensor without a junction.
    return sensor && sensor->sensor.hasJunction() ? 1 : 0;
}

}  // extern "C"
