// SPDX-License-Identifier: MIT
// NTC thermistors of the user's Steinhart–Hart or β set and range: both directions in closed
// form or solved to every digit, the same for both inverses.
#include "sensor/thermistor_family.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sensor/coefficient_check.h"
#include "sensor/thermistor_forms.h"
#include "sensor/thermistor_sets.h"

namespace kelvora::sensor {
namespace {

// Turns a set of thermistor coefficients into a Model that converts both ways between °C and Ω.
// make takes the example set and withCoefficients the user's; both go through madeOf, which picks
// the form by name, and made, which checks a user's set before it builds the model. The model
// speaks °C while the form it holds works in kelvin, so calls into the form shift by kZeroCelsius.
struct FormRow {
    std::string_view name;
    std::span<const std::string_view> names;
    std::span<const std::string_view> units;
    std::span<const double> example;
    std::string_view source;
};

const FormRow kSteinhartHartRow{kSteinhartHartName, kSteinhartHartNames, kSteinhartHartUnits,
                                kSteinhartHartExample, "Steinhart–Hart, the user's set"};
const FormRow kBetaRow{kBetaName, kBetaNames, kBetaUnits, kBetaExample, "β form, the user's set"};

// Form needs a constructor from the values, logResistance, kelvinAt and slope; made also needs its
// static problem.
template <typename Form>
class ThermistorModel final : public Model {
public:
    // values is read by position: the form's three coefficients, then tmin and tmax at 3 and 4.
    ThermistorModel(const FormRow& row, std::span<const double> values, bool calibrated)
        : Model(kThermistors),
          m_row(row),
          m_values(values.begin(), values.end()),
          m_form(values),
          m_range{values[3], values[4]},
          m_readings{signalAt(m_range.high), signalAt(m_range.low)},
          m_calibrated(calibrated) {}

    std::string_view name() const override { return m_row.name; }
    std::string_view classKey() const override { return ""; }
    std::string_view source() const override { return m_row.source; }
    Limits temperatureRange() const override { return m_range; }
    double signalAt(double celsius) const override {
        // The form gives ln R: for the β example at 25 °C that is ln 10000, so R is 10000 Ω.
        return std::exp(m_form.logResistance(celsius + kZeroCelsius));
    }
    // Negative for a falling R: the β example at 25 °C gives −10000·3950/298.15², about −444 Ω/K.
    double slopeAt(double celsius) const override { return m_form.slope(celsius + kZeroCelsius); }

    bool takesLeads() const override { return true; }
    Limits readings(Inverse) const override { return m_readings; }
    // R at an end as another computation gives it, a few roundings of the megaohms away, is
    // taken: the allowance is relative, as R's accuracy is.
    bool takes(double R, Inverse) const override {
        // At 1 MΩ this allows 1e-7 Ω.
        constexpr double kRoundings = 1e-13;
        return R >= m_readings.low * (1 - kRoundings) && R <= m_readings.high * (1 + kRoundings);
    }
    // A reading a rounding beyond an end is that end's.
    double temperatureAt(double R, Inverse) const override {
        // Ask takes first: the clamp would also give a reading far outside the range an end's
        // temperature.
        return std::clamp(m_form.kelvinAt(R) - kZeroCelsius, m_range.low, m_range.high);
    }

    bool isCalibrated() const override { return m_calibrated; }
    std::vector<std::string_view> coefficientNames() const override {
        return {m_row.names.begin(), m_row.names.end()};
    }
    std::vector<double> coefficientValues() const override { return m_values; }
    std::vector<std::string_view> coefficientUnits() const override {
        return {m_row.units.begin(), m_row.units.end()};
    }

private:
    // Refers to one of the two constant rows above, so the model does not own it.
    const FormRow& m_row;
    std::vector<double> m_values;
    // Must stay declared before m_readings, as must m_range: the constructor fills m_readings
    // through signalAt, which already uses the form.
    Form m_form;
    Limits m_range;     // °C
    Limits m_readings;  // Ω: R at the high end, then at the low
    bool m_calibrated;
};

std::vector<std::string_view> names() { return {kSteinhartHartName, kBetaName}; }

template <typename Form>
std::shared_ptr<const Model> made(const FormRow& row, std::span<const double> values,
                                  bool calibrated) {
    // The check comes before construction, since the constructor computes R at both ends from the
    // set. The built-in example skips it.
    if (calibrated)
        if (auto refusal = blamed(row.names, values, row.example, &Form::problem)) throw *refusal;
    return std::make_shared<ThermistorModel<Form>>(row, values, calibrated);
}

std::shared_ptr<const Model> madeOf(std::string_view name, std::span<const double> values,
                                    bool calibrated) {
    if (name == kSteinhartHartName)
        return made<SteinhartHart>(kSteinhartHartRow, values, calibrated);
    if (name == kBetaName) return made<BetaForm>(kBetaRow, values, calibrated);
    // An unknown name gives a null pointer, not an exception.
    return nullptr;
}

std::shared_ptr<const Model> make(std::string_view name) {
    // An unknown name picks the Steinhart–Hart values here, but madeOf then matches no form and
    // returns null without using them.
    return madeOf(name, name == kBetaName ? kBetaExample : kSteinhartHartExample, false);
}

std::shared_ptr<const Model> withCoefficients(std::string_view name,
                                              std::span<const double> values) {
    return madeOf(name, values, true);
}

}  // namespace

const Family kThermistors{"resistance",     "Ω",         "Ω", 1, false, {}, names, make,
                          withCoefficients, "thermistor"};

}  // namespace kelvora::sensor
