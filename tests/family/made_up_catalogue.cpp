// SPDX-License-Identifier: MIT
// The library's catalogue with one row more: the made-up family after the real ones.
#include "sensor/family.h"
#include "sensor/resistance_family.h"
#include "sensor/thermocouple_family.h"
#include "tests/family/made_up_family.h"

namespace kelvora::sensor {

std::span<const Family* const> families() {
    static const Family* const kFamilies[] = {&kThermocouples, &kResistanceThermometers,
                                              &kMadeUpFamily};
    return kFamilies;
}

}  // namespace kelvora::sensor
