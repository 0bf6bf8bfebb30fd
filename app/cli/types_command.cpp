// SPDX-License-Identifier: MIT
#include <ostream>

#include "app/cli/commands.h"
#include "app/cli/usage.h"
#include "export/table_kinds.h"
#include "export/table_writer.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

std::string range(const Limits& limits, std::string_view unit) {
    return table::rowValueText(limits.low) + ".." + table::rowValueText(limits.high) + " " +
           std::string(unit);
}

}  // namespace

// One tab-separated line a type, read from the catalogues the panels use: name, kind,
// temperature range, signal range, and its table's caption.
int types(const TypesArguments&, Streams streams) {
    std::ostream& out = streams.out;
    for (const auto& type : thermocouple::kThermocoupleTypes)
        out << type.letter << "\tthermocouple\t" << range(type.temperature, "°C") << '\t'
            << range(type.emf, "mV") << '\t' << type.letter << table::kThermocouplePrefixSuffix
            << '\n';
    for (const auto& type : rtd::kRtdTypes)
        out << type.caption << "\tresistance thermometer\t" << range(type.group->temperature, "°C")
            << '\t' << range(type.exportResistance, "Ω") << '\t' << type.caption
            << table::kRtdPrefixSuffix << '\n';
    if (!out.flush()) return outputError(streams.err);
    return 0;
}

}  // namespace kelvora::cli
