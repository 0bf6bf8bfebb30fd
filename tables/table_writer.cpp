// SPDX-License-Identifier: MIT
#include "tables/table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kelvora::table {
namespace {

// Every record, header or row, is CR LF and then its text: the file starts with an empty line
// and ends with the last row's text.
constexpr std::string_view kFraming = "\r\n";

std::string framed(std::string_view text) {
    std::string record(kFraming);
    record += text;
    return record;
}

// `text` with every `from` replaced by `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

// The records before the rows. The export window's: the two header records, the temperature
// unit and the reference temperature as they are; the CSV file's: one line of column names.
std::vector<std::string> headerRecords(const KindInfo& kind, const TableLayout& layout) {
    if (layout.format == TableFormat::Csv) {
        const std::string temperature =
            "t/" + std::string(layout.csvTemperatureUnit) + layout.csvTemperatureNote;
        const std::string signal = std::string(kind.signal) + layout.csvSignalNote;
        return {kind.byTemperature ? temperature + "," + signal + "\n"
                                   : signal + "," + temperature + "\n"};
    }
    const std::string reference =
        "参考温度" + layout.referenceTemperature + std::string(layout.temperatureUnit);
    std::string title = replaced(kind.header1, "参考温度0℃", reference);
    title += layout.titleNote;
    return {framed(title), framed(replaced(kind.header2, "℃", layout.temperatureUnit))};
}

// The bytes `text` (UTF-8) takes in the layout's encoding: GBK has two for each character
// beyond ASCII.
std::size_t encodedBytes(std::string_view text, TableFormat format) {
    if (format == TableFormat::Csv) return text.size();
    std::size_t bytes = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            ++bytes;
        else if ((byte & 0xC0) != 0x80)  // the first byte of a character
            bytes += 2;
    }
    return bytes;
}

// The characters of the first column over all rows. Each row has one integer digit, the point
// and the decimals, one digit more for each power of ten its printed value reaches, and a sign
// when it prints below zero; the rows beyond each such bound are counted from where the running
// value crosses it.
double firstColumnBytes(const TableRequest& request, int decimals) {
    const double rows = double(expectedRows(request.start, request.end, request.step));
    if (rows == 0) return 0;
    const double step = request.step;
    const auto below = [&](double value) {  // the rows whose value lies below `value`
        return std::clamp(std::ceil((value - request.start) / step), 0.0, rows);
    };
    const double half = 0.5 * std::pow(10.0, -decimals);  // rounds up to the last decimal
    double bytes = rows * double(decimals + 2) + below(-half);
    const double largest = std::max(std::fabs(request.start), std::fabs(request.end));
    for (double power = 10; power - half <= largest; power *= 10)
        bytes += rows - below(power - half) + below(half - power);
    return bytes;
}

// The bytes of the result column over all rows. The tables' functions are monotonic, so
// between two rows whose results have the same width and sign every result has that width too;
// elsewhere the rows are halved. That converts a few rows for each power of ten the results
// cross. (Type B's dip below 0 mV near 20 °C hides there: a sign at most, which the file's
// margin holds.)
double resultColumnBytes(const TableRequest& request, const RowConversion& convert,
                         TableFormat format) {
    const std::size_t rows = expectedRows(request.start, request.end, request.step);
    if (rows == 0) return 0;
    struct Result {
        std::size_t bytes;
        bool negative;
        bool operator==(const Result&) const = default;
    };
    const auto at = [&](std::size_t row) {
        const std::string text =
            convert(rowValueRead(request.start + double(row) * double(request.step)));
        return Result{encodedBytes(text, format), !text.empty() && text.front() == '-'};
    };
    // Rows first…last (first < last) with the results at both ends.
    const auto sum = [&](const auto& self, std::size_t first, std::size_t last, Result atFirst,
                         Result atLast) -> double {
        if (atFirst == atLast) return double(last - first + 1) * double(atFirst.bytes);
        if (last == first + 1) return double(atFirst.bytes + atLast.bytes);
        const std::size_t middle = first + (last - first) / 2;
        const Result atMiddle = at(middle);
        return self(self, first, middle, atFirst, atMiddle) +
               self(self, middle, last, atMiddle, atLast) - double(atMiddle.bytes);
    };
    const Result first = at(0);
    if (rows == 1) return double(first.bytes);
    return sum(sum, 0, rows - 1, first, at(rows - 1));
}

}  // namespace

std::string tableFileName(const TableRequest& request, std::string_view note, TableFormat format) {
    const std::string_view extension = format == TableFormat::Csv ? ".csv" : ".txt";
    return request.namePrefix + std::string(kindInfo(request.kind).suffix) + std::string(note) +
           std::string(extension);
}

std::size_t expectedRows(double start, double end, float step) {
    const double rows = std::floor((end - start) / double(step)) + 1;
    constexpr double kMost = 1e18;  // beyond any table a run could finish
    return std::isfinite(rows) && rows > 0 ? static_cast<std::size_t>(std::min(rows, kMost)) : 0;
}

std::uint64_t tableBytes(const TableRequest& request, const TableLayout& layout,
                         double resultBytes) {
    const KindInfo& kind = kindInfo(request.kind);
    double bytes = 0;
    for (const std::string& header : headerRecords(kind, layout))
        bytes += double(encodedBytes(header, layout.format));
    // Around the columns: CR LF and a space before, a tab and a space between; or a comma
    // between and LF after.
    const double framing = layout.format == TableFormat::Csv ? 2 : double(kFraming.size()) + 3;
    const double rows = double(expectedRows(request.start, request.end, request.step));
    bytes += rows * framing + resultBytes + firstColumnBytes(request, kind.firstColumnDecimals);
    constexpr double kMost = 1e19;  // within uint64_t, beyond any disk
    return static_cast<std::uint64_t>(std::min(bytes, kMost));
}

TableOutcome writeTable(const TableRequest& request, TableFile& file, const RowConversion& convert,
                        const TableLayout& layout, RowProgress* progress) {
    const KindInfo& kind = kindInfo(request.kind);
    const auto estimate = [&] {
        return tableBytes(request, layout, resultColumnBytes(request, convert, layout.format));
    };
    if (!file.begin(estimate))
        return {TableOutcome::Status::Refused, 0, file.lastError(), file.earlierTable()};
    std::size_t rows = 0;
    const auto endedEarly = [&file, &rows](TableOutcome::Status status) {
        file.discard();
        return TableOutcome{status, rows,
                            status == TableOutcome::Status::Failed ? file.lastError() : "",
                            file.earlierTable()};
    };
    for (const std::string& header : headerRecords(kind, layout))
        if (!file.write(header)) return endedEarly(TableOutcome::Status::Failed);

    const bool csv = layout.format == TableFormat::Csv;
    const std::size_t expected = expectedRows(request.start, request.end, request.step);
    const double step = request.step;  // the float, widened exactly
    std::string row;
    for (double value = request.start; value <= request.end; value += step) {
        const RowValue read = rowValue(value, kind.firstColumnDecimals);
        const std::string result = convert(read.read);
        row.assign(csv ? "" : kFraming);
        if (!csv) row += ' ';
        row += read.column;
        row += csv ? "," : "\t ";
        row += result;
        if (csv) row += '\n';
        if (!file.write(row)) return endedEarly(TableOutcome::Status::Failed);
        ++rows;
        if (progress != nullptr && !progress->keepGoing(rows, expected))
            return endedEarly(TableOutcome::Status::Cancelled);
    }
    if (!file.finish()) return endedEarly(TableOutcome::Status::Failed);
    return {TableOutcome::Status::Completed, rows, {}, file.earlierTable()};
}

}  // namespace kelvora::table
