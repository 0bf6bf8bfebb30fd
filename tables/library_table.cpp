// SPDX-License-Identifier: MIT
#include "tables/library_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "common/fill_text.h"
#include "common/fixed_format.h"
#include "tables/export_texts.h"

namespace kelvora::table {
namespace {

// Turns a sensor and its conversion options into what a table needs: notes for its title, CSV
// header and name, a checked request and the converted rows. tableOptions decides first whether
// the sensor's set counts as a calibration, and libraryLayout and nameSuffix then word that same
// result. libraryRequest checks the typed range and tries both ends through libraryRow, so that
// the library's own refusal comes back as a value. The functions keep no state between calls.
bool isInverse(const KindInfo& kind) { return !kind.byTemperature; }
bool exact(const TableOptions& options) { return options.library.inverse == Inverse::Exact; }

// The title passes ", " and the CSV header a bare space, which brings no comma into a
// comma-separated line. Values have at most 15 significant digits, so a B of -0.0000005775 reads
// "-5.775e-07".
std::string calibrationText(const Calibration& c, std::string_view separator) {
    return "R0=" + rowValueText(c.R0) + std::string(separator) + "A=" + rowValueText(c.A) +
           std::string(separator) + "B=" + rowValueText(c.B) + std::string(separator) +
           "C=" + rowValueText(c.C);
}

// The separator goes in only once there is text: {1, 2.5} with ", " gives "1, 2.5", and an empty
// set gives an empty string.
std::string coefficientsText(const std::vector<double>& values, std::string_view separator) {
    std::string text;
    for (double value : values)
        text += (text.empty() ? "" : std::string(separator)) + rowValueText(value);
    return text;
}

// The reference junction in the table's unit: as given, or 0 °C there (32 ℉, 273.15 K).
std::string junctionText(const Options& options) {
    // A given junction is already in options.unit and is not converted; only the default starts
    // from Celsius.
    return rowValueText(
        options.junction.value_or(convertTemperature(0, Unit::Celsius, options.unit)));
}

// What the title record adds when options change the table, beside the reference junction its
// 参考温度 already states: each of them, in Chinese.
std::string titleNote(const TableOptions& options, const KindInfo& kind) {
    std::vector<std::string> notes;
    const Unit unit = options.library.unit;
    if (unit != Unit::Celsius) notes.push_back("温度单位 " + std::string(unitInfo(unit).symbol));
    if (options.cvd) notes.push_back("CVD 系数 " + calibrationText(*options.cvd, ", "));
    if (!options.coefficients.empty())
        notes.push_back("系数 " + coefficientsText(options.coefficients, ", "));
    if (exact(options) && isInverse(kind)) notes.push_back("反函数精确求解");
    // Without notes the title record gets nothing, not an empty pair of brackets.
    if (notes.empty()) return {};
    std::string note = "  (";
    for (std::size_t i = 0; i < notes.size(); ++i) note += (i ? "，" : "") + notes[i];
    return note + ")";
}

// The same for the CSV header, on the column each option concerns.
void addCsvNotes(const TableOptions& options, const KindInfo& kind, TableLayout& layout) {
    const Options& library = options.library;
    // A junction that was given is stated even at 0 °C. Without one, another unit still calls for
    // the note, as the default then reads 32 or 273.15.
    if (kind.thermocouple && (library.junction || library.unit != Unit::Celsius))
        layout.csvSignalNote = " (reference junction " + junctionText(library) + " " +
                               std::string(unitInfo(library.unit).csvSymbol) + ")";
    if (options.cvd)
        layout.csvSignalNote = " (calibrated " + calibrationText(*options.cvd, " ") + ")";
    if (!options.coefficients.empty())
        layout.csvSignalNote =
            " (coefficients " + coefficientsText(options.coefficients, " ") + ")";
    // The inverse computes the temperature, so the note belongs to that column; a table by
    // temperature does not use it.
    if (exact(options) && isInverse(kind)) layout.csvTemperatureNote = " (exact inverse)";
}

}  // namespace

TableOptions tableOptions(const Sensor& sensor, const Options& options) {
    TableOptions table{options, std::nullopt, {}};
    // A window holds a set for every type that takes one: its type's own set is no calibration.
    const std::optional<Sensor> standard = Sensor::find(sensor.name());
    // The values must match exactly. A name that find does not know has nothing to match, so its
    // set is stated as well.
    if (standard && standard->coefficientValues() == sensor.coefficientValues()) return table;
    if (sensor.takesCalibration())
        table.cvd = sensor.coefficients();
    else
        table.coefficients = sensor.coefficientValues();
    return table;
}

// The table by temperature comes first, its inverse second.
std::array<TableKind, 2> kindsOf(const Sensor& sensor) {
    if (sensor.hasJunction()) return {TableKind::EmfByTemperature, TableKind::TemperatureByEmf};
    return {TableKind::ResistanceByTemperature, TableKind::TemperatureByResistance};
}

TableLayout libraryLayout(const TableOptions& options, const KindInfo& kind, TableFormat format) {
    TableLayout layout;
    layout.format = format;
    layout.temperatureUnit = unitInfo(options.library.unit).symbol;
    layout.csvTemperatureUnit = unitInfo(options.library.unit).csvSymbol;
    layout.referenceTemperature = junctionText(options.library);
    layout.titleNote = titleNote(options, kind);
    addCsvNotes(options, kind, layout);
    return layout;
}

// Default options give an empty suffix. A junction of 25 in Celsius with the exact inverse gives
// "-参考端25℃-精确反算" for an inverse table, and without the last part for one by temperature.
std::string nameSuffix(const TableOptions& options, const KindInfo& kind) {
    const Options& library = options.library;
    const std::string unit(unitInfo(library.unit).symbol);
    std::string suffix;
    if (library.junction) suffix += "-参考端" + junctionText(library) + unit;
    if (library.unit != Unit::Celsius) suffix += "-" + unit;
    if (options.calibrated()) suffix += "-校准";
    if (exact(options) && isInverse(kind)) suffix += "-精确反算";
    return suffix;
}

std::string refusalText(const FallingRange& falling) {
    return fillText(translated(kFallingRange),
                    {{"start", rowValueText(falling.start)}, {"end", rowValueText(falling.end)}});
}

std::string refusalText(const LostStep& lost) {
    // The step as it was read, a single: "2e-05", not its widening's digits.
    std::array<char, 32> step{};
    // Without a format, to_chars writes the fewest digits that read back as the same float; 32
    // characters hold any of them, so the error code needs no check.
    const auto written = std::to_chars(step.data(), step.data() + step.size(), lost.step);
    return fillText(translated(kStepLost), {{"step", std::string_view(step.data(), written.ptr)},
                                            {"value", rowValueText(lost.value)}});
}

LibraryRequest libraryRequest(const Sensor& sensor, const TableOptions& options,
                              const KindInfo& kind, const RangeTexts& texts) {
    const auto read = readRange(texts);
    if (const auto* refused = std::get_if<Notice>(&read)) return *refused;
    const RangeValues range = std::get<RangeValues>(read);
    // Equal ends pass: only a start above the end is refused.
    if (range.start > range.end) return FallingRange{range.start, range.end};
    // Doubles lie furthest apart at the largest magnitude, so the test is made there. Near 1e12
    // they are about 0.00012 apart: adding 0.00002 is less than half of that and rounds back to
    // 1e12. An infinite end would also equal itself plus the step, so it is left for the library
    // to refuse below.
    const double widest = std::max(std::fabs(range.start), std::fabs(range.end));
    if (std::isfinite(widest) && widest + double(range.step) == widest)
        return LostStep{range.step, widest};
    // Only the refusal matters here, and the converted texts are dropped. Finite ends are first
    // rounded as a row's value is, so the library judges the number a row would convert.
    // Exceptions other than OutOfRange pass through to the caller.
    try {
        // An end beyond every number goes to the library as it is, which refuses it: its text,
        // "inf", would read as 0.
        for (double end : {range.start, range.end})
            libraryRow(sensor, options.library, kind, std::isfinite(end) ? rowValueRead(end) : end);
    } catch (const OutOfRange& refused) {
        return refused;
    }
    const std::string prefix(kind.thermocouple ? kThermocouplePrefixSuffix : kRtdPrefixSuffix);
    return TableRequest{kind.kind, std::string(sensor.name()) + prefix, range.start, range.end,
                        range.step};
}

std::string libraryRow(const Sensor& sensor, const Options& options, const KindInfo& kind,
                       double read) {
    // The kind decides what `read` means: a temperature here, a signal in the line below.
    if (kind.byTemperature) return formatSignal(sensor.signal(read, options));
    return formatTemperature(sensor.temperature(read, options));
}

}  // namespace kelvora::table
