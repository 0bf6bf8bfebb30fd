// SPDX-License-Identifier: MIT
// The sensor catalogue: every family the library knows, a row each.
#include "sensor/family.h"
#include "sensor/nickel_family.h"
#include "sensor/platinum_family.h"
#include "sensor/resistance_family.h"
#include "sensor/thermistor_family.h"
#include "sensor/thermocouple_family.h"

namespace kelvora::sensor {

std::span<const Family* const> families() {
    static const Family* const kFamilies[] = {&kThermocouples, &kResistanceThermometers,
                                              &kPlatinumOfAnyR0, &kNickel, &kThermistors};
    return kFamilies;
}

}  // namespace kelvora::sensor
