// SPDX-License-Identifier: MIT
#include "tables/window_table.h"

#include "model/headless_converter.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::table {
namespace {

// A converter with `type` chosen, as the main window would have it for the export.
struct ChosenType {
    // A name that findThermocoupleIndex finds, index 0 included, goes to the thermocouple list. A
    // negative index sends it to the resistance thermometers, where the index from findRtdType is
    // clicked as it comes, so `type` must be in one of the two catalogues.
    explicit ChosenType(std::string_view type) {
        if (const int index = thermocouple::findThermocoupleIndex(type); index >= 0)
            converter.controls.Combo1.choose(index);
        else
            converter.controls.Option1.click(rtd::findRtdType(type));
    }
    HeadlessConverter converter;
};

}  // namespace

bool isExportWindowTable(const Sensor& sensor, const TableOptions& options) {
    const bool listed = thermocouple::findThermocoupleIndex(sensor.name()) >= 0 ||
                        rtd::findRtdType(sensor.name()) >= 0;
    const Options& library = options.library;
    // One departure is enough for false: a calibrated sensor, a junction or leads set, or another
    // unit or inverse.
    return listed && !options.calibrated() && !library.junction && library.unit == Unit::Celsius &&
           library.inverse == Inverse::Standard && !library.leads;
}

CheckResult checkExportWindowTable(std::string_view type, TableKind kind, const RangeTexts& texts) {
    ChosenType chosen(type);
    return checkExport(chosen.converter.model, kind, texts);
}

TableOutcome writeExportWindowTable(std::string_view type, const TableRequest& request,
                                    TableFile& file, const TableLayout& layout,
                                    RowProgress* progress) {
    // `chosen` has to live until writeTable returns, because the conversion from panelRows works
    // on its model for each row.
    ChosenType chosen(type);
    return writeTable(request, file, panelRows(chosen.converter.model, request.kind), layout,
                      progress);
}

}  // namespace kelvora::table
