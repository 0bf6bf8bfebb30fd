// SPDX-License-Identifier: MIT
#include "engineer/conversion/table_dialog_controller.h"

#include <utility>

#include "common/phrase.h"
#include "engineer/conversion/table_texts.h"

namespace kelvora::engineer {
namespace {

// The formats in the order of the list.
constexpr std::array kFormats{std::pair{table::TableFormat::Gbk, kTableGbk},
                              std::pair{table::TableFormat::Csv, kTableCsv}};

}  // namespace

// m_kinds is read from m_settings and not from the parameter, which has been moved from by then.
// This relies on m_settings being declared before m_kinds, and on the settings holding a sensor.
TableDialogController::TableDialogController(TableDialogControls controls, SharedSettings settings)
    : m_controls(controls),
      m_settings(std::move(settings)),
      m_kinds(table::kindsOf(m_settings.sensor->sensor())) {
    for (table::TableKind kind : m_kinds) m_controls.kind.addItem(table::kindInfo(kind).name);
    m_controls.kind.setCurrentIndex(0);
    for (const auto& [format, caption] : kFormats) m_controls.format.addItem(translated(caption));
    m_controls.format.setCurrentIndex(0);
    // The handler is attached after the lists are filled, so kindChosen is called once by hand to
    // caption the units of the first kind.
    m_handlers += m_controls.kind.onClick([this] { kindChosen(); });
    kindChosen();
}

std::optional<PlannedTable> TableDialogController::plan() {
    // With nothing chosen the index is negative, and the first format, GBK text, is taken.
    const int format = m_controls.format.currentIndex();
    const TableChoice choice{
        kind(),
        {m_controls.start.text(), m_controls.end.text(), m_controls.step.text()},
        kFormats[format < 0 ? 0 : format].first};
    auto planned = planTable(m_settings, choice);
    if (auto* table = std::get_if<PlannedTable>(&planned)) {
        // Clears the reason an earlier attempt left behind.
        m_controls.status.setCaption("");
        return std::move(*table);
    }
    m_controls.status.setCaption(std::get<std::string>(planned));
    return std::nullopt;
}

// The range is in the unit of the table's first column: the window's temperature unit, or the
// sensor's signal.
void TableDialogController::kindChosen() {
    const bool byTemperature = table::kindInfo(kind()).byTemperature;
    const std::string_view unit =
        byTemperature ? unitInfo(m_settings.unit).symbol : m_settings.sensor->sensor().signalUnit();
    for (ui::Label* label : m_controls.units) label->setCaption(unit);
}

table::TableKind TableDialogController::kind() const {
    const int index = m_controls.kind.currentIndex();
    // Every index but 1 gives the first kind, so the -1 of an empty choice cannot reach outside
    // the array of two.
    return m_kinds[index == 1 ? 1 : 0];
}

}  // namespace kelvora::engineer
