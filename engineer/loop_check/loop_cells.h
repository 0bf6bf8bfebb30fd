// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/loop_check.h>

#include <string>
#include <vector>

// A loop-check sheet's cells, without Qt, so that the engineer's window and kelvora-cli loop
// show the same figures for the same request.
namespace kelvora::engineer {

// The cells of `row`: the check point in %, the temperature, the signal, for a thermocouple the
// EMF to source, and the output to expect ("33.33", "100.00", "4.096", "3.096", "9.333").
std::vector<std::string> loopCells(const LoopCheckRow& row);

}  // namespace kelvora::engineer
