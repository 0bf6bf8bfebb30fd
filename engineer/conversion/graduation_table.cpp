// SPDX-License-Identifier: MIT
#include "engineer/conversion/graduation_table.h"

#include "common/fill_text.h"
#include "engineer/conversion/table_texts.h"
#include "engineer/readouts.h"
#include "tables/window_table.h"

namespace kelvora::engineer {
namespace {

// An end of the range that the library refused, in the words of the field it stands for.
std::string endRefusal(const ChosenSensor& sensor, const table::KindInfo& kind,
                       const OutOfRange& refused, std::string_view junction) {
    // The refused number is turned into text once, so that both refusals quote the same digits.
    const std::string value = table::rowValueText(refused.value());
    // In a table by temperature the range's ends are temperatures, otherwise they are signals in
    // mV or Ω. Only the wording for a signal takes the junction's text.
    if (kind.byTemperature)
        return temperatureRefusal(translated(kTableRangeEnd), value, refused, sensor.name());
    return signalRefusal(sensor, value, refused, junction);
}

}  // namespace

namespace {

// The export window's table of a type it lists, with its checks: its rows are the panels'.
std::variant<PlannedTable, std::string> exportWindowTable(const ChosenSensor& chosen,
                                                          const table::TableOptions& stated,
                                                          const TableChoice& choice) {
    const table::KindInfo& kind = table::kindInfo(choice.kind);
    // This check goes by the type's name and takes the range as typed. It gives either a notice,
    // whose message goes to the status line unchanged, or the accepted request.
    const table::CheckResult checked =
        table::checkExportWindowTable(chosen.name(), choice.kind, choice.range);
    if (const auto* refused = std::get_if<table::Notice>(&checked)) return refused->message;
    const table::TableRequest& accepted = std::get<table::TableRequest>(checked);
    // The name gets no suffix and the options are the stated ones, since nothing was added to the
    // type. The final true sends writeTable to the export window's writer instead of to
    // libraryRow.
    return PlannedTable{accepted,
                        table::libraryLayout(stated, kind, choice.format),
                        table::tableFileName(accepted, {}, choice.format),
                        chosen.sensor(),
                        stated.library,
                        true};
}

}  // namespace

// Each way to fail returns its own text, and the first one met wins: the settings, then the range,
// then an end the library refuses. Nothing is written here; the plan carries copies of the sensor
// and options, so writeTable needs neither the settings nor the choice.
std::variant<PlannedTable, std::string> planTable(const SharedSettings& settings,
                                                  const TableChoice& choice) {
    if (!settings.sensor) return settings.problem;
    const ChosenSensor& chosen = *settings.sensor;
    const table::KindInfo& kind = table::kindInfo(choice.kind);
    const Options options = chosen.options(settings.inverse);
    const table::TableOptions stated = table::tableOptions(chosen.sensor(), options);
    // This has to be asked before a library request is made: a table the export window lists takes
    // that window's checks, name and rows, and none of the steps below.
    if (table::isExportWindowTable(chosen.sensor(), stated))
        return exportWindowTable(chosen, stated, choice);
    // The request holds one of several outcomes. Each refusal is tested and returned below, so the
    // last std::get can only meet a TableRequest; an alternative added without a test of its own
    // would make it throw.
    const table::LibraryRequest request =
        table::libraryRequest(chosen.sensor(), stated, kind, choice.range);
    if (const auto* refused = std::get_if<table::Notice>(&request)) return refused->message;
    if (const auto* falling = std::get_if<table::FallingRange>(&request))
        return table::refusalText(*falling);
    if (const auto* lost = std::get_if<table::LostStep>(&request)) return table::refusalText(*lost);
    // This refusal comes as a bare value, so endRefusal adds the sensor's name and the words for
    // the end of a range.
    if (const auto* refused = std::get_if<OutOfRange>(&request))
        return endRefusal(chosen, kind, *refused, settings.junction);
    const table::TableRequest& accepted = std::get<table::TableRequest>(request);
    // Here the name takes a suffix made from the stated options, so that it differs from the plain
    // table's, and the rows are converted with the options the settings gave.
    return PlannedTable{
        accepted,
        table::libraryLayout(stated, kind, choice.format),
        table::tableFileName(accepted, table::nameSuffix(stated, kind), choice.format),
        chosen.sensor(),
        options,
        false};
}

WrittenTable writeTable(const PlannedTable& table, table::TableFile& file,
                        std::string_view shownPath, table::RowProgress* progress) {
    const table::KindInfo& kind = table::kindInfo(table.request.kind);
    // The range's ends were taken, so every row between them is; were one refused all the same,
    // its row would say nothing rather than end the program.
    const table::RowConversion rows = [&](double read) {
        try {
            return table::libraryRow(table.sensor, table.options, kind, read);
        } catch (const OutOfRange&) {
            return std::string();
        }
    };
    // Both writers report the same kind of outcome, so the wording below need not know which one
    // ran. The row conversion is used by the second alone.
    const table::TableOutcome outcome =
        table.exportWindow ? table::writeExportWindowTable(table.sensor.name(), table.request, file,
                                                           table.layout, progress)
                           : table::writeTable(table.request, file, rows, table.layout, progress);
    // All three values are offered to each phrase, which uses the blanks it has: kTableWritten
    // takes the path and the rows, kTableRefused the path and the reason.
    const auto said = [&](Phrase phrase) {
        return fillText(translated(phrase), {{"path", shownPath},
                                             {"reason", outcome.error},
                                             {"rows", std::to_string(outcome.rows)}});
    };
    using Status = table::TableOutcome::Status;
    // Only Refused sets the flag that keeps the dialog open for another file name. Cancelled and
    // Failed count as finished, and their words depend on whether an earlier table was there to be
    // kept.
    switch (outcome.status) {
        case Status::Completed:
            return {said(kTableWritten), false};
        case Status::Refused:
            return {said(kTableRefused), true};
        case Status::Cancelled:
            return {said(outcome.earlierTable ? kTableCancelledKept : kTableCancelledNone), false};
        case Status::Failed:
            break;
    }
    return {said(outcome.earlierTable ? kTableFailedKept : kTableFailedNone), false};
}

}  // namespace kelvora::engineer
