// SPDX-License-Identifier: MIT
#include "ui/qt/qt_message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace kelvora::ui {
namespace {

// Shows a box and looks at it while it is open.
struct SeenBox {
    int width = 0;
    int widthForTitle = 0;
    QString button;
};
// show() blocks until the box is closed, so the look inside is queued beforehand: the zero timer
// fires in the box's own event loop, copies what is needed while the box exists, and accept() then
// lets show() return.
SeenBox showAndLook(const char* message, const char* title) {
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.width = box->width();
        seen.widthForTitle = QtMessageBox::widthForTitle(box->windowTitle(), box->font());
        seen.button = box->button(QMessageBox::Ok)->text();
        box->accept();
    });
    QtMessageBox(nullptr).show(message, title);
    return seen;
}

TEST(QtMessageBox, is_wide_enough_for_its_whole_title_beside_the_caption_buttons) {
    for (const auto& [message, title] : {std::pair{"导出完毕！", "恭喜"},
                                         {"参数不能为空", "导出分度表"},
                                         {"阻值不可能为0或负值！", "超出范围"}}) {
        const SeenBox seen = showAndLook(message, title);
        EXPECT_GE(seen.width, seen.widthForTitle) << title;
        // Keeps the check above from passing emptily, as it would if widthForTitle gave zero or
        // next to nothing.
        EXPECT_GT(seen.widthForTitle, 96) << "the title itself counts";
    }
}

TEST(QtMessageBox, its_button_reads_in_chinese) {
    // Looks up the standard Ok button, so it is the translated text that is compared, not one set
    // by the test.
    EXPECT_EQ(showAndLook("导出完毕！", "恭喜").button, "确定");
}

}  // namespace
}  // namespace kelvora::ui
