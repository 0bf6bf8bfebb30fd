#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include "app/main_window_layout.h"
#include "common/version.h"
#include "export/export_window.h"
#include "export/gbk_table_file.h"
#include "floating/floating_window.h"
#include "info/about_window.h"
#include "info/notes_window.h"
#include "info/recommendations_window.h"
#include "rtd/rtd_types.h"
#include "ui/qt/fonts.h"
#include "ui/qt/rounded_outline.h"
#include "ui/qt/twips.h"
#include "ui/qt/window_style.h"

namespace kelvora {
namespace {

using layout::Box;
using ui::createCaption;
using ui::rgb;

const QColor kFrameCaption(192, 0, 192);
const QColor kShapeOutline(0, 192, 192);
const QColor kFieldBackground(192, 255, 255);
const QColor kListBackground(192, 255, 192);
const QColor kGreenText(0, 128, 0);
const QColor kUnitText(0, 0, 128);

QGroupBox* createFrame(QWidget* parent, const QString& name, const QString& caption, const Box& box) {
    return ui::createFrame(parent, name, caption, box, ui::heiti(10.5, true));
}

// A temperature or signal field of a panel with the name and unit captions beside it.
std::unique_ptr<ui::QtTextField> createField(QWidget* frame, const QString& name, const Box& box,
                                             const QColor& textColour, const QString& nameCaption,
                                             const QString& nameObject, const QString& unitCaption,
                                             const QString& unitObject) {
    auto field = std::make_unique<ui::QtTextField>(frame, name);
    ui::FieldEdit* edit = field->widget();
    edit->setGeometry(box.rect());
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFont(ui::songti(21.75));
    ui::styleField(edit, kFieldBackground, textColour);
    const QRect fieldRect = edit->geometry();
    const QFont captionFont = ui::heiti(12, true);
    createCaption(frame, nameObject, nameCaption,
                  QRect(ui::px(layout::kNameLeft), fieldRect.top(), ui::px(layout::kNameWidth), fieldRect.height()),
                  captionFont, kUnitText);
    createCaption(frame, unitObject, unitCaption,
                  QRect(fieldRect.right() + 1 + ui::px(layout::kUnitGap), fieldRect.top(),
                        ui::px(layout::kUnitWidth), fieldRect.height()),
                  captionFont, kUnitText);
    return field;
}

std::unique_ptr<ui::QtLabel> createPanelLabel(QWidget* parent, const QString& name, const Box& box,
                                              const QFont& font, const QColor& colour) {
    auto label = std::make_unique<ui::QtLabel>(parent, name);
    label->widget()->setGeometry(box.rect());
    ui::styleLabel(label->widget(), font, colour);
    return label;
}

}  // namespace

MainWindow::MainWindow(ui::MessageBox* messageBox, info::LinkOpener openLink)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_messageBox(messageBox ? *messageBox : m_qtMessageBox),
      m_openLink(openLink ? std::move(openLink) : info::desktopOpener()) {
    setObjectName(QStringLiteral("Form1"));
    ui::styleWindow(this, kFrameCaption);

    createToolbar();
    createThermocouplePanel();
    createRtdPanel();
    createPanelToggle();

    m_model = std::make_unique<ConverterModel>(MainControls{
        *m_Combo1, *m_Option1, *m_Text1, *m_Text2, *m_Text3, *m_Text4, *m_Label5, *m_Label6,
        *m_Label8, *m_Label9, *m_Label10, m_messageBox});
    load();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::createToolbar() {
    struct Picture {
        ui::PictureButton*& button;
        const char* name;
        const char* resource;
        Box box;
        const char* toolTip;
    };
    const Picture pictures[] = {
        {m_Image4, "Image4", ":/pictures/notes.svg", layout::kImage4, "热工资料..."},
        {m_Image6, "Image6", ":/pictures/export.svg", layout::kImage6, "导出分度表..."},
        {m_Image7, "Image7", ":/pictures/recommend.svg", layout::kImage7, "精彩推荐..."},
        {m_Image3, "Image3", ":/pictures/about.svg", layout::kImage3, "关于..."},
        {m_Image8, "Image8", ":/pictures/floating.svg", layout::kImage8, "悬浮窗模式..."},
    };
    for (const Picture& p : pictures) {
        p.button = new ui::PictureButton(this, QString::fromLatin1(p.name), QString::fromLatin1(p.resource));
        p.button->setGeometry(p.box.rect());
        p.button->setToolTip(QString::fromUtf8(p.toolTip));
        p.button->setPointingHand();
    }
    connect(m_Image6, &ui::PictureButton::clicked, this, &MainWindow::openExport);
    connect(m_Image8, &ui::PictureButton::clicked, this, &MainWindow::openFloating);
    connect(m_Image3, &ui::PictureButton::clicked, this, &MainWindow::openModal<info::AboutWindow>);
    connect(m_Image4, &ui::PictureButton::clicked, this, &MainWindow::openModal<info::NotesWindow>);
    connect(m_Image7, &ui::PictureButton::clicked, this, &MainWindow::openModal<info::RecommendationsWindow>);
    m_Image5 = new ui::PictureButton(this, QStringLiteral("Image5"), QStringLiteral(":/pictures/logo.svg"));
    m_Image5->setGeometry(layout::kImage5.rect());
}

void MainWindow::createThermocouplePanel() {
    m_Frame2 = createFrame(this, QStringLiteral("Frame2"), QStringLiteral("热电偶分度"), layout::kFrame2);

    m_Combo1 = std::make_unique<ui::QtChoiceList>(m_Frame2, QStringLiteral("Combo1"));
    QComboBox* combo = m_Combo1->widget();
    combo->setGeometry(layout::kCombo1.rect());
    combo->setFont(ui::heiti(15.75, true));
    combo->setStyleSheet(QStringLiteral("QComboBox { background: %1; color: %2; padding-left: 6px; }"
                                        "QComboBox QAbstractItemView { background: %1; color: %2; }")
                             .arg(rgb(kListBackground), rgb(kGreenText)));

    m_Label8 = createPanelLabel(m_Frame2, QStringLiteral("Label8"), layout::kLabel8, ui::heiti(12, true), QColor(0, 0, 192));
    m_Label5 = createPanelLabel(m_Frame2, QStringLiteral("Label5"), layout::kLabel5, ui::heiti(10.5, true), QColor(64, 64, 64));
    m_Label6 = createPanelLabel(m_Frame2, QStringLiteral("Label6"), layout::kLabel6, ui::heiti(10.5), QColor(96, 96, 96));
    m_Label9 = createPanelLabel(m_Frame2, QStringLiteral("Label9"), layout::kLabel9, ui::heiti(10.5, true), QColor(128, 0, 0));
    m_Label10 = createPanelLabel(m_Frame2, QStringLiteral("Label10"), layout::kLabel10, ui::heiti(10.5, true), QColor(0, 0, 160));

    QGroupBox* frame3 = createFrame(m_Frame2, QStringLiteral("Frame3"), QString(), layout::kFrame3);
    m_Text3 = createField(frame3, QStringLiteral("Text3"), layout::kText3, QColor(192, 64, 0),
                          QStringLiteral("温度"), QStringLiteral("Label11"), QStringLiteral("℃"), QStringLiteral("Label12"));
    m_Text4 = createField(frame3, QStringLiteral("Text4"), layout::kText4, QColor(0, 0, 255),
                          QStringLiteral("电势"), QStringLiteral("Label13"), QStringLiteral("mV"), QStringLiteral("Label14"));
}

void MainWindow::createRtdPanel() {
    m_Frame1 = createFrame(this, QStringLiteral("Frame1"), QStringLiteral("热电阻分度"), layout::kFrame1);
    for (const auto& [name, box] : {std::pair{"Shape1", layout::kShape1}, {"Shape3", layout::kShape3}, {"Shape2", layout::kShape2}})
        (new ui::RoundedOutline(m_Frame1, QString::fromLatin1(name), kShapeOutline))->setGeometry(box.rect());

    m_Option1 = std::make_unique<ui::QtOptionGroup>(m_Frame1, QStringLiteral("Option1"), rtd::rtdCaptions());
    for (int i = 0; i < m_Option1->count(); ++i) {
        QRadioButton* button = m_Option1->button(i);
        button->setGeometry(ui::twipsRect(layout::kOption1[i].left, layout::kOption1[i].top,
                                          layout::kOptionWidth, layout::kOptionHeight));
        ui::styleOption(button, ui::heiti(10.5, true), kGreenText);
    }

    QGroupBox* frame4 = createFrame(m_Frame1, QStringLiteral("Frame4"), QString(), layout::kFrame4);
    m_Text1 = createField(frame4, QStringLiteral("Text1"), layout::kText1, QColor(192, 0, 0),
                          QStringLiteral("温度"), QStringLiteral("Label1"), QStringLiteral("℃"), QStringLiteral("Label2"));
    m_Text2 = createField(frame4, QStringLiteral("Text2"), layout::kText2, QColor(0, 0, 255),
                          QStringLiteral("阻值"), QStringLiteral("Label3"), QStringLiteral("Ω"), QStringLiteral("Label4"));
}

void MainWindow::createPanelToggle() {
    m_Image1 = new ui::PictureButton(this, QStringLiteral("Image1"), QStringLiteral(":/pictures/arrow_show.svg"));
    m_Image2 = new ui::PictureButton(this, QStringLiteral("Image2"), QStringLiteral(":/pictures/arrow_hide.svg"));
    for (ui::PictureButton* toggle : {m_Image1, m_Image2}) {
        toggle->setGeometry(layout::kToggle.rect());
        toggle->raise();  // over Frame2's right edge
    }
    connect(m_Image1, &ui::PictureButton::clicked, this, &MainWindow::showPanel);
    connect(m_Image2, &ui::PictureButton::clicked, this, &MainWindow::hidePanel);
}

// The start-up: the width, the caption, the logo's place, the converter's type list, guard
// flags and first selections (K and Pt100 at 0 °C), and the toggle.
void MainWindow::load() {
    setFixedSize(ui::px(wideWidth()), ui::px(layout::kClientHeight));
    setWindowTitle(QStringLiteral("%1\u3000V%2.%3").arg(QString::fromLatin1(kProductName)).arg(kVersionMajor).arg(kVersionMinor));
    const int logoLeft = wideWidth() / 2 - layout::kImage5.width / 2 - layout::kLogoShift;
    m_Image5->move(ui::px(logoLeft), 0);
    m_model->startUp();
    m_Image2->show();
    m_Image1->hide();
}

int MainWindow::wideWidth() const { return layout::kFrame1.width + layout::kFrame1.left + layout::kWidthMargin; }

void MainWindow::hidePanel() {
    setFixedWidth(ui::px(layout::kFrame1.left));
    m_Frame1->hide();
    m_Image2->hide();
    m_Image1->show();
}

void MainWindow::showPanel() {
    setFixedWidth(ui::px(wideWidth()));
    m_Frame1->show();
    m_Image1->hide();
    m_Image2->show();
}

// Each opening loads the window afresh; it is discarded when closed.
void MainWindow::openExport() {
    table::ExportWindow window(*m_model, m_messageBox, this, [](bool* fellBack) { return table::tableDirectory(fellBack); });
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
    floating->show();
}

// Closing the main window ends the program at once, whatever else is open.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace kelvora
