// SPDX-License-Identifier: MIT
#include "info/recommendations_window.h"

#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/said.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {
namespace {

using ui::TwipsBox;

// FrmTJ's layout in twips: a row per recommendation, each banner centred in the window and
// its label centred on the banner.
constexpr int kWidth = 5100, kHeight = 3210;
// Banners are 525 high, so 75 twips stay free between rows. The fifth starts at 120 + 4 * 600 =
// 2520 and ends at 3045, within kHeight; a sixth would not fit.
constexpr int kRowPitch = 600;
constexpr TwipsBox kBanner{kWidth / 2 - 4590 / 2, 120, 4590, 525};  // Image1(0)
// The halves are integer divisions: the banner's left is 2550 - 2295 = 255, and the label's is 255
// + 2295 - 2167 = 383.
constexpr TwipsBox kLabel{kBanner.left + kBanner.width / 2 - 4335 / 2, 240, 4335,
                          375};  // Label1(0)
constexpr ui::FontSpec kLabelFont{ui::Face::Songti, 9, true};
constexpr QColor kLabelColour(0, 128, 0);

// Takes the box by value, so the row 0 constants stay as they are.
TwipsBox inRow(TwipsBox box, int row) {
    box.top += kRowPitch * row;
    return box;
}

}  // namespace

RecommendationsWindow::RecommendationsWindow(QWidget* parent, LinkOpener opener)
    : InfoWindow(parent, QStringLiteral("FrmTJ"), kWidth, kHeight, std::move(opener)) {
    setWindowTitle(ui::said(KELVORA_TR("RecommendationsWindow", "常用热工软件推荐")));
    for (int i = 0; i < int(kRecommendations.size()); ++i) {
        const Recommendation& entry = kRecommendations[i];
        // Both names are kept in locals because the specs below take bare pointers into them,
        // which would dangle if the arrays were temporaries.
        const QByteArray banner = QStringLiteral("Image1_%1").arg(i).toLatin1();
        const QByteArray name = QStringLiteral("Label1_%1").arg(i).toLatin1();
        ui::createPicture(this, {banner.constData(), inRow(kBanner, i), ":/pictures/banner.svg"});
        // Created after the banner with the same parent, so it is stacked above the picture it
        // overlaps.
        ui::ClickLabel* label = ui::createLabel(
            this,
            {name.constData(), inRow(kLabel, i), {}, kLabelFont, kLabelColour, Qt::AlignCenter});
        label->setText(ui::said(entry.caption));
        // A row without an address keeps its banner and label but gets no tooltip, hand cursor or
        // click action.
        if (entry.address.empty()) continue;
        const QUrl url = recommendationUrl(entry);
        label->setToolTip(url.toString());
        makeLink(label, url);
    }
}

}  // namespace kelvora::info
