// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <optional>
#include <string>

#include "engineer/chosen_sensor.h"

namespace kelvora::engineer {

// What the window's settings (type, unit, reference junction, calibration, 精确反算) make, for
// each of its tabs: the conversion, the loop-check sheet and the pasted column.
struct SharedSettings {
    std::optional<ChosenSensor> sensor;  // nothing while the settings make none
    std::string problem;                 // why they make none; "" while one is being typed
    Unit unit = Unit::Celsius;
    Inverse inverse = Inverse::Standard;
    std::string junction;  // 参考端温度 as typed, as the refusals quote it
};

}  // namespace kelvora::engineer
