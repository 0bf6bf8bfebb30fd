// SPDX-License-Identifier: MIT
#pragma once

#include "info/info_window.h"

namespace kelvora::info {

// FrmTJ, the recommendations: five banners, each with a link whose tooltip is its address.
class RecommendationsWindow : public InfoWindow {
    Q_OBJECT
public:
    RecommendationsWindow(QWidget* parent, LinkOpener opener);
};

}  // namespace kelvora::info
