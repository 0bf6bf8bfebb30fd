#include "info/recommendations_window.h"

#include "ui/qt/fonts.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {
namespace {

constexpr int kWidth = 5100, kHeight = 3210;
constexpr int kBannerWidth = 4590, kBannerHeight = 525, kBannerTop = 120;
constexpr int kLabelWidth = 4335, kLabelHeight = 375, kLabelTop = 240;
constexpr int kRowPitch = 600;

}  // namespace

RecommendationsWindow::RecommendationsWindow(QWidget* parent, LinkOpener opener)
    : InfoWindow(parent, QStringLiteral("FrmTJ"), kWidth, kHeight, std::move(opener)) {
    setWindowTitle(QStringLiteral("常用热工软件推荐"));
    for (int i = 0; i < int(kRecommendations.size()); ++i) {
        const Recommendation& entry = kRecommendations[i];
        // Each banner centred in the window, its label centred on the banner.
        const int bannerLeft = kWidth / 2 - kBannerWidth / 2;
        auto* banner = new ui::PictureButton(this, QStringLiteral("Image1_%1").arg(i), QStringLiteral(":/pictures/banner.svg"));
        banner->setGeometry(ui::twipsRect(bannerLeft, kBannerTop + kRowPitch * i, kBannerWidth, kBannerHeight));

        auto* label = new ui::ClickLabel(QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size())), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setGeometry(ui::twipsRect(bannerLeft + kBannerWidth / 2 - kLabelWidth / 2, kLabelTop + kRowPitch * i,
                                         kLabelWidth, kLabelHeight));
        label->setAlignment(Qt::AlignCenter);
        ui::styleLabel(label, ui::songti(9, true), QColor(0, 128, 0));
        if (entry.address.empty()) continue;
        const QUrl url = recommendationUrl(entry);
        label->setToolTip(url.toString());
        makeLink(label, url);
    }
}

}  // namespace kelvora::info
