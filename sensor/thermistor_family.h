// SPDX-License-Identifier: MIT
#pragma once

#include "sensor/family.h"

namespace kelvora::sensor {

extern const Family kThermistors;

}  // namespace kelvora::sensor
