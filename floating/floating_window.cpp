#include "floating/floating_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "ui/qt/fonts.h"
#include "ui/qt/window_style.h"

namespace kelvora::floating {
namespace {

using ui::TwipsBox;

constexpr int kWidth = 2430;
constexpr int kHeight = 1116;
constexpr int kScreenMargin = 50;  // from the screen's right and top edges

constexpr TwipsBox kLabel2{0, 0, 1095, 255}, kLabel1{1200, 0, 1095, 255};
constexpr TwipsBox kText3{240, 240, 855, 270}, kText4{240, 480, 855, 270};
constexpr TwipsBox kText1{1440, 240, 855, 270}, kText2{1440, 480, 855, 270};
constexpr int kMarkerWidth = 240;
constexpr int kMarkerHeight = 270;

const QColor kCaptionText(255, 255, 0);
const QColor kFieldBackground(192, 255, 192);

std::unique_ptr<ui::QtTextField> createField(QWidget* window, const char* name, const TwipsBox& box) {
    auto field = std::make_unique<ui::QtTextField>(window, QString::fromLatin1(name));
    field->widget()->setGeometry(box.rect());
    field->widget()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->widget()->setFont(ui::songti(9));
    ui::styleField(field->widget(), kFieldBackground, Qt::black);
    return field;
}

// A clickable type caption: centred yellow text on the system's button-text colour.
std::unique_ptr<ui::QtLabel> createTypeCaption(QWidget* window, const char* name, const TwipsBox& box) {
    auto label = std::make_unique<ui::QtLabel>(window, QString::fromLatin1(name));
    ui::ClickLabel* widget = label->widget();
    widget->setGeometry(box.rect());
    widget->setAlignment(Qt::AlignCenter);
    widget->setFont(ui::heiti(10.5, true));
    widget->setCursor(Qt::PointingHandCursor);
    widget->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                              .arg(ui::rgb(kCaptionText), ui::rgb(window->palette().color(QPalette::ButtonText))));
    return label;
}

}  // namespace

FloatingWindow::FloatingWindow(ConverterModel& model, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("FrmXF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("分度表-[Orvik]"));
    ui::styleWindow(this, Qt::black);
    setFixedSize(ui::px(kWidth), ui::px(kHeight));

    m_Label2 = createTypeCaption(this, "Label2", kLabel2);
    m_Label1 = createTypeCaption(this, "Label1", kLabel1);
    const struct {
        const char* name;
        const char* caption;
        const char* toolTip;
        int left, top;
    } markers[] = {{"Label5", "t", "℃", 0, 240}, {"Label6", "E", "mV", 0, 480},
                   {"Label3", "t", "℃", 1200, 240}, {"Label4", "R", "Ω", 1200, 480}};
    const QColor highlight = palette().color(QPalette::Highlight);
    for (const auto& m : markers) {
        QLabel* marker = ui::createCaption(this, QString::fromLatin1(m.name), QString::fromLatin1(m.caption),
                                           ui::twipsRect(m.left, m.top, kMarkerWidth, kMarkerHeight),
                                           ui::heiti(15, true), highlight, Qt::AlignHCenter);
        marker->setToolTip(QString::fromUtf8(m.toolTip));
    }
    m_Text3 = createField(this, "Text3", kText3);
    m_Text4 = createField(this, "Text4", kText4);
    m_Text1 = createField(this, "Text1", kText1);
    m_Text2 = createField(this, "Text2", kText2);

    m_panel = std::make_unique<FloatingPanel>(
        model, FloatingControls{*m_Text1, *m_Text2, *m_Text3, *m_Text4, *m_Label1, *m_Label2});
    connect(m_Label1->widget(), &ui::ClickLabel::clicked, this, [this] { m_panel->Label1_Click(); });
    connect(m_Label2->widget(), &ui::ClickLabel::clicked, this, [this] { m_panel->Label2_Click(); });
    m_panel->load();
}

FloatingWindow::~FloatingWindow() = default;

// Placed once its frame is known: 50 twips in from the screen's right and top edges.
void FloatingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.right() + 1 - frameGeometry().width() - ui::px(kScreenMargin),
             area.top() + ui::px(kScreenMargin));
    }
    m_mainWindow->hide();
}

// Any close, by the close box or by the system, shows the main window again.
void FloatingWindow::closeEvent(QCloseEvent* event) {
    m_mainWindow->show();
    event->accept();
}

}  // namespace kelvora::floating
