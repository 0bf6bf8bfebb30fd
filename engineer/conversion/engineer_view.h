// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kelvora::engineer {

// Which settings of the chosen type the window shows.
enum class Settings { Junction, Calibration, None };

// A point of the curve, in the window's unit and mV or Ω, with its values as shown.
struct CurvePoint {
    double t;
    double signal;
    std::string text;  // "100.00 ℃，4.096 mV"
};

// E(t) or R(t) over the type's range, as the junction and the coefficients make it.
struct Curve {
    std::vector<double> t;        // empty when the settings give no curve
    std::vector<double> signal;   // as long as t
    Limits temperatures;          // the axis, in the window's unit
    std::string temperatureAxis;  // "温度（℃）"
    std::string signalAxis;       // "电势（mV）"
};

// What the window shows besides the controls of the contract.
class EngineerView {
public:
    virtual ~EngineerView() = default;
    virtual void showSettings(Settings settings) = 0;
    // Whether the chosen type is read through leads, and whether its classes depend on how its
    // element is made: their controls are shown only then.
    virtual void showLeads(bool shown) = 0;
    virtual void showElements(bool shown) = 0;
    // Of Settings::Calibration: the first `count` coefficients' rows, and α, δ, β's or not.
    virtual void showCoefficients(std::size_t count, bool alphaDeltaBeta) = 0;
    virtual void drawCurve(const Curve& curve) = 0;
    virtual void markPoint(const std::optional<CurvePoint>& point) = 0;  // nothing: no point
};

}  // namespace kelvora::engineer
