// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <functional>

namespace kelvora::rtd {

// What the resistance-thermometer panel shows for a resistance: the temperature refined from
// a starting value against the resistance function, a range end, "超限" when the refinement
// leaves the range, or nothing when its arithmetic fails.
struct FoundTemperature {
    enum class Kind { Temperature, RangeEnd, BeyondRange, Nothing };
    Kind kind;
    double t = 0;  // °C: the refined temperature, or the range end
};

// `start` is the closed form's value (0 after it failed); `resistanceAt` gives Ω at t °C for
// t within `range`. A start outside the range gives that end when R lies beyond the end's
// resistance too, else the refinement starts from the end.
FoundTemperature findTemperature(double R, double start, Limits range,
                                 const std::function<double(double)>& resistanceAt);

}  // namespace kelvora::rtd
