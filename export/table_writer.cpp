#include "export/table_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "common/fixed_format.h"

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
        const std::string temperature = "t/" + std::string(layout.csvTemperatureUnit);
        const std::string signal(kind.signal);
        return {kind.byTemperature ? temperature + "," + signal + "\n"
                                   : signal + "," + temperature + "\n"};
    }
    const std::string reference =
        "参考温度" + layout.referenceTemperature + std::string(layout.temperatureUnit);
    std::string title = replaced(kind.header1, "参考温度0℃", reference);
    title += layout.titleNote;
    return {framed(title), framed(replaced(kind.header2, "℃", layout.temperatureUnit))};
}

// The panel a kind drives: which click marks the input, which field takes the row value and
// which one holds the result.
struct Route {
    ui::TextField& input;
    ui::TextField& result;
};

Route markInput(ConverterModel& model, TableKind kind) {
    const MainControls& c = model.controls();
    switch (kind) {
        case TableKind::ResistanceByTemperature:
            model.rtd().Text1_Click();
            return {c.Text1, c.Text2};
        case TableKind::TemperatureByResistance:
            model.rtd().Text2_Click();
            return {c.Text2, c.Text1};
        case TableKind::EmfByTemperature:
            model.thermocouple().Text3_Click();
            return {c.Text3, c.Text4};
        case TableKind::TemperatureByEmf:
            model.thermocouple().Text4_Click();
            return {c.Text4, c.Text3};
    }
    return {c.Text1, c.Text2};
}

}  // namespace

std::string tableFileName(const TableRequest& request) {
    return request.namePrefix + std::string(kindInfo(request.kind).suffix);
}

std::string rowValueText(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

std::size_t expectedRows(double start, double end, float step) {
    const double rows = std::floor((end - start) / double(step)) + 1;
    constexpr double kMost = 1e18;  // beyond any table a run could finish
    return std::isfinite(rows) && rows > 0 ? static_cast<std::size_t>(std::min(rows, kMost)) : 0;
}

std::uint64_t expectedBytes(const TableRequest& request) {
    const KindInfo& kind = kindInfo(request.kind);
    const double headers = double(kind.header1.size() + kind.header2.size()) + 2 * kFraming.size();
    // CR LF, a space, the first column, a tab and a space, then the result: "3904.809" at most.
    constexpr double kResultWidth = 10;
    const double firstColumn =
        double(std::max(formatFixed(request.start, kind.firstColumnDecimals).size(),
                        formatFixed(request.end, kind.firstColumnDecimals).size()));
    const double row = double(kFraming.size()) + 3 + firstColumn + kResultWidth;
    const double bytes =
        headers + row * double(expectedRows(request.start, request.end, request.step));
    constexpr double kMost = 1e19;  // within uint64_t, beyond any disk
    return static_cast<std::uint64_t>(std::min(bytes, kMost));
}

RowConversion panelRows(ConverterModel& model, TableKind kind) {
    const Route route = markInput(model, kind);
    return [route](double value) {
        route.input.setText(rowValueText(value));
        return route.result.text();
    };
}

TableOutcome writeTable(ConverterModel& model, const TableRequest& request, TableFile& file,
                        RowProgress* progress) {
    return writeTable(request, file, panelRows(model, request.kind), TableLayout{}, progress);
}

TableOutcome writeTable(const TableRequest& request, TableFile& file, const RowConversion& convert,
                        const TableLayout& layout, RowProgress* progress) {
    const KindInfo& kind = kindInfo(request.kind);
    if (!file.begin(expectedBytes(request)))
        return {TableOutcome::Status::Refused, 0, file.lastError()};
    const std::vector<std::string> headers = headerRecords(kind, layout);
    const auto failed = [&file, &headers] {
        const std::size_t kept = file.recordsKept();
        return TableOutcome{TableOutcome::Status::Failed,
                            kept > headers.size() ? kept - headers.size() : 0, file.lastError()};
    };
    for (const std::string& header : headers)
        if (!file.write(header)) return failed();

    const bool csv = layout.format == TableFormat::Csv;
    const std::size_t expected = expectedRows(request.start, request.end, request.step);
    const double step = request.step;  // the float, widened exactly
    std::size_t rows = 0;
    std::string row;
    for (double value = request.start; value <= request.end; value += step) {
        const std::string result = convert(value);
        row.assign(csv ? "" : kFraming);
        if (!csv) row += ' ';
        row += formatFixed(value, kind.firstColumnDecimals);
        row += csv ? "," : "\t ";
        row += result;
        if (csv) row += '\n';
        if (!file.write(row)) return failed();
        ++rows;
        if (progress != nullptr && !progress->keepGoing(rows, expected)) {
            if (!file.flush()) return failed();
            return {TableOutcome::Status::Cancelled, rows, {}};
        }
    }
    if (!file.flush()) return failed();
    return {TableOutcome::Status::Completed, rows, {}};
}

}  // namespace kelvora::table
