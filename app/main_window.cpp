// SPDX-License-Identifier: MIT
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QShortcut>

#include "app/close_while_modal.h"
#include "common/version.h"
#include "engineer/engineer_texts.h"
#include "engineer/window/engineer_loader.h"
#include "export/export_window.h"
#include "floating/floating_window.h"
#include "info/about_window.h"
#include "info/notes_window.h"
#include "info/recommendations_window.h"
#include "rtd/rtd_types.h"
#include "tables/table_file.h"
#include "ui/qt/caption_frame.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/palette.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_option_group.h"
#include "ui/qt/qt_text_field.h"
#include "ui/qt/rounded_outline.h"
#include "ui/qt/said.h"
#include "ui/qt/shortcuts.h"
#include "ui/qt/twips.h"
#include "ui/qt/window_style.h"

namespace kelvora {
namespace {

using ui::Face;
using ui::TwipsBox;

// Form1's layout in twips, from the top-left corner of the client area or of the enclosing
// frame.
// clang-format off
constexpr int kHeight = 4755;  // outer: the frames' bottom, 4335, a 120 margin and a caption bar
constexpr int kWidthMargin = 160;    // beyond Frame1's right edge
constexpr int kLogoShift = 180;      // the logo sits this far left of the centre

constexpr ui::PictureSpec kLogo{"Image5", {2040, 0, 4095, 990}, ":/pictures/logo.svg", true, KELVORA_TR("MainWindow", "工程计算...")};  // centred at start-up
constexpr TwipsBox kToggle{3960, 2520, 165, 180};  // Image1 and Image2, on one spot
constexpr ui::PictureSpec kShowPanel{"Image1", kToggle, ":/pictures/arrow_show.svg"};
constexpr ui::PictureSpec kHidePanel{"Image2", kToggle, ":/pictures/arrow_hide.svg"};
// The toggle has no tooltip; it is named for what a click does.
constexpr Phrase kShowPanelName = KELVORA_TR("MainWindow", "显示热电阻分度");
constexpr Phrase kHidePanelName = KELVORA_TR("MainWindow", "隐藏热电阻分度");
constexpr Phrase kLogoName = KELVORA_TR("MainWindow", "工程计算");
constexpr QKeyCombination kQuitShortcut(Qt::ControlModifier, Qt::Key_Q);

// The thermocouple panel.
constexpr ui::FrameSpec kFrame2{"Frame2", {120, 1080, 3855, 3255}, KELVORA_TR("MainWindow", "热电偶分度"), ui::kFrameFont, ui::kFrameCaption};
constexpr ui::ListSpec kCombo1{"Combo1", {600, 240, 2775, 435}, ui::kPanelListFont, ui::kListBackground, ui::kGreenText, KELVORA_TR("MainWindow", "热电偶分度号")};
constexpr ui::LabelSpec kTypeLabels[] = {
    {"Label8", {120, 780, 1215, 330}, {}, {Face::Heiti, 12, true}, {0, 0, 192}},
    {"Label5", {1335, 780, 1335, 330}, {}, {Face::Heiti, 10.5, true}, {64, 64, 64}},
    {"Label6", {2670, 780, 1125, 330}, {}, {Face::Heiti, 10.5}, {96, 96, 96}},
    {"Label9", {120, 1215, 1695, 330}, {}, {Face::Heiti, 10.5, true}, {128, 0, 0}},
    {"Label10", {1815, 1215, 1980, 330}, {}, {Face::Heiti, 10.5, true}, {0, 0, 160}},
};
constexpr ui::FrameSpec kFrame3{"Frame3", {120, 1680, 3615, 1455}, {}, ui::kFrameFont};

// The resistance-thermometer panel.
constexpr ui::FrameSpec kFrame1{"Frame1", {4200, 1080, 4335, 3255}, KELVORA_TR("MainWindow", "热电阻分度"), ui::kFrameFont, ui::kFrameCaption};
constexpr std::pair<const char*, TwipsBox> kShapes[] = {
    {"Shape1", {120, 240, 4095, 615}}, {"Shape3", {120, 840, 4095, 375}}, {"Shape2", {120, 1200, 4095, 375}}};
// Option1(i) by index: row tops 360, 600, 960, 1320 and columns 240, 1560, 3000.
constexpr int kOptionWidth = 1200, kOptionHeight = 240;
constexpr struct { int left, top; } kOption1[11] = {
    {240, 360}, {1560, 360}, {3000, 360}, {240, 600},  {1560, 600}, {3000, 600},
    {240, 960}, {1560, 960}, {240, 1320}, {1560, 1320}, {3000, 960}};
constexpr ui::FrameSpec kFrame4{"Frame4", {120, 1680, 4095, 1455}, {}, ui::kFrameFont};

// A panel's field with its name captioned left of it and its unit right of it.
struct PanelField {
    ui::FieldSpec field;
    const char* nameLabel;
    Phrase name;
    const char* unitLabel;
    Phrase unit;
};
constexpr int kNameLeft = 120, kNameWidth = 900, kUnitGap = 60, kUnitWidth = 540;
constexpr PanelField kText3{{"Text3", {1080, 240, 1935, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {192, 64, 0}, Qt::AlignRight, KELVORA_TR("MainWindow", "热电偶 温度")}, "Label11", KELVORA_TR("MainWindow", "温度"), "Label12", ui::untranslated("℃")};
constexpr PanelField kText4{{"Text4", {1080, 840, 1935, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {0, 0, 255}, Qt::AlignRight, KELVORA_TR("MainWindow", "热电偶 电势")}, "Label13", KELVORA_TR("MainWindow", "电势"), "Label14", ui::untranslated("mV")};
constexpr PanelField kText1{{"Text1", {1200, 240, 2295, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {192, 0, 0}, Qt::AlignRight, KELVORA_TR("MainWindow", "热电阻 温度")}, "Label1", KELVORA_TR("MainWindow", "温度"), "Label2", ui::untranslated("℃")};
constexpr PanelField kText2{{"Text2", {1200, 840, 2295, 495}, ui::kLiveFieldFont, ui::kFieldBackground, {0, 0, 255}, Qt::AlignRight, KELVORA_TR("MainWindow", "热电阻 阻值")}, "Label3", KELVORA_TR("MainWindow", "阻值"), "Label4", ui::untranslated("Ω")};
// clang-format on

ui::QtTextField* createPanelField(QWidget* frame, const PanelField& spec) {
    ui::QtTextField* field = ui::createContractField(frame, spec.field);
    const TwipsBox& box = spec.field.box;
    ui::createLabel(frame, {spec.nameLabel,
                            {kNameLeft, box.top, kNameWidth, box.height},
                            spec.name,
                            ui::kFieldCaptionFont,
                            ui::kCaptionText});
    ui::createLabel(frame, {spec.unitLabel,
                            {box.left + box.width + kUnitGap, box.top, kUnitWidth, box.height},
                            spec.unit,
                            ui::kFieldCaptionFont,
                            ui::kCaptionText});
    return field;
}

// A picture's tooltip with its shortcut: "导出分度表... (Ctrl+S)".
QString withShortcut(Phrase toolTip, QKeyCombination keys) {
    const QString text = ui::said(toolTip);
    if (keys.key() == Qt::Key_unknown) return text;
    return QStringLiteral("%1 (%2)").arg(text, QKeySequence(keys).toString());
}

int wideWidth() { return kFrame1.box.left + kFrame1.box.width + kWidthMargin; }  // twips

}  // namespace

MainWindow::MainWindow(ui::MessageBox* messageBox, info::LinkOpener openLink)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint),
      m_messageBox(messageBox ? *messageBox : m_qtMessageBox),
      m_openLink(openLink ? std::move(openLink) : info::desktopOpener()) {
    setObjectName(QStringLiteral("Form1"));
    ui::styleWindow(this);

    createToolbar();
    createThermocouplePanel();
    createRtdPanel();
    createPanelToggle();

    m_model = std::make_unique<ConverterModel>(
        MainControls{*m_Combo1, *m_Option1, *m_Text1, *m_Text2, *m_Text3, *m_Text4, *m_Label5,
                     *m_Label6, *m_Label8, *m_Label9, *m_Label10, m_messageBox});
    load();
    m_closeWhileModal = std::make_unique<CloseWhileModal>(*this);
}

MainWindow::~MainWindow() = default;

// A toolbar picture with what it opens and the key that opens it too, shown in its tooltip.
struct MainWindow::ToolbarButton {
    ui::PictureSpec picture;
    void (MainWindow::*open)();
    QKeyCombination shortcut = {};
};

void MainWindow::createToolbar() {
    // clang-format off
    static constexpr ToolbarButton kToolbar[] = {
        {{"Image4", {120, 120, 915, 885}, ":/pictures/notes.svg", true, KELVORA_TR("MainWindow", "热工资料...")}, &MainWindow::openModal<info::NotesWindow>, QKeyCombination(Qt::Key_F1)},
        {{"Image6", {1080, 120, 930, 855}, ":/pictures/export.svg", true, KELVORA_TR("MainWindow", "导出分度表...")}, &MainWindow::openExport, QKeyCombination(Qt::ControlModifier, Qt::Key_S)},
        {{"Image7", {6240, 120, 735, 855}, ":/pictures/recommend.svg", true, KELVORA_TR("MainWindow", "精彩推荐...")}, &MainWindow::openModal<info::RecommendationsWindow>},
        {{"Image3", {7080, 240, 600, 750}, ":/pictures/about.svg", true, KELVORA_TR("MainWindow", "关于...")}, &MainWindow::openModal<info::AboutWindow>},
        {{"Image8", {7800, 120, 645, 870}, ":/pictures/floating.svg", true, KELVORA_TR("MainWindow", "悬浮窗模式...")}, &MainWindow::openFloating, QKeyCombination(Qt::ControlModifier, Qt::Key_D)},
    };
    // clang-format on
    for (const ToolbarButton& button : kToolbar) {
        ui::PictureButton* picture = ui::createPicture(this, button.picture);
        picture->setToolTip(withShortcut(button.picture.toolTip, button.shortcut));
        picture->setAccessibleName(picture->toolTip());
        connect(picture, &ui::PictureButton::clicked, this, button.open);
        if (button.shortcut.key() != Qt::Key_unknown) createShortcut(button.shortcut, button.open);
    }
    m_Image5 = ui::createPicture(this, kLogo);
    m_Image5->setToolTip(withShortcut(kLogo.toolTip, ui::kEngineerShortcut));
    m_Image5->setAccessibleName(ui::said(kLogoName));
    connect(m_Image5, &ui::PictureButton::clicked, this, &MainWindow::openEngineer);
    createShortcut(ui::kEngineerShortcut, &MainWindow::openEngineer);
    createShortcut(kQuitShortcut, &MainWindow::quit);
}

void MainWindow::createShortcut(QKeyCombination keys, void (MainWindow::*act)()) {
    connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, act);
}

void MainWindow::createThermocouplePanel() {
    m_Frame2 = ui::createFrame(this, kFrame2);

    m_Combo1 = ui::createContractList(m_Frame2, kCombo1);

    ui::QtLabel** labels[] = {&m_Label8, &m_Label5, &m_Label6, &m_Label9, &m_Label10};
    for (std::size_t i = 0; i < std::size(kTypeLabels); ++i)
        *labels[i] = ui::createContractLabel(m_Frame2, kTypeLabels[i]);

    QGroupBox* frame3 = ui::createFrame(m_Frame2, kFrame3);
    m_Text3 = createPanelField(frame3, kText3);
    m_Text4 = createPanelField(frame3, kText4);
}

void MainWindow::createRtdPanel() {
    m_Frame1 = ui::createFrame(this, kFrame1);
    for (const auto& [name, box] : kShapes)
        (new ui::RoundedOutline(m_Frame1, QString::fromLatin1(name), ui::kShapeOutline))
            ->setGeometry(box.rect());

    m_Option1 = new ui::QtOptionGroup(m_Frame1, QStringLiteral("Option1"), rtd::rtdCaptions());
    for (int i = 0; i < m_Option1->count(); ++i) {
        QRadioButton* button = m_Option1->button(i);
        button->setGeometry(
            TwipsBox{kOption1[i].left, kOption1[i].top, kOptionWidth, kOptionHeight}.rect());
        ui::styleOption(button, ui::kChoiceFont, ui::kGreenText);
    }

    QGroupBox* frame4 = ui::createFrame(m_Frame1, kFrame4);
    m_Text1 = createPanelField(frame4, kText1);
    m_Text2 = createPanelField(frame4, kText2);
}

void MainWindow::createPanelToggle() {
    m_Image1 = ui::createPicture(this, kShowPanel);
    m_Image2 = ui::createPicture(this, kHidePanel);
    m_Image1->setAccessibleName(ui::said(kShowPanelName));
    m_Image2->setAccessibleName(ui::said(kHidePanelName));
    m_Image1->raise();  // over Frame2's right edge
    m_Image2->raise();
    connect(m_Image1, &ui::PictureButton::clicked, this, &MainWindow::showPanel);
    connect(m_Image2, &ui::PictureButton::clicked, this, &MainWindow::hidePanel);
}

// The start-up: the width, the caption, the logo's place, the converter's type list, guard
// flags and first selections (K and Pt100 at 0 °C), and the toggle.
void MainWindow::load() {
    // The panels need their room; the toolbar's right end is cut off by design while Frame1
    // is hidden.
    const auto panels = [this] {
        QRect needed = m_Frame2->geometry().united(m_Image1->geometry());
        if (m_Frame1->isVisibleTo(this)) needed = needed.united(m_Frame1->geometry());
        return QSize(needed.right() + 1, needed.bottom() + 1);
    };
    m_placement =
        new ui::FramePlacement(this, QSize(ui::px(wideWidth()), ui::px(kHeight)),
                               ui::FramePlacement::Size::Outer, ui::centredOnScreen, panels);
    setWindowTitle(QStringLiteral("%1\u3000V%2.%3")
                       .arg(QString::fromLatin1(kProductName))
                       .arg(kVersionMajor)
                       .arg(kVersionMinor));
    const int logoLeft = wideWidth() / 2 - kLogo.box.width / 2 - kLogoShift;
    m_Image5->move(ui::px(logoLeft), 0);
    m_model->startUp();
    m_Image2->show();
    m_Image1->hide();
}

void MainWindow::hidePanel() {
    m_Frame1->hide();
    m_placement->setOuterWidth(ui::px(kFrame1.box.left));
    m_Image2->hide();
    m_Image1->show();
}

void MainWindow::showPanel() {
    m_Frame1->show();
    m_placement->setOuterWidth(ui::px(wideWidth()));
    m_Image1->hide();
    m_Image2->show();
}

// Each opening loads the window afresh; it is discarded when closed.
void MainWindow::openExport() {
    table::ExportWindow window(*m_model, m_messageBox, this,
                               [] { return table::tableDirectory(); });
    window.exec();
}

template <typename Window>
void MainWindow::openModal() {
    Window window(this, m_openLink);
    window.exec();
}

// Modeless: the floating window hides this one while it is open and deletes itself on closing.
void MainWindow::openFloating() {
    auto* floating = new floating::FloatingWindow(*m_model, this);
    connect(floating, &floating::FloatingWindow::engineerAsked, this, &MainWindow::openEngineer);
    floating->show();
}

// Modeless and one at a time: built the first time, from its module, with this window's
// thermocouple type; asked again, it comes to the front as it was, minimised or not.
void MainWindow::openEngineer() {
    if (m_engineer == nullptr) {
        const engineer::LoadedWindow loaded =
            engineer::createEngineerWindow(this, m_Combo1->text());
        if (loaded.window == nullptr) {
            m_messageBox.show(loaded.problem, translated(engineer::kWindowTitle));
            return;
        }
        m_engineer = loaded.window;
    }
    m_engineer->setWindowState(m_engineer->windowState() & ~Qt::WindowMinimized);
    m_engineer->show();
    m_engineer->raise();
    m_engineer->activateWindow();
}

// Ctrl+Q: as the close box.
void MainWindow::quit() { close(); }

// Closing the main window ends the program at once; while a modal window is open the close
// request goes through CloseWhileModal instead.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace kelvora
