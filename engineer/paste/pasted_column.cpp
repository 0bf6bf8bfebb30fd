// SPDX-License-Identifier: MIT
#include "engineer/paste/pasted_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "common/field_value.h"
#include "common/fill_text.h"
#include "common/fixed_format.h"
#include "engineer/engineer_texts.h"
#include "engineer/field_reading.h"
#include "engineer/readouts.h"
#include "engineer/tab_texts.h"

namespace kelvora::engineer {
namespace {

// The values of a line, each without the blanks around it and without the quotes a logger or
// a spreadsheet may put around it: parted by tabs when it has one, as a spreadsheet's cells
// come, else by commas (also "，"), else by blanks; a delimiter between quotes is a part of its
// value. Empty values at the end are dropped, so a row with an empty junction cell is a reading
// alone; `count` goes on past the two values kept.
struct LineValues {
    std::array<std::string_view, 2> values;
    std::size_t count = 0;
};

// Where the next delimiter of `line` outside quotes starts, and its width; npos at the end.
std::pair<std::size_t, std::size_t> nextDelimiter(std::string_view line, bool tabs) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;  // a doubled quote inside turns it off and on again
        } else if (quoted) {
            continue;
        } else if (line[i] == (tabs ? '\t' : ',')) {
            return {i, 1};
        } else if (!tabs && line.substr(i).starts_with(kWideComma)) {
            return {i, kWideComma.size()};
        }
    }
    return {std::string_view::npos, 0};
}

// "4.096" as 4.096; a value with no quote at each end as it is.
std::string_view unquoted(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
    return trimmed(value.substr(1, value.size() - 2));
}

LineValues lineValues(std::string_view line) {
    LineValues found;
    const auto add = [&found](std::string_view value) {
        value = unquoted(trimmed(value));
        if (found.count < found.values.size()) found.values[found.count] = value;
        ++found.count;
    };
    const bool tabs = line.find('\t') != std::string_view::npos;
    const bool commas = !tabs && (line.find(',') != std::string_view::npos ||
                                  line.find(kWideComma) != std::string_view::npos);
    if (tabs || commas) {
        for (;;) {
            const auto [at, width] = nextDelimiter(line, tabs);
            add(line.substr(0, at));
            if (at == std::string_view::npos) break;
            line.remove_prefix(at + width);
        }
    } else {
        for (std::size_t start;
             (start = line.find_first_not_of(kBlanks)) != std::string_view::npos;) {
            line.remove_prefix(start);
            const std::size_t end = std::min(line.find_first_of(kBlanks), line.size());
            add(line.substr(0, end));
            line.remove_prefix(end);
        }
    }
    // Empty values at the end, as far as they were kept, are no values.
    while (found.count > 0 && found.count <= found.values.size() &&
           found.values[found.count - 1].empty())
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
      m_at(m_text->starts_with("\xEF\xBB\xBF") ? 3 : 0),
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
    if (found.values[0].empty()) return fail(row, Problem::EmptyValue);
    const std::optional<double> value = number(found.values[0]);
    if (!value) return fail(row, Problem::NotANumber);
    double junction = m_sensor.junction();
    if (found.count == 2) {
        if (!m_sensor.isThermocouple()) return fail(row, Problem::SecondValue);
        const std::optional<double> own = number(found.values[1]);
        if (!own) return fail(row, Problem::JunctionNotANumber);
        junction = *own;
    }
    pending.push_back({m_rows.size() - 1, *value, junction});
}

// Runs of lines with one junction go through the library's spans together.
void PastedColumn::convert(const std::vector<Pending>& pending) {
    for (std::size_t start = 0; start < pending.size();) {
        std::size_t end = start + 1;
        while (end < pending.size() && pending[end].junction == pending[start].junction) ++end;
        convertRun(&pending[start], end - start);
        start = end;
    }
}

void PastedColumn::convertRun(const Pending* first, std::size_t count) {
    m_values.resize(count);
    m_results.resize(count);
    for (std::size_t i = 0; i < count; ++i) m_values[i] = first[i].value;
    const ChosenSensor sensor = m_sensor.withJunction(first->junction);
    try {
        if (fromTemperature())
            sensor.signalsAt(m_values, m_results);
        else
            sensor.temperaturesOf(m_values, m_results, m_inverse);
    } catch (const OutOfRange&) {
        for (std::size_t i = 0; i < count; ++i)
            fail(m_rows[first[i].row], Problem::JunctionOutOfRange);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Row& row = m_rows[first[i].row];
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

int PastedColumn::columnCount() const { return m_sensor.isThermocouple() ? 5 : 4; }

PastedColumn::Column PastedColumn::columnAt(int column) const {
    if (!m_sensor.isThermocouple() && column >= int(Column::Junction)) ++column;
    return Column(column);
}

Heading PastedColumn::heading(int column) const {
    const bool thermocouple = m_sensor.isThermocouple();
    const std::string unit(unitInfo(m_sensor.unit()).symbol);
    const Heading temperature{std::string(kTemperatureCaption), {}, unit, false};
    const Heading signal{
        std::string(signalCaption(thermocouple)), {}, std::string(signalUnit(thermocouple)), false};
    switch (columnAt(column)) {
        case Column::Line:
            return {std::string(kLineHeading), {}, {}, false};
        case Column::Input:
            return fromTemperature() ? temperature : signal;
        case Column::Junction:
            return {std::string(kJunctionCaption), {}, unit, false};
        case Column::Result:
            return fromTemperature() ? signal : temperature;
        case Column::Reason:
            break;
    }
    return {std::string(kReasonHeading), {}, {}, true};
}

std::string_view PastedColumn::part(Part part) const {
    return std::string_view(*m_text).substr(part.start, part.length);
}

std::string PastedColumn::cell(int rowIndex, int column) const {
    const Row& row = m_rows[std::size_t(rowIndex)];
    switch (columnAt(column)) {
        case Column::Line:
            return std::to_string(row.line);
        case Column::Input:
            return std::string(part(row.input));
        case Column::Junction:
            if (row.problem == Problem::TooManyValues) return {};
            return row.junction.length > 0 ? std::string(part(row.junction))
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
    const bool thermocouple = m_sensor.isThermocouple();
    const std::string_view what =
        fromTemperature() ? kTemperatureCaption : signalCaption(thermocouple);
    const std::string_view input = part(row.input);
    const std::string junction = row.junction.length > 0 ? std::string(part(row.junction))
                                                         : std::string(trimmed(m_junction));
    switch (row.problem) {
        case Problem::None:
            return {};
        case Problem::EmptyValue:
            return fillText(kEmptySetting, {{"what", what}});
        case Problem::NotANumber:
            return fillText(kNotANumber, {{"what", what}, {"text", input}});
        case Problem::TooManyValues:
            return std::string(kTooManyValues);
        case Problem::SecondValue:
            return fillText(kSecondValue, {{"text", part(row.junction)}});
        case Problem::JunctionNotANumber:
            return fillText(kNotANumber, {{"what", kJunctionCaption}, {"text", junction}});
        case Problem::JunctionOutOfRange:
            return temperatureRefusal(kJunctionCaption, junction, m_sensor.unit(), m_sensor.name(),
                                      m_sensor.temperatureRange());
        case Problem::OutOfRange:
            break;
    }
    if (fromTemperature())
        return temperatureRefusal(kTemperatureCaption, input, m_sensor.unit(), m_sensor.name(),
                                  m_sensor.temperatureRange());
    const ChosenSensor sensor =
        m_sensor.withJunction(number(junction).value_or(m_sensor.junction()));
    return signalRefusal(sensor, input, m_inverse, junction);
}

}  // namespace kelvora::engineer
