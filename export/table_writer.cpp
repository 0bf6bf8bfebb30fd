#include "export/table_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

TableOutcome writeTable(ConverterModel& model, const TableRequest& request, TableFile& file,
                        RowProgress* progress) {
    const KindInfo& kind = kindInfo(request.kind);
    const Route route = markInput(model, request.kind);
    if (!file.begin(expectedBytes(request)))
        return {TableOutcome::Status::Refused, 0, file.lastError()};
    const auto failed = [&file] {
        constexpr std::size_t kHeaders = 2;
        const std::size_t kept = file.recordsKept();
        return TableOutcome{TableOutcome::Status::Failed, kept > kHeaders ? kept - kHeaders : 0,
                            file.lastError()};
    };
    if (!file.write(framed(kind.header1)) || !file.write(framed(kind.header2))) return failed();

    const std::size_t expected = expectedRows(request.start, request.end, request.step);
    const double step = request.step;  // the float, widened exactly
    std::size_t rows = 0;
    std::string row;
    for (double value = request.start; value <= request.end; value += step) {
        route.input.setText(rowValueText(value));
        row.assign(kFraming);
        row += ' ';
        row += formatFixed(value, kind.firstColumnDecimals);
        row += "\t ";
        row += route.result.text();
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
