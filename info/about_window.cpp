#include "info/about_window.h"

#include <QGroupBox>

#include "common/version.h"
#include "ui/qt/fonts.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {
namespace {

using ui::TwipsBox;

constexpr int kWidth = 4935, kHeight = 2940;

ui::ClickLabel* createLabel(QWidget* parent, const char* name, const QString& text, const TwipsBox& box,
                            const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    auto* label = new ui::ClickLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box.rect());
    label->setAlignment(alignment | Qt::AlignVCenter);
    ui::styleLabel(label, font, colour);
    return label;
}

void createPicture(QWidget* parent, const char* name, const char* resource, const TwipsBox& box) {
    auto* picture = new ui::PictureButton(parent, QString::fromLatin1(name), QString::fromLatin1(resource));
    picture->setGeometry(box.rect());
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent, LinkOpener opener)
    : InfoWindow(parent, QStringLiteral("FrmBQ"), kWidth, kHeight, std::move(opener)) {
    const QString version = QStringLiteral(" V%1.%2").arg(kVersionMajor).arg(kVersionMinor);
    setWindowTitle(QStringLiteral("关于%1%2").arg(QLatin1String(kProductName), version));

    QGroupBox* frame = ui::createFrame(this, QStringLiteral("Frame1"), QString(), {120, 0, 4695, 1695}, {});
    createPicture(frame, "Image2", ":/pictures/icon.svg", {840, 120, 720, 720});
    createPicture(frame, "Image3", ":/pictures/logo.svg", {1680, 240, 1320, 465});
    createPicture(frame, "Image1", ":/pictures/gauge.svg", {3000, 120, 1440, 1440});
    createLabel(frame, "Label2", QString::fromLatin1(kProductName), {240, 960, 1335, 330},
                ui::heiti(14.25, true), QColor(0, 0, 255), Qt::AlignHCenter);
    createLabel(frame, "Label3", version, {480, 1320, 1335, 300}, ui::heiti(10.5, true),
                QColor(128, 64, 0), Qt::AlignHCenter);

    createLabel(this, "Label6", QStringLiteral("软件完善靠大家，“热工资料”中对“挑刺者”表示感谢！"),
                {210, 1800, kWidth - 2 * 210, 240}, ui::heiti(8.5), QColor(128, 0, 0), Qt::AlignHCenter);
    createLabel(this, "Label1", QStringLiteral("帮助：见主页上的用户手册"), {120, 2040, 2520, 240},
                ui::heiti(10.5, true), QColor(255, 128, 0), Qt::AlignLeft);
    // Right-aligned on the window's margin, ending where a 1335-twip label at 3480 would.
    createLabel(this, "Label5", QStringLiteral("Kelvora 开发组"), {2640, 2040, 2175, 240},
                ui::heiti(10.5, true), QColor(255, 128, 0), Qt::AlignRight);

    const QUrl home = homePage();
    QFont homeFont = ui::heiti(14.25, true);
    homeFont.setUnderline(true);
    ui::ClickLabel* homeLink = createLabel(this, "Label7", QStringLiteral("主页") + home.fileName(),
                                           {495, 2280, kWidth - 2 * 495, 360}, homeFont, Qt::black, Qt::AlignHCenter);
    makeLink(homeLink, home);

    const QUrl backup(QString::fromLatin1(kBackupHomePage.data(), qsizetype(kBackupHomePage.size())));
    ui::ClickLabel* backupLink = createLabel(this, "Label4", QStringLiteral("备用主页") + backup.toString(),
                                             {255, 2640, kWidth - 2 * 255, 255}, ui::heiti(10.5, true),
                                             QColor(255, 0, 255), Qt::AlignHCenter);
    QFont underlined = backupLink->font();
    underlined.setUnderline(true);  // set at load, as the home page's is by design
    backupLink->setFont(underlined);
    makeLink(backupLink, backup);
}

}  // namespace kelvora::info
