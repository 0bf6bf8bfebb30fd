// SPDX-License-Identifier: MIT
// Nickel resistance thermometers of any R0 on the DIN 43760 curve: the polynomial forward,
// solved exactly for the inverse (it has no closed form).
#include "sensor/nickel_family.h"

#include <kelvora/sensor.h>

#include <array>
#include <cmath>
#include <string>

#include "common/solve.h"
#include "sensor/coefficient_check.h"
#include "sensor/messages.h"
#include "sensor/nickel_curves.h"
#include "sensor/r0_name.h"
#include "sensor/solvable_readings.h"

namespace kelvora::sensor {
namespace {

// This order is shared by kUnits, NickelSet's constructor, standardSet and the caller's values;
// change one and all must follow.
constexpr std::string_view kNames[] = {"R0", "A", "B", "D", "F"};
constexpr std::string_view kUnits[] = {"Ω", "°C⁻¹", "°C⁻²", "°C⁻⁴", "°C⁻⁶"};

struct NickelSet {
    double R0, A, B, D, F;

    // Reads v[0] to v[4] without a length check, so the span must hold five values.
    explicit NickelSet(std::span<const double> v) : R0(v[0]), A(v[1]), B(v[2]), D(v[3]), F(v[4]) {}

    // Nested in t², since beyond the linear term only even powers occur. For R0 = 100 at 100 °C
    // the inner bracket is 6.9285e-6, times 10⁴ is 0.069285, plus 0.5485 and 1 gives 161.7785 Ω.
    double resistance(double t) const {
        const double t2 = t * t;
        return R0 * (1 + t * A + t2 * (B + t2 * (D + t2 * F)));
    }
    // The exact derivative of resistance(), A + 2Bt + 4Dt³ + 6Ft⁵ times R0. The solver and the
    // calibration check both rely on it, so the two polynomials must be changed together.
    double slope(double t) const {
        const double t2 = t * t;
        return R0 * (A + t * (2 * B + t2 * (4 * D + t2 * 6 * F)));
    }
    // The terms of the slope ÷ R0, a coefficient each, so that the one pulling it down is named.
    std::array<double, 4> slopeTerms(double t) const {
        // Entry k belongs to kNames[k + 1], as R0 has no term of its own.
        return {A, 2 * B * t, 4 * D * t * t * t, 6 * F * std::pow(t, 5)};
    }
    // The quadratic's temperature at R: where to start the solve.
    double start(double R) const {
        // D and F are left out, so this is only near the answer: 161.7785 Ω at R0 = 100 gives
        // about 100.4 °C, where the full curve has 100.
        const double r = R / R0 - 1;
        // Without B the quadratic formula would divide by zero; the line alone gives the start.
        if (B == 0) return r / A;
        // The root that tends to r/A as B shrinks. With a negative B a high reading can take the
        // discriminant below 0, and the max keeps NaN out of the solver.
        return (-A + std::sqrt(std::max(0.0, A * A + 4 * B * r))) / (2 * B);
    }
};

// Where the slope is checked: its turning points cannot be found in closed form, so often
// enough that a set of the form's size that dips between two of them is not one a maker gives.
constexpr int kSlopeChecks = 4000;

// The first problem found in a set of coefficients, or nullopt. R0 is checked before the slope
// because it scales every slope, and a bad one would be blamed on another coefficient.
std::optional<CalibrationRefused> problemOf(std::span<const double> values) {
    using Reason = CalibrationRefused::Reason;
    const Limits range = kNickel6180.temperature;
    if (auto problem = notFinite(kNames, values)) return problem;
    if (auto problem = resistanceProblem("R0", values[0], kCalibrationR0)) return problem;
    const NickelSet set(values);
    // Both ends are included; over −60 to 250 °C the step is 0.0775 °C.
    for (int i = 0; i <= kSlopeChecks; ++i) {
        const double t = range.low + (range.high - range.low) * i / kSlopeChecks;
        const double slope = set.slope(t);
        // NaN fails the comparison, and an overflow to infinity fails the second test.
        if (slope > 0 && std::isfinite(slope)) continue;
        const std::array<double, 4> terms = set.slopeTerms(t);
        std::size_t worst = 0;
        // The most negative term is the one to name; on a tie the earlier coefficient keeps the
        // blame.
        for (std::size_t k = 1; k < terms.size(); ++k)
            if (terms[k] < terms[worst]) worst = k;
        return CalibrationRefused(wrongWayText(kNames[worst + 1], values[worst + 1], "fall", t,
                                               "rise and stay above 0 Ω", range),
                                  kNames[worst + 1], Reason::Falls, t);
    }
    // The slope was positive at every point checked, so the low end stands for the lowest
    // resistance. The standard curve has about 69.52 Ω there for R0 = 100.
    const double lowest = set.resistance(range.low);
    if (!(lowest > 0))
        return CalibrationRefused(
            wrongWayText("A", values[1], "fall to " + valueText(lowest) + " Ω", range.low,
                         "rise and stay above 0 Ω", range),
            "A", Reason::NotAboveZero, range.low);
    return std::nullopt;
}

class NickelModel final : public Model {
public:
    // The values are copied, so the caller's span may be a temporary. The curve is kept by
    // reference and must outlive the model, as kNickel6180 does.
    NickelModel(std::string name, const NickelCurve& curve, std::span<const double> values,
                bool calibrated)
        : Model(kNickel),
          m_name(std::move(name)),
          m_curve(curve),
          m_values(values.begin(), values.end()),
          m_set(values),
          m_readings{m_set.resistance(curve.temperature.low),
                     m_set.resistance(curve.temperature.high)},
          m_calibrated(calibrated) {}

    std::string_view name() const override { return m_name; }
    std::string_view classKey() const override { return ""; }
    std::string_view source() const override { return m_curve.source; }
    Limits temperatureRange() const override { return m_curve.temperature; }
    double signalAt(double celsius) const override { return m_set.resistance(celsius); }
    double slopeAt(double celsius) const override { return m_set.slope(celsius); }

    bool takesLeads() const override { return true; }
    Limits readings(Inverse) const override { return m_readings; }
    bool takes(double R, Inverse) const override {
        return solvableReadings(m_readings).contains(R);
    }
    // Both inverses solve the forward function.
    double temperatureAt(double R, Inverse) const override {
        const Limits range = m_curve.temperature;
        // Finds where resistance minus R crosses zero. The curve rises over the range, so a
        // reading between the two end resistances has one temperature between these bounds.
        return solveBracketed(
            [this, R](double t) {
                return ValueAndSlope{m_set.resistance(t) - R, m_set.slope(t)};
            },
            range.low, range.high, m_set.start(R), kExactInverseTolerance);
    }

    bool isCalibrated() const override { return m_calibrated; }
    std::vector<std::string_view> coefficientNames() const override {
        return {std::begin(kNames), std::end(kNames)};
    }
    std::vector<double> coefficientValues() const override { return m_values; }
    std::vector<std::string_view> coefficientUnits() const override {
        return {std::begin(kUnits), std::end(kUnits)};
    }

private:
    std::string m_name;
    const NickelCurve& m_curve;
    std::vector<double> m_values;
    // Must stay declared before m_readings: members are initialized in declaration order, and the
    // readings are computed from this set.
    NickelSet m_set;
    Limits m_readings;
    bool m_calibrated;
};

std::optional<double> r0Of(std::string_view name) {
    return r0OfName(name, "Ni", kNickel6180.suffix);
}

std::array<double, 5> standardSet(double R0) {
    const NickelCurve& c = kNickel6180;
    return {R0, c.A, c.B, c.D, c.F};
}

std::vector<std::string_view> listed() {
    return {kNickel6180.listed.begin(), kNickel6180.listed.end()};
}

// A name that is not of this family gives nullptr, not an exception.
std::shared_ptr<const Model> make(std::string_view name) {
    const std::optional<double> R0 = r0Of(name);
    if (!R0) return nullptr;
    return std::make_shared<NickelModel>(std::string(name), kNickel6180, standardSet(*R0), false);
}

std::shared_ptr<const Model> withCoefficients(std::string_view name,
                                              std::span<const double> values) {
    const std::optional<double> R0 = r0Of(name);
    if (!R0) return nullptr;
    // Checked before the model is built, so refused coefficients throw here, while a foreign name
    // has already returned nullptr.
    if (auto refusal = blamed(kNames, values, standardSet(*R0), &problemOf)) throw *refusal;
    return std::make_shared<NickelModel>(std::string(name), kNickel6180, values, true);
}

}  // namespace

// The fields are filled by position, so listed, make and withCoefficients must keep their places.
const Family kNickel{"resistance",     "Ω",     "Ω", 1, false, {}, listed, make,
                     withCoefficients, "nickel"};

}  // namespace kelvora::sensor
