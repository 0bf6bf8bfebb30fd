// SPDX-License-Identifier: MIT
#pragma once

// Kelvora's conversions for C++ programs: thermocouples (ITS-90) and resistance thermometers,
// with reference junctions, units, calibrated sets, exact inverses, tolerance classes and
// loop-check sheets, and what a reading would mean had the sensor been wired or set up wrong.

// Before anything else fails, a compiler short of C++20 is told what is missing.
#if __cplusplus < 202002L
#error "Kelvora's headers need C++20 (-std=c++20 or later)"
#endif

#include <kelvora/diagnosis.h>
#include <kelvora/errors.h>
#include <kelvora/export.h>
#include <kelvora/limits.h>
#include <kelvora/loop_check.h>
#include <kelvora/sensor.h>
#include <kelvora/temperatures.h>
#include <kelvora/units.h>
#include <kelvora/version.h>

#include <string_view>
#include <vector>

namespace kelvora {

// Every type's name, in the order of Sensor::all().
KELVORA_API std::vector<std::string_view> types();

// The library's version, "5.3".
KELVORA_API std::string_view version();

}  // namespace kelvora
