#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rtd/rtd_formula.h"
#include "ui/controls.h"

namespace kelvora::cli {

enum class Unit { Celsius, Fahrenheit, Kelvin };

// What kelvora-cli may ask beyond the window. Temperatures read and printed, the reference
// junction's among them, are in `unit`.
struct ConversionOptions {
    std::optional<double> referenceJunction;          // --cj, thermocouples
    Unit unit = Unit::Celsius;                        // --unit
    std::optional<rtd::RtdCoefficients> calibration;  // --cvd R0,A,B,C, platinum types
    bool exact = false;  // --exact: inverses solve the forward function

    bool any() const { return referenceJunction || unit != Unit::Celsius || calibration || exact; }
};

double toCelsius(double value, Unit unit);
double fromCelsius(double celsius, Unit unit);

// How a unit is named: on the command line, in a GBK table, in a CSV header.
struct UnitInfo {
    Unit unit;
    std::string_view letter;     // --unit C
    std::string_view symbol;     // ℃
    std::string_view csvSymbol;  // °C
};
inline constexpr UnitInfo kUnits[] = {
    {Unit::Celsius, "C", "℃", "°C"},
    {Unit::Fahrenheit, "F", "℉", "°F"},
    {Unit::Kelvin, "K", "K", "K"},
};
const UnitInfo& unitInfo(Unit unit);

// Reads the value of --unit and --cvd; empty on success, else what is wrong.
std::string parseUnit(std::string_view text, Unit& unit);
std::string parseCalibration(std::string_view text, rtd::RtdCoefficients& calibration);

// Takes args[i], and the value after it, when it is one of the options, moving i past them.
// False when args[i] is no option; `problem` says what is wrong with one that is.
bool takeOption(const std::vector<std::string>& args, std::size_t& i, ConversionOptions& options,
                std::string& problem);

// The options' fit to the type: --cj for thermocouples, --cvd for the platinum types. Empty
// when they fit, else what does not.
std::string checkFit(const ConversionOptions& options, std::string_view type);

// One conversion with options, for the type and direction given: the text the other field
// would show, messages in the panel's words. Without options the panels convert instead.
class OptionConverter {
public:
    // `type` is a thermocouple letter or a resistance thermometer's caption, already checked.
    OptionConverter(std::string_view type, bool fromTemperature, ConversionOptions options,
                    ui::MessageBox& messages);

    // `text` as a field would read it; "" when the conversion shows nothing.
    std::string convert(std::string_view text);

private:
    std::string thermocoupleEmf(double t);
    std::string thermocoupleTemperature(double e);
    std::string rtdResistance(double t);
    std::string rtdTemperature(double R);
    rtd::RtdCoefficients rtdCoefficients() const;  // the calibration's, else the type's

    int m_thermocouple = -1;  // index in the catalogue, or
    int m_rtd = -1;           // index of the resistance thermometer
    bool m_fromTemperature;
    ConversionOptions m_options;
    ui::MessageBox& m_messages;
};

}  // namespace kelvora::cli
