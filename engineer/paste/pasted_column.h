// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engineer/chosen_sensor.h"
#include "engineer/text_table.h"

namespace kelvora::engineer {

enum class PasteDirection { FromTemperature, FromSignal };

// A pasted column of temperatures or readings, one a line, read and converted a slice of lines
// at a time, so that a million lines leave the window free between slices. For a thermocouple
// a line's second value is that line's reference-junction temperature; lines without one take
// the window's. A line that cannot be read or converted gets its reason and stops nothing;
// blank lines make no row but keep their numbers. Every number comes from the library's spans.
class PastedColumn : public TextTable {
public:
    // `junction` is 参考端温度 as typed, for the lines that take the window's.
    PastedColumn(std::shared_ptr<const std::string> text, ChosenSensor sensor,
                 PasteDirection direction, Inverse inverse, std::string junction);

    // Reads and converts up to `lines` more lines; false once every line is.
    bool convertMore(std::size_t lines);

    std::size_t lineCount() const { return m_lineCount; }
    std::size_t linesRead() const { return m_linesRead; }
    std::size_t convertedCount() const { return m_rows.size() - m_failed; }
    std::size_t failedCount() const { return m_failed; }
    // The numbers of the first `most` lines not converted.
    std::vector<std::size_t> firstFailures(std::size_t most) const;

    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override;
    Heading heading(int column) const override;
    std::string cell(int row, int column) const override;

private:
    enum class Column { Line, Input, Junction, Result, Reason };
    enum class Problem : std::uint8_t {
        None,
        EmptyValue,
        NotANumber,
        TooManyValues,
        SecondValue,         // a resistance thermometer's line has one
        JunctionNotANumber,  // the line's own
        OutOfRange,          // the value or the line's junction
    };
    // A part of the text, by where it starts and its length in bytes.
    struct Part {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    struct Row {
        std::uint32_t line;  // from 1
        Part input;          // the value, or the whole line when it has too many
        Part junction;       // the line's own; empty: the window's
        Problem problem;
        double result;
    };
    // What a slice has read and converts at once: a value of row `row` with its junction.
    struct Pending {
        std::size_t row;
        double value;
        double junction;
    };

    void readLine(std::string_view line, std::size_t number, std::vector<Pending>& pending);
    void convert(const std::vector<Pending>& pending);
    void fail(Row& row, Problem problem);
    Column columnAt(int column) const;
    std::string_view part(Part part) const;
    std::string input(const Row& row) const;
    std::string reason(const Row& row) const;
    bool fromTemperature() const { return m_direction == PasteDirection::FromTemperature; }

    std::shared_ptr<const std::string> m_text;
    ChosenSensor m_sensor;
    PasteDirection m_direction;
    Inverse m_inverse;
    std::string m_junction;
    std::size_t m_at = 0;  // where the next line starts in the text
    std::size_t m_lineCount = 0;
    std::size_t m_linesRead = 0;
    std::vector<Row> m_rows;
    std::size_t m_failed = 0;
    std::vector<double> m_values, m_junctions, m_results;  // a slice's, kept between slices
};

}  // namespace kelvora::engineer
