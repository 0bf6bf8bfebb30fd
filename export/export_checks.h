#pragma once

#include <optional>
#include <string>
#include <variant>

#include "model/converter_model.h"
#include "export/table_writer.h"

namespace kelvora::table {

// The texts of one half of the export window: start, end, step.
struct RangeTexts {
    std::string start;
    std::string end;
    std::string step;
};

// A failed check: the message box to show.
struct Refusal {
    std::string message;
    std::string title;
    bool operator==(const Refusal&) const = default;
};

using CheckResult = std::variant<Refusal, TableRequest>;

// The resistance-thermometer half, for the type selected in the main window: R(t) when
// `byTemperature`, else t(R). Checks in order, the first failure only.
CheckResult checkRtdExport(const ConverterModel& model, const RangeTexts& texts, bool byTemperature);

// The thermocouple half, for the letter in the main window's list: E(t) when `byTemperature`,
// else t(E). No check that start lies below end: such a table has its headers only.
CheckResult checkThermocoupleExport(const ConverterModel& model, const RangeTexts& texts,
                                    bool byTemperature);

// The frame captions, which are also the file name prefixes.
std::string rtdNamePrefix(const ConverterModel& model);
std::string thermocoupleNamePrefix(const ConverterModel& model);

}  // namespace kelvora::table
