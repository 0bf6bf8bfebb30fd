// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>

#include <stdexcept>

namespace kelvora {

// A value outside what a function covers: what() gives the value and the range. Thrown by the
// scalar functions; the span functions write NaN instead. A refused calibration or tolerance
// class is a std::invalid_argument.
class KELVORA_API OutOfRange : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Which inverse a temperature comes from: the standard's own (its inverse polynomials, the
// resistance thermometers' closed form with the window's refinement: what Kelvora's window
// shows), or the forward function solved to 1e-9 mV or Ω over its whole range.
enum class Inverse { Standard, Exact };

}  // namespace kelvora
