// SPDX-License-Identifier: MIT
#include "engineer/window/engineer_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "engineer/conversion/curve_chart.h"
#include "engineer/conversion/engineer_controller.h"
#include "engineer/engineer_texts.h"
#include "engineer/loop_check/loop_check_tab.h"
#include "engineer/paste/paste_tab.h"
#include "engineer/shared/tab_page.h"
#include "engineer/tab_texts.h"
#include "engineer/window/engineer_settings.h"
#include "ui/qt/caption_frame.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/palette.h"
#include "ui/qt/qt_check_box.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/window_style.h"

namespace kelvora::engineer {
namespace {

// The layout of the tab 换算 in twips, from the top-left corner of its page or of the enclosing
// frame: the type, the two live fields and the type's settings on the left, the curve, the
// sensitivity and the tolerance on the right, the status line across the bottom. Every tab's
// page is as large. The look is the main window's.
// clang-format off
constexpr int kPageWidth = 10005;
constexpr int kPageHeight = 6990;

constexpr ui::FrameSpec kTypeFrame{"TypeFrame", {120, 60, 4500, 1380}, "分度与单位", ui::kFrameFont, ui::kFrameCaption};
constexpr ui::FrameSpec kFieldFrame{"FieldFrame", {120, 1500, 4500, 1680}, "", ui::kFrameFont};
constexpr ui::FrameSpec kJunctionFrame{"JunctionFrame", {120, 3240, 4500, 960}, "参考端", ui::kFrameFont, ui::kFrameCaption};
constexpr ui::FrameSpec kCalibrationFrame{"CalibrationFrame", {120, 3240, 4500, 2820}, "校准系数", ui::kFrameFont, ui::kFrameCaption};
constexpr ui::FrameSpec kCurveFrame{"CurveFrame", {4740, 60, 5145, 4140}, "曲线", ui::kFrameFont, ui::kFrameCaption};
constexpr ui::FrameSpec kResultFrame{"ResultFrame", {4740, 4260, 5145, 2010}, "灵敏度与允差", ui::kFrameFont, ui::kFrameCaption};

// A control with its caption left of it, and a unit right of it where it has one.
struct Row {
    ui::LabelSpec caption;
    ui::TwipsBox control;
    ui::TwipsBox unit;
};
constexpr ui::LabelSpec caption(const char* name, ui::TwipsBox box, std::string_view text) {
    return {name, box, text.data(), ui::kCaptionFont, ui::kCaptionText};
}

constexpr Row kTypeRow{caption("TypeCaption", {180, 345, 1080, 420}, kTypeCaption), {1260, 315, 1800, 450}, {}};
constexpr Row kUnitRow{caption("UnitCaption", {180, 855, 1080, 420}, kUnitCaption), {1260, 825, 960, 450}, {}};
constexpr ui::OptionSpec kExact{"Exact", {2550, 840, 1800, 420}, kExactCaption.data(), ui::kChoiceFont, ui::kGreenText};

constexpr ui::LabelSpec kTemperatureCaptionSpec{"TemperatureCaption", {120, 210, 840, 495}, kTemperatureCaption.data(), ui::kFieldCaptionFont, ui::kCaptionText};
constexpr ui::FieldSpec kTemperature{"Temperature", {960, 210, 2550, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {192, 64, 0}, Qt::AlignRight};
constexpr ui::LabelSpec kTemperatureUnit{"TemperatureUnit", {3570, 210, 810, 495}, "", ui::kFieldCaptionFont, ui::kCaptionText};
constexpr ui::LabelSpec kSignalCaptionSpec{"SignalCaption", {120, 930, 840, 495}, "", ui::kFieldCaptionFont, ui::kCaptionText};
constexpr ui::FieldSpec kSignal{"Signal", {960, 930, 2550, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {0, 0, 255}, Qt::AlignRight};
constexpr ui::LabelSpec kSignalUnit{"SignalUnit", {3570, 930, 810, 495}, "", ui::kFieldCaptionFont, ui::kCaptionText};

constexpr Row kJunctionRow{caption("JunctionCaption", {180, 375, 1440, 420}, kJunctionCaption), {1620, 360, 1800, 420}, {3480, 360, 750, 420}};

// The fields are named as captioned: R0, A, B, C.
constexpr Row kCoefficientRows[] = {
    {caption("R0Caption", {180, 330, 600, 360}, kCoefficientNames[0]), {780, 330, 2250, 360}, {3090, 330, 720, 360}},
    {caption("ACaption", {180, 720, 600, 360}, kCoefficientNames[1]), {780, 720, 2250, 360}, {3090, 720, 720, 360}},
    {caption("BCaption", {180, 1110, 600, 360}, kCoefficientNames[2]), {780, 1110, 2250, 360}, {3090, 1110, 720, 360}},
    {caption("CCaption", {180, 1500, 600, 360}, kCoefficientNames[3]), {780, 1500, 2250, 360}, {3090, 1500, 720, 360}},
};
// Callendar–Van Dusen coefficients are per degree Celsius whatever the window's unit.
constexpr const char* kCoefficientUnits[] = {"Ω", "℃⁻¹", "℃⁻²", "℃⁻⁴"};
constexpr Row kAlphaDeltaBetaRow{caption("AlphaDeltaBetaCaption", {180, 1920, 900, 360}, kAlphaDeltaBetaCaption), {1080, 1920, 3240, 360}, {}};
constexpr ui::ButtonSpec kRestore{"Restore", {2640, 2310, 1680, 420}, kRestoreCaption.data(), ui::kChoiceFont, ui::kListBackground, ui::kCaptionText};

constexpr ui::TwipsBox kChart{90, 270, 4965, 3780};

constexpr Row kSensitivityRow{caption("SensitivityCaption", {180, 330, 1080, 360}, kSensitivityCaption), {1260, 330, 3750, 360}, {}};
constexpr Row kClassRow{caption("ClassCaption", {180, 780, 1080, 420}, kClassCaption), {1260, 750, 1200, 450}, {}};
constexpr ui::TwipsBox kToleranceBox{180, 1260, 4830, 630};
constexpr ui::TwipsBox kStatusBox{120, 6330, 9765, 600};
// clang-format on

ui::ClickLabel* createCaption(QWidget* frame, const Row& row, QWidget* control) {
    ui::ClickLabel* label = ui::createLabel(frame, row.caption);
    label->setBuddy(control);
    control->setAccessibleName(label->text());  // a list would be named by its entry
    return label;
}

ui::QtTextField* createFieldRow(QWidget* frame, const Row& row, const char* name) {
    ui::QtTextField* field = ui::createContractField(
        frame,
        {name, row.control, ui::kFieldFont, ui::kFieldBackground, {0, 0, 0}, Qt::AlignRight});
    createCaption(frame, row, field->widget());
    return field;
}

ui::QtChoiceList* createListRow(QWidget* frame, const Row& row, const char* name) {
    ui::QtChoiceList* list = ui::createContractList(
        frame, {name, row.control, ui::kChoiceFont, ui::kListBackground, ui::kGreenText});
    createCaption(frame, row, list->widget());
    return list;
}

ui::QtLabel* createValue(QWidget* parent, const char* name, ui::TwipsBox box, const QColor& colour,
                         std::string_view accessibleName) {
    ui::QtLabel* label = ui::createContractLabel(parent, {name, box, "", ui::kCaptionFont, colour});
    label->widget()->setWordWrap(true);
    label->widget()->setAccessibleName(QString::fromUtf8(accessibleName));
    return label;
}

}  // namespace

EngineerWindow::EngineerWindow(QWidget* parent, std::string_view thermocouple)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint),
      m_settings(QStringLiteral("kelvora"), QStringLiteral("engineer")) {
    setObjectName(QStringLiteral("EngineerWindow"));
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    ui::styleWindow(this);
    auto* tabs = m_tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tabs"));
    tabs->tabBar()->setObjectName(QStringLiteral("TabBar"));
    const QSize pageSize(ui::px(kPageWidth), ui::px(kPageHeight));
    auto* page = new TabPage(pageSize, "ConvertPage");

    QGroupBox* typeFrame = ui::createFrame(page, kTypeFrame);
    ui::QtChoiceList* type = createListRow(typeFrame, kTypeRow, "TypeList");
    ui::QtChoiceList* unit = createListRow(typeFrame, kUnitRow, "UnitList");
    ui::QtCheckBox* exact = ui::createContractCheckBox(typeFrame, kExact);

    QGroupBox* fieldFrame = ui::createFrame(page, kFieldFrame);
    ui::QtTextField* temperature = ui::createContractField(fieldFrame, kTemperature);
    ui::createLabel(fieldFrame, kTemperatureCaptionSpec)->setBuddy(temperature->widget());
    ui::QtLabel* temperatureUnit = ui::createContractLabel(fieldFrame, kTemperatureUnit);
    ui::QtTextField* signal = ui::createContractField(fieldFrame, kSignal);
    ui::QtLabel* signalName = ui::createContractLabel(fieldFrame, kSignalCaptionSpec);
    signalName->widget()->setBuddy(signal->widget());  // its name follows 电势 and 阻值
    ui::QtLabel* signalUnit = ui::createContractLabel(fieldFrame, kSignalUnit);

    m_junctionFrame = ui::createFrame(page, kJunctionFrame);
    ui::QtTextField* junction = createFieldRow(m_junctionFrame, kJunctionRow, "Junction");
    ui::QtLabel* junctionUnit = ui::createContractLabel(
        m_junctionFrame,
        {"JunctionUnit", kJunctionRow.unit, "", ui::kCaptionFont, ui::kCaptionText});

    m_calibrationFrame = ui::createFrame(page, kCalibrationFrame);
    std::array<ui::TextField*, 4> coefficients{};
    std::array<QWidget*, 4> coefficientWidgets{};
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const Row& row = kCoefficientRows[i];
        ui::QtTextField* field = createFieldRow(m_calibrationFrame, row, row.caption.text);
        ui::createLabel(m_calibrationFrame,
                        {"", row.unit, kCoefficientUnits[i], ui::kCaptionFont, ui::kCaptionText});
        coefficients[i] = field;
        coefficientWidgets[i] = field->widget();
    }
    ui::QtTextField* alphaDeltaBeta =
        ui::createContractField(m_calibrationFrame, {"AlphaDeltaBeta",
                                                     kAlphaDeltaBetaRow.control,
                                                     ui::kFieldFont,
                                                     ui::kFieldBackground,
                                                     {0, 0, 0}});
    createCaption(m_calibrationFrame, kAlphaDeltaBetaRow, alphaDeltaBeta->widget());
    QPushButton* restore = ui::createButton(m_calibrationFrame, kRestore);

    QGroupBox* curveFrame = ui::createFrame(page, kCurveFrame);
    m_curve = new CurveChart(curveFrame, QStringLiteral("Curve"));
    m_curve->setGeometry(kChart.rect());
    m_curve->setAccessibleName(QString::fromUtf8(kCurveFrame.caption));

    QGroupBox* resultFrame = ui::createFrame(page, kResultFrame);
    ui::QtLabel* sensitivity = createValue(resultFrame, "Sensitivity", kSensitivityRow.control,
                                           ui::kValueText, kSensitivityCaption);
    ui::createLabel(resultFrame, kSensitivityRow.caption);
    ui::QtChoiceList* toleranceClass = createListRow(resultFrame, kClassRow, "ClassList");
    ui::QtLabel* tolerance =
        createValue(resultFrame, "Tolerance", kToleranceBox, ui::kValueText, kToleranceName);
    ui::QtLabel* status = createValue(page, "Status", kStatusBox, ui::kStatusText, kStatusName);

    // 温度 → 电势/阻值 → the type's settings → 分度号 → 温度单位 → 精确反算 → 允差等级; hidden
    // settings are passed over.
    m_firstFocus = temperature->widget();
    QList<QWidget*> order{temperature->widget(), signal->widget(), junction->widget()};
    for (QWidget* widget : coefficientWidgets) order << widget;
    order << alphaDeltaBeta->widget() << restore << type->widget() << unit->widget()
          << exact->widget() << toleranceClass->widget();
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    m_controller = std::make_unique<EngineerController>(
        EngineerControls{*type, *unit, *exact, *toleranceClass, *temperature, *signal, *junction,
                         coefficients, *alphaDeltaBeta, *signalName, *signalUnit, *temperatureUnit,
                         *junctionUnit, *sensitivity, *tolerance, *status},
        *this, readRemembered(m_settings), thermocouple);
    m_controller->onRemember([this] {
        writeRemembered(m_settings, m_controller->remembered());
        saveSoon();
    });
    m_curve->setPointAt([this](double t) { return m_controller->pointAt(t); });
    connect(restore, &QPushButton::clicked, this, [this] { m_controller->restoreStandard(); });

    // The other tabs work on what the settings of 换算 make, and follow each change of them.
    auto* loop = new LoopCheckTab(pageSize, m_controller->shared());
    auto* paste = m_paste = new PasteTab(pageSize, m_controller->shared());
    m_controller->onSharedChange([this, loop, paste] {
        const SharedSettings settings = m_controller->shared();
        loop->settingsChanged(settings);
        paste->settingsChanged(settings);
    });
    tabs->addTab(page, QString::fromUtf8(kConvertTab));
    tabs->addTab(loop, QString::fromUtf8(kLoopTab));
    tabs->addTab(paste, QString::fromUtf8(kPasteTab));
    tabs->setGeometry(QRect(QPoint(0, 0), tabs->sizeHint()));
    // As in browsers and editors, beside the tab widget's own Ctrl+Tab.
    const auto switchTabs = [tabs](int step) {
        return [tabs, step] {
            tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
        };
    };
    connect(new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_PageDown), this),
            &QShortcut::activated, this, switchTabs(1));
    connect(new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_PageUp), this),
            &QShortcut::activated, this, switchTabs(-1));

    new ui::FramePlacement(
        this, tabs->size(), ui::FramePlacement::Size::Client, [this](QSize frame) {
            const std::optional<QPoint> last = readPosition(m_settings);
            return last ? *last : ui::centredOnScreen(frame);  // kept on the screen there
        });
}

EngineerWindow::~EngineerWindow() = default;  // the settings file saves what is unsaved

void EngineerWindow::saveSoon() {
    if (std::exchange(m_saveAsked, true)) return;
    QTimer::singleShot(0, this, [this] { save(); });
}

void EngineerWindow::save() {
    m_saveAsked = false;
    if (m_settings.save() == ui::SettingsFile::Saved::NotRegularFile &&
        !std::exchange(m_refusalSaid, true))
        m_controller->tell(kSettingsNotSaved);
}

void EngineerWindow::showSettings(Settings settings) {
    m_junctionFrame->setVisible(settings == Settings::Junction);
    m_calibrationFrame->setVisible(settings == Settings::Calibration);
}

void EngineerWindow::drawCurve(const Curve& curve) { m_curve->draw(curve); }

void EngineerWindow::markPoint(const std::optional<CurvePoint>& point) { m_curve->mark(point); }

void EngineerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Opened, not brought back from the task bar: on 换算, with the focus in 温度, so that what
    // is typed goes there.
    if (event->spontaneous()) return;
    m_tabs->setCurrentIndex(0);
    m_firstFocus->setFocus();
}

// Escape reaches the window only when no control wants it: an open list closes first. A
// column being converted is cancelled before Escape may hide the window with it.
void EngineerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (!m_paste->cancelRunning()) close();
}

void EngineerWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!isVisible()) return;
    writePosition(m_settings, frameGeometry().topLeft());
    saveSoon();
}

}  // namespace kelvora::engineer
