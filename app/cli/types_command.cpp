// SPDX-License-Identifier: MIT
#include <kelvora/kelvora.h>

#include <algorithm>
#include <ostream>

#include "app/cli/commands.h"
#include "app/cli/usage.h"
#include "rtd/rtd_types.h"
#include "tables/table_kinds.h"
#include "tables/table_writer.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

std::string range(const Limits& limits, std::string_view unit) {
    return table::rowValueText(limits.low) + ".." + table::rowValueText(limits.high) + " " +
           std::string(unit);
}

// The last two columns: the formula's source and the coefficients --coef takes, "R0,A,B,C".
std::string aboutFormula(const Sensor& sensor) {
    std::string text(sensor.formulaSource());
    text += '\t';
    const std::vector<std::string_view> names = sensor.coefficientNames();
    for (std::size_t i = 0; i < names.size(); ++i) (text += i ? "," : "") += names[i];
    return text;
}

std::string aboutFormula(std::string_view name) { return aboutFormula(*Sensor::find(name)); }

bool isWindowType(std::string_view name) {
    return thermocouple::findThermocoupleType(name) || rtd::findRtdType(name) >= 0;
}

// The signal over the temperature range, whichever way it goes (a thermistor's falls).
Limits signalOverRange(const Sensor& sensor) {
    const Limits t = sensor.temperatureRange();
    const double low = sensor.signal(t.low), high = sensor.signal(t.high);
    return {std::min(low, high), std::max(low, high)};
}

}  // namespace

// One tab-separated line a type: name, kind, temperature range, signal range, its table's
// caption, its formula's source and the coefficients --coef takes. The window's types come from the
// catalogues the panels use, with the ranges its export window takes; the other families' from the
// library.
int types(const TypesArguments&, Streams streams) {
    std::ostream& out = streams.out;
    for (const auto& type : thermocouple::kThermocoupleTypes)
        out << type.letter << "\tthermocouple\t" << range(type.temperature, "°C") << '\t'
            << range(type.emf, "mV") << '\t' << type.letter << table::kThermocouplePrefixSuffix
            << '\t' << aboutFormula(type.letter) << '\n';
    for (const auto& type : rtd::kRtdTypes)
        out << type.caption << "\tresistance thermometer\t" << range(type.group->temperature, "°C")
            << '\t' << range(type.exportResistance, "Ω") << '\t' << type.caption
            << table::kRtdPrefixSuffix << '\t' << aboutFormula(type.caption) << '\n';
    for (const Sensor& sensor : Sensor::all()) {
        if (isWindowType(sensor.name())) continue;
        const bool junction = sensor.hasJunction();
        out << sensor.name() << (junction ? "\tthermocouple\t" : "\tresistance thermometer\t")
            << range(sensor.temperatureRange(), "°C") << '\t'
            << range(signalOverRange(sensor), sensor.signalUnit()) << '\t' << sensor.name()
            << (junction ? table::kThermocouplePrefixSuffix : table::kRtdPrefixSuffix) << '\t'
            << aboutFormula(sensor) << '\n';
    }
    if (!out.flush()) return outputError(streams.err);
    return 0;
}

}  // namespace kelvora::cli
