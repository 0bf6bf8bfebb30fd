// SPDX-License-Identifier: MIT
#pragma once

#include "info/info_window.h"

namespace kelvora::info {

// FrmDoc, the reference notes: a read-only, scrollable text under a banner and a link.
class NotesWindow : public InfoWindow {
    Q_OBJECT
public:
    NotesWindow(QWidget* parent, LinkOpener opener);
};

}  // namespace kelvora::info
