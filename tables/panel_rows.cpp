// SPDX-License-Identifier: MIT
// The rows through the converter's panel, apart from the writer, so that a table written
// without the panels takes none of them in.
#include <string>

#include "tables/table_writer.h"

namespace kelvora::table {
namespace {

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

// Each row's text into the route's input field, its result read back from the other. The text
// of the read value is the row value's: a double keeps its 15 digits.
RowConversion rowsThrough(const Route& route) {
    return [route](double read) {
        RowText text;
        route.input.setText(rowValueText(read, text));
        return route.result.text();
    };
}

}  // namespace

RowConversion panelRows(ConverterModel& model, TableKind kind) {
    return rowsThrough(markInput(model, kind));
}

TableOutcome writeTable(ConverterModel& model, const TableRequest& request, TableFile& file,
                        RowProgress* progress) {
    const Route route = markInput(model, request.kind);
    const std::string input = route.input.text(), result = route.result.text();
    const TableOutcome outcome =
        writeTable(request, file, rowsThrough(route), TableLayout{}, progress);
    // The table's size is estimated through the fields before the file may refuse it: a
    // refused table leaves them showing what they showed. The result is written back after
    // the input, which is the one the panel converts from now.
    if (outcome.status == TableOutcome::Status::Refused) {
        route.input.setText(input);
        route.result.setText(result);
    }
    return outcome;
}

}  // namespace kelvora::table
