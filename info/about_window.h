// SPDX-License-Identifier: MIT
#pragma once

#include "info/info_window.h"

namespace kelvora::info {

// FrmBQ, the About window: the program's name and version, thanks, and the two home pages.
class AboutWindow : public InfoWindow {
    Q_OBJECT
public:
    AboutWindow(QWidget* parent, LinkOpener opener);
};

}  // namespace kelvora::info
