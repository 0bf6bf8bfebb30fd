// SPDX-License-Identifier: MIT
#include "info/about_window.h"

#include <QGroupBox>

#include "common/version.h"
#include "ui/qt/caption_frame.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {
namespace {

using ui::Face;

// FrmBQ's layout in twips.
// clang-format off
constexpr int kWidth = 4935, kHeight = 2940;

// The colours used by the label tables below, as red, green and blue from 0 to 255. kHelpColour
// serves two labels, Label1 and Label5, so changing it recolours both.
constexpr QColor kProductColour(0, 0, 255);
constexpr QColor kVersionColour(128, 64, 0);
constexpr QColor kThanksColour(128, 0, 0);
constexpr QColor kHelpColour(255, 128, 0);
constexpr QColor kHomeColour(0, 0, 0);
constexpr QColor kBackupColour(255, 0, 255);

// Boxes are left, top, width, height. The frame leaves the same margin on both sides: 120 + 4695 =
// 4815, which is 120 short of kWidth.
constexpr ui::FrameSpec kFrame1{"Frame1", {120, 0, 4695, 1695}};
// Measured from Frame1's corner, since the constructor makes the frame their parent. Image3 ends
// where Image1 begins: 1680 + 1320 = 3000.
constexpr ui::PictureSpec kPictures[] = {
    {"Image2", {840, 120, 720, 720}, ":/pictures/icon.svg"},
    {"Image3", {1680, 240, 1320, 465}, ":/pictures/logo.svg"},
    {"Image1", {3000, 120, 1440, 1440}, ":/pictures/gauge.svg"},
};
// On Frame1; their texts are the product's name and version.
constexpr ui::LabelSpec kLabel2{"Label2", {240, 960, 1335, 330}, {}, {Face::Heiti, 14.25, true}, kProductColour, Qt::AlignHCenter};
// Sits just below Label2, which ends at 960 + 330 = 1290, and ends at 1620, inside the frame's
// height of 1695.
constexpr ui::LabelSpec kLabel3{"Label3", {480, 1320, 1335, 300}, {}, {Face::Heiti, 10.5, true}, kVersionColour, Qt::AlignHCenter};

// Unlike the labels with an empty caption, these carry their whole text here, so the constructor
// creates them in a loop and sets nothing afterwards. Label1 and Label5 share a row and meet at
// 120 + 2520 = 2640; widening one without moving the other makes them overlap.
constexpr ui::LabelSpec kTexts[] = {
    {"Label6", {210, 1800, kWidth - 2 * 210, 240}, KELVORA_TR("AboutWindow", "软件完善靠大家，“热工资料”中对“挑刺者”表示感谢！"), {Face::Heiti, 8.5}, kThanksColour, Qt::AlignHCenter},
    {"Label1", {120, 2040, 2520, 240}, KELVORA_TR("AboutWindow", "帮助：见主页上的用户手册"), {Face::Heiti, 10.5, true}, kHelpColour},
    // Right-aligned on the window's margin, ending where a 1335-twip label at 3480 would.
    {"Label5", {2640, 2040, 2175, 240}, KELVORA_TR("AboutWindow", "Kelvora 开发组"), {Face::Heiti, 10.5, true}, kHelpColour, Qt::AlignRight},
};
// The links; their texts are the addresses after "主页" and "备用主页". Both are underlined
// at load.
constexpr ui::LabelSpec kLabel7{"Label7", {495, 2280, kWidth - 2 * 495, 360}, {}, {Face::Heiti, 14.25, true, true}, kHomeColour, Qt::AlignHCenter};
// Starts where Label7 ends, 2280 + 360 = 2640, so a change to either height or top has to be
// carried over to the other.
constexpr ui::LabelSpec kLabel4{"Label4", {255, 2640, kWidth - 2 * 255, 255}, {}, {Face::Heiti, 10.5, true, true}, kBackupColour, Qt::AlignHCenter};
// clang-format on

}  // namespace

AboutWindow::AboutWindow(QWidget* parent, LinkOpener opener)
    : InfoWindow(parent, QStringLiteral("FrmBQ"), kWidth, kHeight, std::move(opener)) {
    // The leading space separates the name from the version in the title; 2 and 5 would give "
    // V2.5". Label3 shows the same string, space included.
    const QString version = QStringLiteral(" V%1.%2").arg(kVersionMajor).arg(kVersionMinor);
    // Both values go in with one arg call, which replaces the markers in a single pass, so a
    // percent sign in the name is not taken for a marker.
    setWindowTitle(
        ui::said(KELVORA_TR("AboutWindow", "关于%1%2")).arg(QLatin1String(kProductName), version));

    QGroupBox* frame = ui::createFrame(this, kFrame1);
    for (const ui::PictureSpec& picture : kPictures) ui::createPicture(frame, picture);
    ui::createLabel(frame, kLabel2)->setText(QString::fromLatin1(kProductName));
    ui::createLabel(frame, kLabel3)->setText(version);
    for (const ui::LabelSpec& text : kTexts) ui::createLabel(this, text);

    const QUrl home = homePage();
    ui::ClickLabel* homeLink = ui::createLabel(this, kLabel7);
    // Shows only the last part of the path, while the link below keeps the full address.
    homeLink->setText(ui::said(KELVORA_TR("AboutWindow", "主页%1")).arg(home.fileName()));
    // Has to follow setText, because it is given the text the label holds by then.
    ui::widenToTexts(homeLink, {homeLink->text()});
    makeLink(homeLink, home);

    const QUrl backup(QString::fromLatin1(kBackupHomePage));
    ui::ClickLabel* backupLink = ui::createLabel(this, kLabel4);
    backupLink->setText(ui::said(KELVORA_TR("AboutWindow", "备用主页%1")).arg(backup.toString()));
    makeLink(backupLink, backup);
}

}  // namespace kelvora::info
