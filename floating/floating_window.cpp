// SPDX-License-Identifier: MIT
#include "floating/floating_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include "common/fixed_format.h"
#include "rtd/rtd_messages.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/handler_scope.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/said.h"
#include "ui/qt/shortcuts.h"
#include "ui/qt/window_style.h"

namespace kelvora::floating {
namespace {

using ui::Face;
using ui::TwipsBox;

// FrmXF's layout in twips: the thermocouple on the left, the resistance thermometer on the
// right, each a type caption over two fields with their one-letter markers.
// clang-format off
constexpr int kWidth = 2430;
constexpr int kHeight = 1116;
constexpr int kScreenMargin = 50;  // from the screen's right and top edges

constexpr QColor kCaptionText(255, 255, 0);
constexpr QColor kFieldBackground(192, 255, 192);
constexpr QColor kFieldText(0, 0, 0);
constexpr ui::FontSpec kFieldFont{Face::Songti, 9};
constexpr ui::FontSpec kCaptionFont{Face::Heiti, 10.5, true};
constexpr ui::FontSpec kMarkerFont{Face::Heiti, 15, true};

constexpr TwipsBox kLabel2{0, 0, 1095, 255}, kLabel1{1200, 0, 1095, 255};
constexpr ui::FieldSpec kText3{"Text3", {240, 240, 855, 270}, kFieldFont, kFieldBackground, kFieldText, Qt::AlignRight, KELVORA_TR("FloatingWindow", "热电偶 温度")};
constexpr ui::FieldSpec kText4{"Text4", {240, 480, 855, 270}, kFieldFont, kFieldBackground, kFieldText, Qt::AlignRight, KELVORA_TR("FloatingWindow", "热电偶 电势")};
constexpr ui::FieldSpec kText1{"Text1", {1440, 240, 855, 270}, kFieldFont, kFieldBackground, kFieldText, Qt::AlignRight, KELVORA_TR("FloatingWindow", "热电阻 温度")};
constexpr ui::FieldSpec kText2{"Text2", {1440, 480, 855, 270}, kFieldFont, kFieldBackground, kFieldText, Qt::AlignRight, KELVORA_TR("FloatingWindow", "热电阻 阻值")};

// The markers, in the system's highlight colour, name their field's unit in the tooltip.
struct Marker {
    const char* name;
    TwipsBox box;
    Phrase caption;
    const char* toolTip;
};
constexpr Marker kMarkers[] = {
    {"Label5", {0, 240, 240, 270}, ui::untranslated("t"), "℃"},    {"Label6", {0, 480, 240, 270}, ui::untranslated("E"), "mV"},
    {"Label3", {1200, 240, 240, 270}, ui::untranslated("t"), "℃"}, {"Label4", {1200, 480, 240, 270}, ui::untranslated("R"), "Ω"}};
// clang-format on

// A clickable type caption: centred yellow text on the system's button-text colour.
ui::QtLabel* createTypeCaption(QWidget* window, const char* name, const TwipsBox& box) {
    ui::QtLabel* label = ui::createContractLabel(
        window, {name, box, {}, kCaptionFont, kCaptionText, Qt::AlignCenter});
    ui::ClickLabel* widget = label->widget();
    widget->setCursor(Qt::PointingHandCursor);
    ui::setColours(widget, QPalette::Window, window->palette().color(QPalette::ButtonText),
                   QPalette::WindowText, kCaptionText);
    widget->setAutoFillBackground(true);
    return label;
}

}  // namespace

QStringList FloatingWindow::widestTexts() {
    QStringList texts{QString::fromUtf8(rtd::kBeyondRangeMarker)};
    const auto add = [&texts](const std::string& text) { texts << QString::fromStdString(text); };
    for (const auto& type : thermocouple::kThermocoupleTypes) {
        for (double t : {type.temperature.low, type.temperature.high}) add(formatTemperature(t));
        for (double e : {type.emf.low, type.emf.high}) add(formatSignal(e));
    }
    for (const auto& type : rtd::kRtdTypes) {
        for (double t : {type.group->temperature.low, type.group->temperature.high})
            add(formatTemperature(t));
        for (double r : {type.exportResistance.low, type.exportResistance.high})
            add(formatSignal(r));
    }
    return texts;
}

FloatingWindow::FloatingWindow(ConverterModel& model, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::CustomizeWindowHint),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("FrmXF"));
    setWindowTitle(ui::said(KELVORA_TR("FloatingWindow", "分度表-[Orvik]")));
    ui::styleWindow(this);

    ui::QtLabel* Label2 = createTypeCaption(this, "Label2", kLabel2);
    ui::QtLabel* Label1 = createTypeCaption(this, "Label1", kLabel1);
    const QColor highlight = palette().color(QPalette::Highlight);
    for (const Marker& m : kMarkers) {
        ui::ClickLabel* marker = ui::createLabel(
            this, {m.name, m.box, m.caption, kMarkerFont, highlight, Qt::AlignHCenter});
        marker->setToolTip(QString::fromUtf8(m.toolTip));
    }
    ui::QtTextField* Text3 = ui::createContractField(this, kText3);
    ui::QtTextField* Text4 = ui::createContractField(this, kText4);
    ui::QtTextField* Text1 = ui::createContractField(this, kText1);
    ui::QtTextField* Text2 = ui::createContractField(this, kText2);
    // The font's size is chosen for the fields' width: every text they can show fits whole.
    const QStringList widest = widestTexts();
    for (ui::QtTextField* field : {Text1, Text2, Text3, Text4})
        field->widget()->setFont(
            ui::fitFont(field->widget()->font(), widest, field->widget()->textWidth()));

    m_panel = std::make_unique<FloatingPanel>(
        model, FloatingControls{*Text1, *Text2, *Text3, *Text4, *Label1, *Label2});
    connect(Label1->widget(), &ui::ClickLabel::clicked, this,
            ui::inHandlerScope(this, [this] { m_panel->Label1_Click(); }));
    connect(Label2->widget(), &ui::ClickLabel::clicked, this,
            ui::inHandlerScope(this, [this] { m_panel->Label2_Click(); }));
    m_panel->load();
    connect(new QShortcut(ui::kEngineerShortcut, this), &QShortcut::activated, this,
            ui::inHandlerScope(this, [this] { emit engineerAsked(); }));

    // The frame's top-right corner 50 twips in from the screen's top and right edges.
    new ui::FramePlacement(
        this, QSize(ui::px(kWidth), ui::px(kHeight)), ui::FramePlacement::Size::Outer,
        [](QSize frame) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
            return QPoint(area.right() + 1 - ui::px(kScreenMargin) - frame.width(),
                          area.top() + ui::px(kScreenMargin));
        });
}

FloatingWindow::~FloatingWindow() = default;

// The floating window stands in for the main window while it is open.
void FloatingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_mainWindow->hide();
}

// Any close, by the close box or by the system, shows the main window again. A close from
// inside a box that the window's own typing opened waits with the deletion until that typing's
// handlers have returned.
void FloatingWindow::closeEvent(QCloseEvent* event) {
    m_mainWindow->show();
    event->accept();
    ui::deleteWhenIdle(this);
}

// The window manager may draw a minimise box on it although it asks for none. Minimised, the
// window would leave nothing of the program on screen or in the taskbar: it closes instead.
void FloatingWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace kelvora::floating
