// SPDX-License-Identifier: MIT
#include "engineer/diagnosis/diagnosis_tab.h"

#include "engineer/loop_check/table_columns.h"
#include "engineer/shared/sheet_table.h"
#include "engineer/shared/tab_builders.h"
#include "engineer/shared/text_table_model.h"
#include "ui/qt/palette.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::engineer {
namespace {

// The tab's layout in twips, from the page's top-left corner: the reading and what is known
// beside it, the process's range, the rows, the status line. A thermocouple's inputs and a
// resistance thermometer's share their place, as only one set shows.
// clang-format off
struct Input {
    // Its x plus its width is where the field begins, as in 120 + 900 = 1020 for 读数, so the text
    // and its field meet without a gap.
    ui::LabelSpec caption;
    ui::FieldSpec field;
    // Not always a unit: the lower end of 工艺温度 has the ～ here that leads on to the upper end.
    ui::LabelSpec unit;
};
// `accessible` is given apart from the caption because the one caption 工艺温度 stands for two fields,
// which are told apart by 下限 and 上限.
constexpr ui::FieldSpec field(const char* name, ui::TwipsBox box, Phrase accessible) {
    return {name, box, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignRight, accessible};
}
// Without `text` the label starts empty and is written while the tab runs, as the units that
// follow the window's settings must be.
constexpr ui::LabelSpec unit(const char* name, ui::TwipsBox box, Phrase text = {}) {
    return {name, box, text, ui::kCaptionFont, ui::kCaptionText};
}

// A caption starts 30 twips below its field and is 60 less high, so both have their middle at 330:
// 150 + 360 / 2 and 120 + 420 / 2.
constexpr Input kReading{tabCaption("ReadingCaption", {120, 150, 900, 360}, KELVORA_TR("DiagnosisTab", "读数")),
                         field("Reading", {1020, 120, 1500, 420}, KELVORA_TR("DiagnosisTab", "读数")),
                         unit("ReadingUnit", {2580, 150, 500, 360})};
constexpr Input kTerminal{tabCaption("DiagnosisTerminalCaption", {3240, 150, 1080, 360}, KELVORA_TR("DiagnosisTab", "端子温度")),
                          field("DiagnosisTerminal", {4320, 120, 1200, 420}, KELVORA_TR("DiagnosisTab", "端子温度")),
                          unit("DiagnosisTerminalUnit", {5580, 150, 500, 360})};
constexpr Input kCable{tabCaption("CableCaption", {6180, 150, 1380, 360}, KELVORA_TR("DiagnosisTab", "接线盒温度")),
                       field("Cable", {7560, 120, 1200, 420}, KELVORA_TR("DiagnosisTab", "接线盒温度")),
                       unit("CableUnit", {8820, 150, 500, 360})};
// Begins at 3240 like kTerminal and runs across the place of kTerminal and kCable, so moving one
// of the three means checking the others.
constexpr Input kLeads{tabCaption("LeadsCaption", {3240, 150, 1560, 360}, KELVORA_TR("DiagnosisTab", "每根导线电阻")),
                       field("Leads", {4800, 120, 1200, 420}, KELVORA_TR("DiagnosisTab", "每根导线电阻")),
                       unit("LeadsUnit", {6060, 150, 500, 360}, ui::untranslated("Ω"))};
constexpr Input kExpectLow{tabCaption("ExpectCaption", {120, 690, 900, 360}, KELVORA_TR("DiagnosisTab", "工艺温度")),
                           field("ExpectLow", {1020, 660, 1200, 420}, KELVORA_TR("DiagnosisTab", "工艺温度下限")),
                           unit("ExpectDash", {2250, 690, 300, 360}, KELVORA_TR("DiagnosisTab", "～"))};
// A bare field, not an Input: it has no caption of its own, and kExpectUnit after it serves both
// ends of the range.
constexpr ui::FieldSpec kExpectHigh = field("ExpectHigh", {2580, 660, 1200, 420}, KELVORA_TR("DiagnosisTab", "工艺温度上限"));
constexpr ui::LabelSpec kExpectUnit = unit("ExpectUnit", {3840, 690, 500, 360});
// Ends at 4440 + 5445 = 9885, the right edge of the table and the status line (120 + 9765).
constexpr ui::LabelSpec kHint{"ExpectHint", {4440, 690, 5445, 360}, KELVORA_TR("DiagnosisTab", "落在其中的解释标为可能"), ui::kCaptionFont, ui::kCaptionText};

constexpr Phrase kTableName = KELVORA_TR("DiagnosisTab", "接线诊断");
// Ends at 1260 + 4920 = 6180, which leaves 120 twips above the status line at 6300.
constexpr ui::TwipsBox kTable{120, 1260, 9765, 4920};
constexpr ui::LabelSpec kStatus{"DiagnosisStatus", {120, 6300, 9765, 600}, {}, ui::kCaptionFont, ui::kStatusText};
// clang-format on

struct Made {
    ui::QtTextField* field;
    // Kept so that the caption can be hidden together with its field.
    QLabel* caption;
    ui::QtLabel* unit;
};

// The buddy ties the caption to its field, so a shortcut key in the caption would move the focus
// there.
Made createInput(QWidget* page, const Input& input) {
    ui::QtTextField* text = ui::createContractField(page, input.field);
    QLabel* caption = ui::createLabel(page, input.caption);
    caption->setBuddy(text->widget());
    return {text, caption, ui::createContractLabel(page, input.unit)};
}

}  // namespace

DiagnosisTab::DiagnosisTab(QSize size, SharedSettings settings) : TabPage(size, "DiagnosisPage") {
    const Made reading = createInput(this, kReading);
    const Made terminal = createInput(this, kTerminal);
    const Made cable = createInput(this, kCable);
    const Made leads = createInput(this, kLeads);
    const Made expectLow = createInput(this, kExpectLow);
    ui::QtTextField* expectHigh = ui::createContractField(this, kExpectHigh);
    ui::QtLabel* expectUnit = ui::createContractLabel(this, kExpectUnit);
    ui::createLabel(this, kHint);
    m_table = new SheetTable(this, "DiagnosisTable", kTableName, kTable);
    // More rows than it holds, for most sensors: a scroll bar that is always there leaves the
    // columns the width they were fitted to.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::QtLabel* status = createStatusLine(this, kStatus);

    // Field, caption and unit of both inputs go into one list, six widgets, because showInputsFor
    // has to switch them together.
    for (const Made* input : {&terminal, &cable})
        m_junctionInputs.insert(m_junctionInputs.end(),
                                {input->field->widget(), input->caption, input->unit->widget()});
    m_leadInputs = {leads.field->widget(), leads.caption, leads.unit->widget()};

    // The inputs in reading order, whichever show, then the rows.
    chainTabOrder({reading.field->widget(), terminal.field->widget(), cable.field->widget(),
                   leads.field->widget(), expectLow.field->widget(), expectHigh->widget(),
                   m_table});

    // Made last: it holds references to the controls and calls back through this view, so the
    // table and both widget lists have to be ready before its constructor runs.
    m_controller = std::make_unique<DiagnosisController>(
        DiagnosisControls{*reading.field, *terminal.field, *cable.field, *leads.field,
                          *expectLow.field, *expectHigh, *reading.unit, *terminal.unit, *cable.unit,
                          *expectUnit, *status},
        *this, std::move(settings));
}

// Members are destroyed before the base classes, so the controller and its subscriptions end while
// the page's child widgets still exist.
DiagnosisTab::~DiagnosisTab() = default;

void DiagnosisTab::settingsChanged(SharedSettings settings) {
    m_controller->settingsChanged(std::move(settings));
}

void DiagnosisTab::showRows(const TextTable& rows) {
    m_table->textModel()->setTable(rows, rows.rowCount());
    // On a hidden page the fitting is left to showEvent, which does it when the page comes into
    // view.
    if (isVisible()) fitColumns(m_table);
}

// Both lists are set on each call: the two sets overlap on the page, so one left visible would be
// drawn over the other.
void DiagnosisTab::showInputsFor(bool junction) {
    for (QWidget* widget : m_junctionInputs) widget->setVisible(junction);
    for (QWidget* widget : m_leadInputs) widget->setVisible(!junction);
}

void DiagnosisTab::showEvent(QShowEvent* event) {
    // The base class handles the event first; the fitting then covers rows that came in while the
    // page was hidden.
    TabPage::showEvent(event);
    fitColumns(m_table);
}

}  // namespace kelvora::engineer
