// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>
#include <kelvora/limits.h>
#include <kelvora/units.h>

#include <cstddef>
#include <vector>

namespace kelvora {

// A temperature, or a range of them, said in another unit: exactly, through °C. For what a
// program shows and reads back; the sensors' functions take their unit themselves.
KELVORA_API double convertTemperature(double t, Unit from, Unit to);
KELVORA_API Limits convertTemperatures(Limits range, Unit from, Unit to);

// `count` values evenly over `range`, both ends among them (one: its low end): a curve's points.
KELVORA_API std::vector<double> evenlySpaced(Limits range, std::size_t count);

}  // namespace kelvora
