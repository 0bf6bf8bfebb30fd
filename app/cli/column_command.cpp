// SPDX-License-Identifier: MIT
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/cli_texts.h"
#include "app/cli/commands.h"
#include "app/cli/conversion_options.h"
#include "app/cli/converter.h"
#include "app/cli/csv_fields.h"
#include "app/cli/line_reader.h"
#include "app/cli/printable.h"
#include "app/cli/signal_words.h"
#include "app/cli/usage.h"
#include "common/delimited_fields.h"
#include "common/field_value.h"
#include "common/fill_text.h"
#include "common/path_text.h"
#include "common/quoted_field.h"

namespace kelvora::cli {
namespace {

// A column given in digits counts from 1; otherwise it is a header's name.
struct ColumnSpec {
    std::string text;
    std::optional<std::size_t> number() const {  // from 0
        std::size_t n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error != std::errc{} || end != text.data() + text.size() || n == 0) return std::nullopt;
        return n - 1;
    }
    bool isName() const { return text.find_first_not_of("0123456789") != std::string::npos; }
};

// The index of a column among the first line's `fields`, nothing when it names none; a
// name needs them to be a header.
std::optional<std::size_t> findColumn(const ColumnSpec& spec,
                                      const std::vector<std::string>& fields, bool header) {
    if (!spec.isName()) {
        const std::optional<std::size_t> number = spec.number();
        return number && *number < fields.size() ? number : std::nullopt;
    }
    if (!header) return std::nullopt;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == spec.text) return i;
    return std::nullopt;
}

// A record's content without its line break, and the break: "\r\n", "\n" or none.
struct Line {
    std::string_view content;
    std::string_view ending;
};
Line splitEnding(std::string_view record, bool broken) {
    if (!broken) return {record, {}};
    if (!record.empty() && record.back() == '\r')
        return {record.substr(0, record.size() - 1), "\r\n"};
    return {record, "\n"};
}

// Passes a line longer than the limit through as it arrives, holding back a CR at the end of
// each piece until it is known whether the line ends there.
class PassThrough {
public:
    explicit PassThrough(std::ostream& out) : m_out(out) {}
    void operator()(std::string_view piece) {
        if (m_heldCr) m_out << '\r';
        m_heldCr = !piece.empty() && piece.back() == '\r';
        if (m_heldCr) piece.remove_suffix(1);
        m_out << piece;
    }
    // Whether the line's last byte was a CR (its CR LF ending), which is then dropped.
    bool endedWithCr() {
        const bool cr = m_heldCr;
        m_heldCr = false;
        return cr;
    }

private:
    std::ostream& m_out;
    bool m_heldCr = false;
};

class ColumnConverter {
public:
    ColumnConverter(const ColumnArguments& arguments, std::unique_ptr<Converter> converter,
                    std::vector<std::string> columnNames, Streams streams)
        : m_arguments(arguments),
          m_converter(std::move(converter)),
          m_columnNames(std::move(columnNames)),
          m_out(streams.out),
          m_err(streams.err),
          m_in(streams.in) {
        if (arguments.delimiter) m_delimiter = arguments.delimiter->front();
    }

    int run() {
        std::ifstream file;
        std::istream* input = &m_in;
        const bool standardInput = m_arguments.file == "-";
        const std::string inputName =
            standardInput ? translated(kStandardInput) : printable(m_arguments.file);
        if (!standardInput) {
            file.open(pathFromUtf8(m_arguments.file), std::ios::binary);
            if (!file) return readError(m_err, inputName, errno);
            input = &file;
        }
        LineReader reader(*input, m_out);
        reader.quoteFields(m_delimiter ? *m_delimiter : LineReader::kAnyDelimiter);
        PassThrough passThrough(m_out);
        // The file comes out as it went in: marked as UTF-8 for spreadsheets too, before
        // anything else, a first line too long to take whole included.
        bool marked = false;
        const auto markOnce = [&] {
            if (!std::exchange(marked, true) && reader.hadByteOrderMark()) m_out << kByteOrderMark;
        };
        const LineReader::Spill spill = [&](std::string_view piece) {
            markOnce();
            passThrough(piece);
        };
        for (std::string_view record;;) {
            const LineReader::Result result = reader.next(record, spill);
            if (result == LineReader::Result::End) break;
            if (result == LineReader::Result::OutputError) return outputError(m_err);
            if (result == LineReader::Result::ReadError) {
                m_exitCode = readError(m_err, inputName, reader);
                break;
            }
            m_line = reader.lineNumber();
            markOnce();
            if (result == LineReader::Result::TooLong) {
                const bool cr = passThrough.endedWithCr();
                m_out << m_delimiter.value_or(',') << laterCells()
                      << (reader.lineBroken() ? cr ? "\r\n" : "\n" : "");
                refuse(translated(kRowTooLong));
                continue;
            }
            const Line line = splitEnding(record, reader.lineBroken());
            if (line.content.empty()) {  // an empty line is no row: kept as it is
                m_out << line.ending;
                continue;
            }
            if (!m_column) {  // the first line that is not empty
                if (!m_delimiter) m_delimiter = likelyDelimiter(line.content);
                reader.quoteFields(*m_delimiter);
                if (const std::optional<int> refused = firstLine(line)) return *refused;
                continue;
            }
            convertRow(line);
            if (!m_out.good()) return outputError(m_err);
        }
        if (!m_out.flush()) return outputError(m_err);
        return m_exitCode;
    }

private:
    // Finds the columns in the first line and writes it: with the new column's name when it is
    // a header. A column the file does not have is bad usage.
    std::optional<int> firstLine(const Line& line) {
        const std::vector<std::string> fields = delimitedFields(line.content, *m_delimiter);
        const ColumnSpec value{m_arguments.column};
        const std::optional<std::size_t> number = value.number();
        const bool header =
            value.isName() || !number || *number >= fields.size() || !readsWhole(fields[*number]);
        m_column = findColumn(value, fields, header);
        if (!m_column) return missingColumn(value.text);
        if (m_arguments.junctionColumn) {
            m_junctionColumn = findColumn({*m_arguments.junctionColumn}, fields, header);
            if (!m_junctionColumn) return missingColumn(*m_arguments.junctionColumn);
        }
        if (!header) {
            convertRow(line);
            return std::nullopt;
        }
        m_out << line.content;
        for (const std::string& name : m_columnNames)
            m_out << *m_delimiter << quotedField(name, *m_delimiter);
        m_out << line.ending;
        return std::nullopt;
    }

    int missingColumn(const std::string& column) {
        const ColumnSpec spec{column};
        return usageError(m_err,
                          spec.isName()
                              ? "the first line has no column named " + inQuotes(column)
                              : "column " + printable(column) + " is no column of the first line",
                          "column");
    }

    // The line as it came, the delimiter, the new cell and the line's own ending, written at
    // once.
    void convertRow(const Line& line) {
        const std::string cell = convertedCell(line.content);
        m_row.assign(line.content);
        m_row += *m_delimiter;
        m_row += cell;
        m_row += line.ending;
        if (m_out.rdbuf()->sputn(m_row.data(), std::streamsize(m_row.size())) !=
            std::streamsize(m_row.size()))
            m_out.setstate(std::ios::badbit);
    }

    // The new cell for a row: its conversion, or empty with a warning naming the line.
    std::string convertedCell(std::string_view content) {
        const std::optional<std::string_view> value =
            csvField(content, *m_delimiter, *m_column, m_unquoted);
        if (!value)
            return refuse(fillText(translated(kRowWithoutColumn),
                                   {{"column", std::to_string(*m_column + 1)}}));
        const auto notANumber = [&] {
            return refuse(fillText(translated(kCellNotANumber), {{"value", inQuotes(*value)}}));
        };
        std::optional<double> junction;
        if (m_junctionColumn) {
            if (!readsWhole(*value)) return notANumber();  // said before the junction's cell
            std::string unquoted;
            const std::optional<std::string_view> cell =
                csvField(content, *m_delimiter, *m_junctionColumn, unquoted);
            if (!cell || !readsWhole(*cell))
                return refuse(fillText(translated(kJunctionNotANumber),
                                       {{"value", inQuotes(cell.value_or(""))}}));
            junction = fieldValue(*cell);
        }
        // The converter reads the value once, and says whether it read all of it.
        Conversion conversion = m_converter->convert(*value, junction);
        if (!conversion.readWhole) return notANumber();
        if (const auto reasons = conversion.reasons(*value); !reasons.empty())
            return refuse(reasons.front());
        if (conversion.leadError) return conversion.text + *m_delimiter + *conversion.leadError;
        return std::move(conversion.text);
    }

    // The new cells after the first, empty, as a row that is not converted gets them.
    std::string laterCells() const {
        return std::string(m_columnNames.size() - 1, m_delimiter.value_or(','));
    }

    std::string refuse(const std::string& reason) {
        warn(m_err, fillText(translated(kRowNotConverted),
                             {{"line", std::to_string(m_line)}, {"reason", reason}}));
        m_exitCode = kExitMessage;
        return laterCells();
    }

    const ColumnArguments& m_arguments;
    std::unique_ptr<Converter> m_converter;
    std::vector<std::string> m_columnNames;  // the new columns
    std::ostream& m_out;
    std::ostream& m_err;
    std::istream& m_in;
    std::string m_unquoted;  // a quoted cell's text
    std::string m_row;       // the row being written
    std::optional<char> m_delimiter;
    std::optional<std::size_t> m_column;
    std::optional<std::size_t> m_junctionColumn;
    std::size_t m_line = 0;
    int m_exitCode = 0;
};

}  // namespace

int column(const ColumnArguments& arguments, Streams streams) {
    std::ostream& err = streams.err;
    ConversionOptions options;
    std::string problem;
    if (!readConversionOptions(arguments.options, options, problem))
        return usageError(err, problem, "column");
    if (arguments.delimiter &&
        (arguments.delimiter->size() != 1 ||
         std::string_view("\"\r\n").find(arguments.delimiter->front()) != std::string_view::npos))
        return usageError(err, "--delimiter takes one character other than a quote or a line break",
                          "column");
    // With a junction from a column the library converts every cell.
    const Junctions junctions =
        arguments.junctionColumn ? Junctions::PerValue : Junctions::FromOptions;
    auto made = makeConverter(arguments.type, arguments.direction, options, junctions);
    if (const auto* refused = std::get_if<std::string>(&made))
        return usageError(err, *refused, "column");
    std::unique_ptr<Converter> converter = std::move(std::get<std::unique_ptr<Converter>>(made));
    // The new column is named for what the converter gives: the signal, or t in the unit.
    // With leads, the error they would cause uncorrected beside it.
    const std::string unit(unitInfo(options.unit).csvSymbol);
    std::vector<std::string> columnNames{converter->direction() == Direction::FromTemperature
                                             ? signalColumnName(converter->sensor())
                                             : "t/" + unit};
    if (options.leads) columnNames.push_back("lead error/" + unit);
    ColumnConverter columns(arguments, std::move(converter), std::move(columnNames), streams);
    return columns.run();
}

}  // namespace kelvora::cli
