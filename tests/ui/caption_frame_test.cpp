// SPDX-License-Identifier: MIT
#include "ui/qt/caption_frame.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace kelvora::ui {
namespace {

// The caption follows what is drawn, whichever way the title, font or width was changed:
// QGroupBox::setTitle is not virtual, so a call through the base class must refit too.
TEST(CaptionFrame, fits_its_caption_to_the_title_however_it_was_set) {
    CaptionFrame frame(Qt::black, nullptr);
    frame.resize(110, 100);
    QGroupBox& box = frame;
    box.setTitle(QStringLiteral("分度"));
    const QFont fullSize = frame.captionFont();
    box.setTitle(QStringLiteral("热电偶分度表导出"));  // wider than the frame at full size
    EXPECT_LT(QFontMetrics(frame.captionFont()).horizontalAdvance(box.title()),
              QFontMetrics(fullSize).horizontalAdvance(box.title()))
        << "drawn in a smaller size of its font";
    EXPECT_LE(frame.captionRect().right(), frame.width());
}

}  // namespace
}  // namespace kelvora::ui
