// SPDX-License-Identifier: MIT
#include "engineer/conversion/conversion_tab.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <utility>

#include "common/phrase.h"
#include "engineer/conversion/curve_chart.h"
#include "engineer/conversion/table_dialog.h"
#include "engineer/conversion/table_texts.h"
#include "engineer/engineer_texts.h"
#include "engineer/readouts.h"
#include "engineer/shared/tab_builders.h"
#include "ui/qt/caption_frame.h"
#include "ui/qt/palette.h"
#include "ui/qt/qt_check_box.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_message_box.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::engineer {
namespace {

// The tab's layout in twips, from the top-left corner of its page or of the enclosing frame:
// the type, the two live fields and the type's settings on the left, the curve, the
// sensitivity and the tolerance on the right, the status line across the bottom. The look is
// the main window's.
// clang-format off
constexpr ui::FrameSpec kTypeFrame{"TypeFrame", {120, 60, 4500, 1380}, KELVORA_TR("engineer", "分度与单位"), ui::kFrameFont, ui::kFrameCaption};
// The left column is stacked with 60 twips between frames: 60 + 1380 + 60 = 1500 here, and 1500 +
// 1680 + 60 = 3240 for the settings below.
constexpr ui::FrameSpec kFieldFrame{"FieldFrame", {120, 1500, 4500, 1680}, {}, ui::kFrameFont};
// Shares its top-left corner with the calibration frame, so the two must not be visible together;
// showSettings sees to that.
constexpr ui::FrameSpec kJunctionFrame{"JunctionFrame", {120, 3240, 4500, 960}, KELVORA_TR("engineer", "参考端"), ui::kFrameFont, ui::kFrameCaption};
constexpr ui::FrameSpec kCalibrationFrame{"CalibrationFrame", {120, 3240, 4500, 3000}, KELVORA_TR("engineer", "校准系数"), ui::kFrameFont, ui::kFrameCaption};
// This is the full height, used while the leads are hidden; showLeads swaps the box for
// kCurveAboveLeads.
constexpr ui::FrameSpec kCurveFrame{"CurveFrame", {4740, 60, 5145, 4140}, KELVORA_TR("engineer", "曲线"), ui::kFrameFont, ui::kFrameCaption};
// The curve makes room for the leads of a type read through them.
constexpr ui::TwipsBox kCurveAboveLeads{4740, 60, 5145, 2820};
// Starts 60 twips below the shortened curve (60 + 2820 + 60 = 2940) and ends at 4200, where the
// full curve ends too, so the result frame at 4260 stays put in both layouts.
constexpr ui::FrameSpec kLeadsFrame{"LeadsFrame", {4740, 2940, 5145, 1260}, kLeadsFrameCaption, ui::kFrameFont, ui::kFrameCaption};
constexpr ui::FrameSpec kResultFrame{"ResultFrame", {4740, 4260, 5145, 2010}, KELVORA_TR("engineer", "灵敏度与允差"), ui::kFrameFont, ui::kFrameCaption};

// A control with its caption left of it, and a unit right of it where it has one.
struct Row {
    ui::LabelSpec caption;
    ui::TwipsBox control;
    // Left as {} in a row without a unit, for which no unit label is created.
    ui::TwipsBox unit;
};
// What the controller works out, in the values' blue.
constexpr ui::LabelSpec value(const char* name, ui::TwipsBox box) {
    // The text starts empty and is written at run time.
    return {name, box, {}, ui::kCaptionFont, ui::kValueText};
}

constexpr Row kTypeRow{tabCaption("TypeCaption", {180, 345, 1080, 420}, kTypeCaption), {1260, 315, 1800, 450}, {}};
constexpr Row kUnitRow{tabCaption("UnitCaption", {180, 855, 1080, 420}, kUnitCaption), {1260, 825, 960, 450}, {}};
constexpr ui::OptionSpec kExact{"Exact", {2550, 840, 1800, 420}, kExactCaption, ui::kChoiceFont, ui::kGreenText};
constexpr ui::ButtonSpec kTable = tabButton("Table", {3180, 315, 1200, 450}, kTableButton);

constexpr ui::LabelSpec kTemperatureCaptionSpec{"TemperatureCaption", {120, 210, 840, 495}, kTemperatureCaption, ui::kFieldCaptionFont, ui::kCaptionText};
constexpr ui::FieldSpec kTemperature{"Temperature", {960, 210, 2550, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {192, 64, 0}, Qt::AlignRight};
constexpr ui::LabelSpec kTemperatureUnit{"TemperatureUnit", {3570, 210, 810, 495}, {}, ui::kFieldCaptionFont, ui::kCaptionText};
// Without text here because the name depends on the type; the constructor reserves width for both
// names.
constexpr ui::LabelSpec kSignalCaptionSpec{"SignalCaption", {120, 930, 840, 495}, {}, ui::kFieldCaptionFont, ui::kCaptionText};
constexpr ui::FieldSpec kSignal{"Signal", {960, 930, 2550, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {0, 0, 255}, Qt::AlignRight};
constexpr ui::LabelSpec kSignalUnit{"SignalUnit", {3570, 930, 810, 495}, {}, ui::kFieldCaptionFont, ui::kCaptionText};

constexpr Row kJunctionRow{tabCaption("JunctionCaption", {180, 375, 1440, 420}, kJunctionCaption), {1620, 360, 1800, 420}, {3480, 360, 750, 420}};

// As many rows as a type takes coefficients, captioned by the controller from the type's names
// (R0, A, B, C; R0, A, B, D, F; …); the fields are named by their place.
constexpr Row kCoefficientRows[] = {
    {tabCaption("Coefficient1Caption", {180, 300, 600, 330}, {}), {780, 300, 2250, 330}, {3090, 300, 720, 330}},
    {tabCaption("Coefficient2Caption", {180, 660, 600, 330}, {}), {780, 660, 2250, 330}, {3090, 660, 720, 330}},
    {tabCaption("Coefficient3Caption", {180, 1020, 600, 330}, {}), {780, 1020, 2250, 330}, {3090, 1020, 720, 330}},
    {tabCaption("Coefficient4Caption", {180, 1380, 600, 330}, {}), {780, 1380, 2250, 330}, {3090, 1380, 720, 330}},
    {tabCaption("Coefficient5Caption", {180, 1740, 600, 330}, {}), {780, 1740, 2250, 330}, {3090, 1740, 720, 330}},
};
// Runs parallel to kCoefficientRows: the constructor indexes both with one counter up to
// kMostCoefficients, so a higher maximum needs a new entry in each.
constexpr const char* kCoefficientFields[] = {"Coefficient1", "Coefficient2", "Coefficient3", "Coefficient4", "Coefficient5"};
// Sits below the fifth coefficient row (1740 + 330 = 2070), so its place does not depend on how
// many rows are visible.
constexpr Row kAlphaDeltaBetaRow{tabCaption("AlphaDeltaBetaCaption", {180, 2100, 900, 330}, ui::untranslated(kAlphaDeltaBetaCaption.data())), {1080, 2100, 3240, 330}, {}};
constexpr ui::ButtonSpec kRestore = tabButton("Restore", {2640, 2490, 1680, 420}, kRestoreCaption);

// Leaves 90 twips to the frame's sides and bottom: 5145 - 90 - 4965 = 90 and 4140 - 270 - 3780 =
// 90. kChartAboveLeads keeps the same margin in the lower frame: 2820 - 270 - 2460 = 90.
constexpr ui::TwipsBox kChart{90, 270, 4965, 3780};
constexpr ui::TwipsBox kChartAboveLeads{90, 270, 4965, 2460};

constexpr Row kWiringRow{tabCaption("WiringCaption", {180, 345, 720, 420}, kWiringCaption), {900, 315, 1380, 450}, {}};
constexpr Row kLeadRow{tabCaption("LeadCaption", {2460, 345, 1080, 420}, kLeadCaption), {3540, 330, 900, 420}, {4470, 330, 570, 420}};
constexpr Row kMismatchRow{tabCaption("MismatchCaption", {180, 795, 1200, 420}, kMismatchCaption), {1380, 780, 900, 420}, {2310, 780, 300, 420}};
constexpr ui::LabelSpec kLeadErrorValue = value("LeadError", {2700, 795, 2370, 420});
// Shares the class list's line in the result frame: that list ends at 1260 + 1200 = 2460, and this
// caption starts at 2580.
constexpr Row kElementRow{tabCaption("ElementCaption", {2580, 780, 600, 420}, kElementCaption), {3180, 750, 1320, 450}, {}};

constexpr ui::LabelSpec kSensitivityCaptionSpec = tabCaption("SensitivityCaption", {180, 330, 1080, 360}, kSensitivityCaption);
constexpr ui::LabelSpec kSensitivityValue = value("Sensitivity", {1260, 330, 3750, 360});
constexpr Row kClassRow{tabCaption("ClassCaption", {180, 780, 1080, 420}, kClassCaption), {1260, 750, 1200, 450}, {}};
constexpr ui::LabelSpec kToleranceValue = value("Tolerance", {180, 1260, 4830, 630});
// As wide as both columns together: from 120 to 4740 + 5145 = 9885.
constexpr ui::LabelSpec kStatus{"Status", {120, 6330, 9765, 600}, {}, ui::kCaptionFont, ui::kStatusText};
// clang-format on

ui::ClickLabel* createCaption(QWidget* frame, const Row& row, QWidget* control,
                              ui::Yield yield = ui::Yield::Narrow) {
    ui::ClickLabel* label = ui::createLabel(frame, row.caption);
    ui::makeRoom(label, control, yield);
    // As the label's buddy, the control takes the focus when the caption's mnemonic key is
    // pressed.
    label->setBuddy(control);
    control->setAccessibleName(label->text());  // a list would be named by its entry
    return label;
}

ui::QtTextField* createFieldRow(QWidget* frame, const Row& row, const char* name) {
    ui::QtTextField* field = ui::createContractField(
        frame,
        {name, row.control, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignRight});
    // The field has to exist first, since the caption is tied to its widget. The unit is left to
    // the caller: createUnit for a fixed one, a contract label for one the controller writes.
    createCaption(frame, row, field->widget());
    return field;
}

ui::QtChoiceList* createListRow(QWidget* frame, const Row& row, const char* name) {
    ui::QtChoiceList* list = ui::createContractList(
        frame, {name, row.control, ui::kChoiceFont, ui::kListBackground, ui::kGreenText});
    // A list asks for Yield::Move where a field row takes the default Yield::Narrow.
    createCaption(frame, row, list->widget(), ui::Yield::Move);
    return list;
}

// A unit right of a field.
void createUnit(QWidget* frame, const Row& row, Phrase unit) {
    // The label needs no object name, as its text is fixed and no pointer to it is kept.
    ui::createLabel(frame, {"", row.unit, unit, ui::kCaptionFont, ui::kCaptionText});
}

}  // namespace

// Builds the widgets frame by frame, sets the keyboard order, and only then creates the
// controller. That order matters: the controller receives the controls and this tab, and the show,
// draw and mark methods it can reach through the tab use m_curve, the frames and the coefficient
// rows, which must all be set by then. Widgets that are shown, hidden, resized or focused later
// are kept in members; the others stay local and live on as children of their frames.
ConversionTab::ConversionTab(QSize size, Remembered remembered, std::string_view thermocouple)
    : TabPage(size, "ConvertPage") {
    QGroupBox* typeFrame = ui::createFrame(this, kTypeFrame);
    ui::QtChoiceList* type = createListRow(typeFrame, kTypeRow, "TypeList");
    ui::QtChoiceList* unit = createListRow(typeFrame, kUnitRow, "UnitList");
    ui::QtCheckBox* exact = ui::createContractCheckBox(typeFrame, kExact);
    QPushButton* table = ui::createButton(typeFrame, kTable);

    QGroupBox* fieldFrame = ui::createFrame(this, kFieldFrame);
    ui::QtTextField* temperature = ui::createContractField(fieldFrame, kTemperature);
    ui::ClickLabel* temperatureCaption = ui::createLabel(fieldFrame, kTemperatureCaptionSpec);
    ui::makeRoom(temperatureCaption, temperature->widget(), ui::Yield::Narrow);
    temperatureCaption->setBuddy(temperature->widget());
    ui::QtLabel* temperatureUnit = ui::createContractLabel(fieldFrame, kTemperatureUnit);
    ui::QtTextField* signal = ui::createContractField(fieldFrame, kSignal);
    ui::QtLabel* signalName = ui::createContractLabel(fieldFrame, kSignalCaptionSpec);
    signalName->widget()->setBuddy(signal->widget());  // its name follows 电势 and 阻值
    // Widened to the longer of the two names before makeRoom, so that the room is made for the
    // final width and a change of type needs no new layout.
    ui::widenToTexts(signalName->widget(),
                     {ui::said(signalCaption(true)), ui::said(signalCaption(false))});
    ui::makeRoom(signalName->widget(), signal->widget(), ui::Yield::Narrow);
    ui::QtLabel* signalUnit = ui::createContractLabel(fieldFrame, kSignalUnit);

    m_junctionFrame = ui::createFrame(this, kJunctionFrame);
    ui::QtTextField* junction = createFieldRow(m_junctionFrame, kJunctionRow, "Junction");
    ui::QtLabel* junctionUnit = ui::createContractLabel(
        m_junctionFrame,
        {"JunctionUnit", kJunctionRow.unit, {}, ui::kCaptionFont, ui::kCaptionText});

    m_calibrationFrame = ui::createFrame(this, kCalibrationFrame);
    // The controller's view of the rows: entry i of each array belongs to row i, and the loop
    // below must fill all of them before they are handed over.
    std::array<ui::TextField*, kMostCoefficients> coefficients{};
    std::array<ui::Label*, kMostCoefficients> coefficientNames{};
    std::array<ui::Label*, kMostCoefficients> coefficientUnits{};
    // Every row is created once, at the maximum count; showCoefficients later hides those a type
    // does not need, so no widget is made or destroyed when the type changes.
    for (std::size_t i = 0; i < kMostCoefficients; ++i) {
        const Row& row = kCoefficientRows[i];
        ui::QtTextField* field = ui::createContractField(m_calibrationFrame, {kCoefficientFields[i],
                                                                              row.control,
                                                                              ui::kFieldFont,
                                                                              ui::kFieldBackground,
                                                                              {0, 0, 0},
                                                                              Qt::AlignRight});
        ui::QtLabel* name = ui::createContractLabel(m_calibrationFrame, row.caption);
        // Only the buddy is set here: the caption is still empty, so the field gets its accessible
        // name in showCoefficients.
        name->widget()->setBuddy(field->widget());
        ui::QtLabel* unit = ui::createContractLabel(
            m_calibrationFrame, {"", row.unit, {}, ui::kCaptionFont, ui::kCaptionText});
        coefficients[i] = field;
        coefficientNames[i] = name;
        coefficientUnits[i] = unit;
        // The same three controls are kept a second time as plain widgets, for showing and hiding;
        // the arrays above serve for reading and writing their texts.
        m_coefficientRows[i] = {name->widget(), field->widget(), unit->widget()};
    }
    ui::QtTextField* alphaDeltaBeta =
        ui::createContractField(m_calibrationFrame, {"AlphaDeltaBeta",
                                                     kAlphaDeltaBetaRow.control,
                                                     ui::kFieldFont,
                                                     ui::kFieldBackground,
                                                     {0, 0, 0}});
    // Caption and field are kept together because showCoefficients shows or hides them as one.
    m_alphaDeltaBetaRow = {
        createCaption(m_calibrationFrame, kAlphaDeltaBetaRow, alphaDeltaBeta->widget()),
        alphaDeltaBeta->widget()};
    QPushButton* restore = ui::createButton(m_calibrationFrame, kRestore);

    m_curveFrame = ui::createFrame(this, kCurveFrame);
    m_curve = new CurveChart(m_curveFrame, QStringLiteral("Curve"));
    // Relative to the curve frame, so showLeads has to set this box along with the frame's own.
    m_curve->setGeometry(kChart.rect());
    // The chart has no caption label of its own, so it takes the frame's caption as its accessible
    // name.
    m_curve->setAccessibleName(ui::said(kCurveFrame.caption));

    m_leadsFrame = ui::createFrame(this, kLeadsFrame);
    ui::QtChoiceList* wiring = createListRow(m_leadsFrame, kWiringRow, "WiringList");
    ui::QtTextField* leadResistance = createFieldRow(m_leadsFrame, kLeadRow, "LeadResistance");
    createUnit(m_leadsFrame, kLeadRow, kLeadUnit);
    ui::QtTextField* mismatch = createFieldRow(m_leadsFrame, kMismatchRow, "Mismatch");
    createUnit(m_leadsFrame, kMismatchRow, ui::untranslated("Ω"));
    ui::QtLabel* leadError = createReadout(m_leadsFrame, kLeadErrorValue, kLeadErrorName);

    QGroupBox* resultFrame = ui::createFrame(this, kResultFrame);
    ui::QtLabel* sensitivity = createReadout(resultFrame, kSensitivityValue, kSensitivityCaption);
    ui::makeRoom(ui::createLabel(resultFrame, kSensitivityCaptionSpec), sensitivity->widget(),
                 ui::Yield::Narrow);
    ui::QtChoiceList* toleranceClass = createListRow(resultFrame, kClassRow, "ClassList");
    // Not made by createListRow, which returns the list alone: showElements also needs the
    // caption, to hide both.
    ui::QtChoiceList* element = ui::createContractList(
        resultFrame,
        {"ElementList", kElementRow.control, ui::kChoiceFont, ui::kListBackground, ui::kGreenText});
    m_elementList = element->widget();
    m_elementCaption = createCaption(resultFrame, kElementRow, m_elementList);
    ui::QtLabel* tolerance = createReadout(resultFrame, kToleranceValue, kToleranceName);
    ui::QtLabel* status = createStatusLine(this, kStatus);

    // 温度 → 电势/阻值 → the type's settings → the leads → 分度号 → 温度单位 → 精确反算 →
    // 分度表… → 允差等级 → 元件; hidden settings are passed over.
    m_firstFocus = temperature->widget();
    QList<QWidget*> order{temperature->widget(), signal->widget(), junction->widget()};
    // Relies on the loop above having filled m_coefficientRows; a null field would end up in the
    // order otherwise.
    for (const CoefficientRow& row : m_coefficientRows) order << row.field;
    order << alphaDeltaBeta->widget() << restore << wiring->widget() << leadResistance->widget()
          << mismatch->widget() << type->widget() << unit->widget() << exact->widget() << table
          << toleranceClass->widget() << m_elementList;
    chainTabOrder(order);

    // The controls are matched by position, and many share a type: swapping two lists or two
    // fields here would still compile and wire the wrong one. A control added to EngineerControls
    // needs its entry at the same place. `remembered` is moved from and must not be read after
    // this.
    m_controller = std::make_unique<EngineerController>(
        EngineerControls{
            *type,           *unit,       *exact,       *toleranceClass,  *temperature,
            *signal,         *junction,   coefficients, coefficientNames, coefficientUnits,
            *alphaDeltaBeta, *signalName, *signalUnit,  *temperatureUnit, *junctionUnit,
            *sensitivity,    *tolerance,  *status,      *wiring,          *leadResistance,
            *mismatch,       *leadError,  *element},
        *this, std::move(remembered), thermocouple);
    // The lambda looks m_controller up when the chart calls it, so the chart needs no reference to
    // the controller itself.
    m_curve->setPointAt([this](double t) { return m_controller->pointAt(t); });
    // With `this` as the context object, Qt drops the connection when the tab is destroyed.
    connect(restore, &QPushButton::clicked, this, [this] { m_controller->restoreStandard(); });
    connect(table, &QPushButton::clicked, this, [this] { writeTable(); });
}

// What keeps the settings from making a sensor is said on the status line; the dialog then
// does not open. How the table was written is said in a box, as the export window says it.
void ConversionTab::writeTable() {
    SharedSettings settings = m_controller->shared();
    // Without a sensor there is nothing to tabulate. A specific problem is reported as it stands;
    // with an empty one, the general text about unfinished settings takes its place.
    if (!settings.sensor) {
        m_controller->tell(settings.problem.empty() ? translated(kTableSettingsUnfinished)
                                                    : settings.problem);
        return;
    }
    // The dialog receives the settings read above by move, so they must not be used after this
    // line; the early return has already dealt with a missing sensor.
    TableDialog dialog(this, std::move(settings));
    // Blocks until the dialog is closed, so its outcome can be read right after.
    dialog.exec();
    // No box appears when the dialog was closed without an outcome.
    if (dialog.outcome()) ui::QtMessageBox(this).show(*dialog.outcome(), translated(kTableTitle));
}

// Members are destroyed before the base class deletes the child widgets, so the controller goes
// while the controls it refers to still exist. Defining the destructor here also lets the header
// get by with a declaration of EngineerController.
ConversionTab::~ConversionTab() = default;

void ConversionTab::focusFirst() { m_firstFocus->setFocus(); }

void ConversionTab::showSettings(Settings settings) {
    // Each frame is compared with its own value, so at most one is visible, and a value that is
    // neither hides both.
    m_junctionFrame->setVisible(settings == Settings::Junction);
    m_calibrationFrame->setVisible(settings == Settings::Calibration);
}

void ConversionTab::showLeads(bool shown) {
    m_leadsFrame->setVisible(shown);
    // Frame and chart must change together: both lose 1320 twips (4140 to 2820, 3780 to 2460).
    // Showing the leads without this would lay them over the lower part of the curve, which
    // otherwise reaches down to 4200.
    m_curveFrame->setGeometry((shown ? kCurveAboveLeads : kCurveFrame.box).rect());
    m_curve->setGeometry((shown ? kChartAboveLeads : kChart).rect());
}

void ConversionTab::showElements(bool shown) {
    // The caption goes with the list, or it would stand alone beside the classes.
    m_elementCaption->setVisible(shown);
    m_elementList->setVisible(shown);
}

// The rows a type does not use are hidden, and the keyboard passes them over; a field is named
// by its caption as the controller wrote it.
void ConversionTab::showCoefficients(std::size_t count, bool alphaDeltaBeta) {
    // With a count of 4, rows 0 to 3 are shown and the fifth is hidden; a count of 0 hides them
    // all. Hidden rows are still walked, so a row that comes back after a change of type is set up
    // again.
    for (std::size_t i = 0; i < m_coefficientRows.size(); ++i) {
        const CoefficientRow& row = m_coefficientRows[i];
        // The casts give the braced list a single element type, which the loop needs to deduce it;
        // label pointers and widget pointers would not agree.
        for (QWidget* widget :
             {static_cast<QWidget*>(row.caption), row.field, static_cast<QWidget*>(row.unit)})
            widget->setVisible(i < count);
        // Copies the text as it is now, so the captions must be written before this method is
        // called; one changed later would leave the old name on the field.
        row.field->setAccessibleName(row.caption->text());
    }
    for (QWidget* widget : m_alphaDeltaBetaRow) widget->setVisible(alphaDeltaBeta);
}

// Separate from markPoint, so that a new point can be marked without handing the curve over again.
void ConversionTab::drawCurve(const Curve& curve) { m_curve->draw(curve); }

void ConversionTab::markPoint(const std::optional<CurvePoint>& point) { m_curve->mark(point); }

}  // namespace kelvora::engineer
