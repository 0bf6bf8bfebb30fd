// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>
#include <kelvora/limits.h>
#include <kelvora/units.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvora {

// A value outside what a function covers: what() says it in English; the value, the range and
// which quantity they are carry it for callers that say it in words of their own. Thrown by the
// scalar functions; the span functions write NaN instead. A refused calibration or tolerance
// class is a std::invalid_argument.
class KELVORA_API OutOfRange : public std::out_of_range {
public:
    enum class Quantity {
        Temperature,  // a temperature to convert, or one a tolerance class does not cover
        Junction,     // the reference junction's temperature
        Signal,       // a reading: EMF in mV, resistance in Ω
    };

    OutOfRange(const std::string& what, Quantity quantity, double value, Limits range,
               Unit unit = Unit::Celsius, bool lowEndTaken = true)
        : std::out_of_range(what),
          m_quantity(quantity),
          m_value(value),
          m_range(range),
          m_unit(unit),
          m_lowEndTaken(lowEndTaken) {}

    Quantity quantity() const { return m_quantity; }
    double value() const { return m_value; }  // as given
    // What is taken, in the value's own unit: temperatures in unit(), readings in the sensor's
    // signal unit with the reference junction applied. Both ends are taken, but for a reading
    // whose lowEndTaken() is false: type B's exact inverse takes readings above 0 mV only.
    Limits range() const { return m_range; }
    Unit unit() const { return m_unit; }  // of the temperatures in the call
    bool lowEndTaken() const { return m_lowEndTaken; }

private:
    Quantity m_quantity;
    double m_value;
    Limits m_range;
    Unit m_unit;
    bool m_lowEndTaken;
};

// A set of coefficients that cannot stand for a sensor, from Sensor::calibrated and
// Sensor::withCoefficients:
// what() says why in English; the coefficient to blame, the reason and where R(t) goes wrong
// are there for callers that say it in words of their own.
class KELVORA_API CalibrationRefused : public std::invalid_argument {
public:
    enum class Reason {
        NotFinite,     // the coefficient is not a finite number
        NotPositive,   // R0 is not above 0 Ω
        Falls,         // R(t) does not rise at at()
        NotAboveZero,  // R(t) is not above 0 Ω at at(), the range's low end
        Overflows,     // R(t) is beyond a double at at(), the range's high end
        TooFlat,       // R(t) rises by less than 1e-9 of R0 over the whole range
        OutOfBounds,   // R0 is above 0 Ω but outside kCalibrationR0, as no sensor's is; a
                       // stated range is none (its ends not in order, or below 0 K)
        Rises,         // a thermistor's R(t) does not fall at at()
    };

    CalibrationRefused(const std::string& what, std::string_view coefficient, Reason reason,
                       double at = std::nan(""))
        : std::invalid_argument(what), m_coefficient(coefficient), m_reason(reason), m_at(at) {}

    // One of the sensor's coefficientNames(): "R0", "A", "B", "C", "β", "tmax" …
    std::string_view coefficient() const { return m_coefficient; }
    Reason reason() const { return m_reason; }
    double at() const { return m_at; }  // °C; NaN for NotFinite, NotPositive, TooFlat, OutOfBounds

private:
    std::string_view m_coefficient;  // one of the library's own names
    Reason m_reason;
    double m_at;
};

// Which inverse a temperature comes from: the standard's own (its inverse polynomials, the
// resistance thermometers' closed form with the window's refinement: what Kelvora's window
// shows), or the forward function solved to 1e-9 mV or Ω over its whole range, and on until
// the temperature settles to 1e-12 of itself, where the function is flat too.
enum class Inverse { Standard, Exact };

// How close the forward function at an exact inverse's temperature comes to the reading.
inline constexpr double kExactInverseTolerance = 1e-9;  // mV or Ω

}  // namespace kelvora
