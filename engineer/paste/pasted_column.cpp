// SPDX-License-Identifier: MIT
#include "engineer/paste/pasted_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "common/delimited_fields.h"
#include "common/field_value.h"
#include "common/fill_text.h"
#include "common/fixed_format.h"
#include "engineer/engineer_texts.h"
#include "engineer/field_reading.h"
#include "engineer/readouts.h"
#include "engineer/tab_texts.h"

namespace kelvora::engineer {
namespace {

// The values of a line as they stand in it, each without the blanks around it: parted by tabs
// when it has one, as a spreadsheet's cells come, else by commas (also "，") with a delimiter
// between quotes a part of its value, else by blanks. Empty values at the end are dropped, so a
// row with an empty junction cell is a reading alone; `count` goes on past the two values kept.
struct LineValues {
    std::array<std::string_view, 2> values;
    std::size_t count = 0;
};

// What a value holds without the quotes a logger or a spreadsheet may put around it: "4.096"
// as 4.096, each doubled quote inside as one; a value with no quote at each end as it is.
std::string valueOf(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    return std::string(trimmed(unquotedField(value)));
}

LineValues lineValues(std::string_view line) {
    LineValues found;
    const auto add = [&found](std::string_view value) {
        value = trimmed(value);
        if (found.count < found.values.size()) found.values[found.count] = value;
        ++found.count;
        return true;
    };
    const bool tabs = line.find('\t') != std::string_view::npos;
    const bool commas = !tabs && (line.find(',') != std::string_view::npos ||
                                  line.find(kWideComma) != std::string_view::npos);
    if (tabs)
        forEachRawField(line, OneCharacter{'\t'}, add);
    else if (commas)
        forEachRawField(line, commaAt, add);
    else
        forEachBlankParted(line, add);
    // Empty values at the end, as far as they were kept, are no values.
    while (found.count > 0 && found.count <= found.values.size() &&
           valueOf(found.values[found.count - 1]).empty())
        --found.count;
    return found;
}

// A value read whole, as a field is, or nothing.
std::optional<double> number(std::string_view text) {
    const FieldReading reading = fieldReading(text);
    if (!reading.whole) return std::nullopt;
    return reading.value;
}

std::size_t linesIn(std::string_view text) {
    const std::size_t breaks = std::size_t(std::count(text.begin(), text.end(), '\n'));
    return breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

}  // namespace

PastedColumn::PastedColumn(std::shared_ptr<const std::string> text, ChosenSensor sensor,
                           PasteDirection direction, Inverse inverse, std::string junction)
    : m_text(std::move(text)),
      m_sensor(std::move(sensor)),
      m_direction(direction),
      m_inverse(inverse),
      m_junction(std::move(junction)),
      // A file's text copied whole may begin with a UTF-8 byte-order mark: no part of line 1.
      m_at(m_text->size() - withoutByteOrderMark(*m_text).size()),
      m_lineCount(linesIn(std::string_view(*m_text).substr(m_at))) {
    m_rows.reserve(m_lineCount);
}

bool PastedColumn::convertMore(std::size_t lines) {
    const std::string_view text = *m_text;
    std::vector<Pending> pending;
    pending.reserve(std::min(lines, m_lineCount - m_linesRead));
    for (std::size_t n = 0; n < lines && m_at < text.size(); ++n) {
        const std::size_t end = std::min(text.find('\n', m_at), text.size());
        std::string_view line = text.substr(m_at, end - m_at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        m_at = end + 1;
        readLine(line, ++m_linesRead, pending);
    }
    convert(pending);
    return m_at < text.size();
}

void PastedColumn::readLine(std::string_view line, std::size_t lineNumber,
                            std::vector<Pending>& pending) {
    const LineValues found = lineValues(line);
    if (found.count == 0) return;  // a blank line
    const auto partOf = [this](std::string_view piece) {
        return Part{std::uint32_t(piece.data() - m_text->data()), std::uint32_t(piece.size())};
    };
    Row& row = m_rows.emplace_back(
        Row{std::uint32_t(lineNumber), partOf(found.values[0]), {}, Problem::None, std::nan("")});
    if (found.count > found.values.size()) {
        row.input = partOf(trimmed(line));
        return fail(row, Problem::TooManyValues);
    }
    if (found.count == 2) row.junction = partOf(found.values[1]);
    const std::string input = valueOf(found.values[0]);
    if (input.empty()) return fail(row, Problem::EmptyValue);
    const std::optional<double> value = number(input);
    if (!value) return fail(row, Problem::NotANumber);
    double junction = m_sensor.junction();
    if (found.count == 2) {
        if (!m_sensor.hasJunction()) return fail(row, Problem::SecondValue);
        const std::optional<double> own = number(valueOf(found.values[1]));
        if (!own) return fail(row, Problem::JunctionNotANumber);
        junction = *own;
    }
    pending.push_back({m_rows.size() - 1, *value, junction});
}

// A slice's lines go through the library's spans together, each with its own junction.
void PastedColumn::convert(const std::vector<Pending>& pending) {
    m_values.resize(pending.size());
    m_junctions.resize(pending.size());
    m_results.resize(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        m_values[i] = pending[i].value;
        m_junctions[i] = pending[i].junction;
    }
    if (fromTemperature())
        m_sensor.signalsAt(m_values, m_junctions, m_results);
    else
        m_sensor.temperaturesOf(m_values, m_junctions, m_results, m_inverse);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Row& row = m_rows[pending[i].row];
        if (std::isnan(m_results[i]))
            fail(row, Problem::OutOfRange);
        else
            row.result = m_results[i];
    }
}

void PastedColumn::fail(Row& row, Problem problem) {
    row.problem = problem;
    ++m_failed;
}

std::vector<std::size_t> PastedColumn::firstFailures(std::size_t most) const {
    std::vector<std::size_t> lines;
    for (auto row = m_rows.begin(); row != m_rows.end() && lines.size() < most; ++row)
        if (row->problem != Problem::None) lines.push_back(row->line);
    return lines;
}

int PastedColumn::columnCount() const { return m_sensor.hasJunction() ? 5 : 4; }

PastedColumn::Column PastedColumn::columnAt(int column) const {
    if (!m_sensor.hasJunction() && column >= int(Column::Junction)) ++column;
    return Column(column);
}

Heading PastedColumn::heading(int column) const {
    const bool thermocouple = m_sensor.hasJunction();
    const std::string unit(unitInfo(m_sensor.unit()).symbol);
    const Heading temperature{kTemperatureCaption.source, {}, unit, false};
    const Heading signal{
        signalCaption(thermocouple).source, {}, std::string(m_sensor.sensor().signalUnit()), false};
    switch (columnAt(column)) {
        case Column::Line:
            return {kLineHeading.source, {}, {}, false};
        case Column::Input:
            return fromTemperature() ? temperature : signal;
        case Column::Junction:
            return {kJunctionCaption.source, {}, unit, false};
        case Column::Result:
            return fromTemperature() ? signal : temperature;
        case Column::Reason:
            break;
    }
    return {kReasonHeading.source, {}, {}, true};
}

std::string_view PastedColumn::part(Part part) const {
    return std::string_view(*m_text).substr(part.start, part.length);
}

// A line with too many values is shown whole, as it stands.
std::string PastedColumn::input(const Row& row) const {
    if (row.problem == Problem::TooManyValues) return std::string(part(row.input));
    return valueOf(part(row.input));
}

std::string PastedColumn::cell(int rowIndex, int column) const {
    const Row& row = m_rows[std::size_t(rowIndex)];
    switch (columnAt(column)) {
        case Column::Line:
            return std::to_string(row.line);
        case Column::Input:
            return input(row);
        case Column::Junction:
            if (row.problem == Problem::TooManyValues) return {};
            return row.junction.length > 0 ? valueOf(part(row.junction))
                                           : std::string(trimmed(m_junction));
        case Column::Result:
            if (row.problem != Problem::None) return {};
            return fromTemperature() ? formatSignal(row.result) : formatTemperature(row.result);
        case Column::Reason:
            break;
    }
    return reason(row);
}

std::string PastedColumn::reason(const Row& row) const {
    const bool thermocouple = m_sensor.hasJunction();
    const std::string what =
        translated(fromTemperature() ? kTemperatureCaption : signalCaption(thermocouple));
    const std::string input = this->input(row);
    const std::string junction =
        row.junction.length > 0 ? valueOf(part(row.junction)) : std::string(trimmed(m_junction));
    switch (row.problem) {
        case Problem::None:
            return {};
        case Problem::EmptyValue:
            return fillText(translated(kEmptySetting), {{"what", what}});
        case Problem::NotANumber:
            return fillText(translated(kNotANumber), {{"what", what}, {"text", input}});
        case Problem::TooManyValues:
            return translated(kTooManyValues);
        case Problem::SecondValue:
            return fillText(translated(kSecondValue), {{"text", valueOf(part(row.junction))}});
        case Problem::JunctionNotANumber:
            return fillText(translated(kNotANumber),
                            {{"what", translated(kJunctionCaption)}, {"text", junction}});
        case Problem::OutOfRange:
            break;
    }
    // The span wrote NaN; the line once more on its own says why.
    const ChosenSensor sensor =
        m_sensor.withJunction(number(junction).value_or(m_sensor.junction()));
    const double value = *number(input);
    try {
        if (fromTemperature())
            sensor.signal(value);
        else
            sensor.temperature(value, m_inverse);
    } catch (const OutOfRange& refused) {
        if (refused.quantity() == OutOfRange::Quantity::Junction)
            return temperatureRefusal(translated(kJunctionCaption), junction, refused,
                                      sensor.name());
        if (refused.quantity() == OutOfRange::Quantity::Temperature)
            return temperatureRefusal(translated(kTemperatureCaption), input, refused,
                                      sensor.name());
        return signalRefusal(sensor, input, refused, junction);
    }
    return {};
}

}  // namespace kelvora::engineer
