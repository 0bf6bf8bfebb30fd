// SPDX-License-Identifier: MIT
#include "ui/qt/frame_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <optional>

namespace kelvora::ui {
namespace {

TEST(ClientSize, is_the_outer_size_less_the_frame_but_never_less_than_the_controls_need) {
    struct Case {
        QSize outer;
        QMargins frame;
        QSize needed;
        QSize client;
    };
    const Case cases[] = {
        {{162, 74}, {1, 20, 1, 1}, {153, 50}, {160, 53}},     // the floating window under openbox
        {{162, 74}, {0, 0, 0, 0}, {153, 50}, {162, 74}},      // before the frame is known
        {{329, 196}, {1, 20, 1, 1}, {321, 193}, {327, 193}},  // About: its last label
        {{280, 317}, {4, 30, 4, 4}, {275, 289}, {275, 289}},  // a heavy frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(clientSize(c.outer, c.frame, c.needed), c.client) << c.outer.width();
}

TEST(KeptOnScreen, puts_the_top_left_corner_first_and_the_rest_as_far_as_the_size_allows) {
    struct Case {
        QRect frame;
        QRect area;
        QPoint corner;
    };
    const QRect screen(0, 0, 1024, 600);
    const Case cases[] = {
        {{100, 100, 580, 317}, screen, {100, 100}},           // on the screen: left alone
        {{700, 100, 580, 317}, screen, {444, 100}},           // beyond the right edge
        {{100, 500, 580, 317}, screen, {100, 283}},           // beyond the bottom
        {{-10, -5, 200, 100}, screen, {0, 0}},                // above and left of it
        {{-66, -16, 1160, 634}, screen, {0, 0}},              // larger than the screen, at 2×
        {{100, 0, 580, 317}, {0, 30, 1024, 570}, {100, 30}},  // below a panel at the top
        {{1100, 100, 580, 317}, {1024, 0, 800, 600}, {1100, 100}},  // on a second screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptOnScreen(c.frame, c.area), c.corner) << c.frame.x() << "," << c.frame.y();
}

// Seen under openbox: the floating window's frame at y = −17, its caption above the screen.
TEST(CaptionBroughtBack, moves_a_frame_whose_caption_is_out_of_reach_and_no_other) {
    struct Case {
        QRect frame;
        QRect area;
        std::optional<QPoint> corner;
    };
    const QRect screen(0, 0, 1024, 600);
    const Case cases[] = {
        {{859, -17, 162, 95}, screen, QPoint(859, 0)},  // the caption above the screen
        {{-66, -16, 1160, 634}, screen, QPoint(0, 0)},  // larger than the screen, at 2×
        {{100, 10, 580, 317}, {0, 30, 1024, 570}, QPoint(100, 30)},  // under a panel at the top
        {{100, 700, 580, 317}, screen, QPoint(100, 283)},            // below the screen
        {{100, 100, 580, 317}, screen, std::nullopt},                // on the screen
        {{800, 500, 580, 317}, screen, std::nullopt},  // dragged partly off: its caption in reach
        {{-200, 0, 580, 317}, screen, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(captionBroughtBack(c.frame, c.area), c.corner)
            << c.frame.x() << "," << c.frame.y();
}

// A window placed by `place` when first shown, and kept where it is put after that.
class FramePlacementTest : public testing::Test {
protected:
    void SetUp() override {
        placement = new FramePlacement(&window, QSize(300, 200), FramePlacement::Size::Outer,
                                       [this](QSize) { return firstPlace; });
    }
    void show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint firstPlace = area.topLeft() + QPoint(200, 150);
    QWidget window;
    FramePlacement* placement = nullptr;
};

TEST_F(FramePlacementTest, places_once_then_keeps_the_window_through_hiding_and_new_widths) {
    show();
    EXPECT_EQ(window.pos(), firstPlace);
    const QPoint put = area.topLeft() + QPoint(100, 100);
    window.move(put);
    window.hide();
    firstPlace = area.topLeft() + QPoint(300, 300);  // would be the place now
    show();
    EXPECT_EQ(window.pos(), put) << "shown again where it was put";
    placement->setOuterWidth(200);
    EXPECT_EQ(window.frameGeometry().width(), 200);
    EXPECT_EQ(window.pos(), put) << "a new width keeps the left edge";
}

// The window manager may put a window after it was placed, or report its frame late: a caption
// bar above the screen is brought back at once, and a window moved within reach is left.
TEST_F(FramePlacementTest, brings_back_a_caption_put_above_the_screen_after_placing) {
    show();
    window.move(area.left() + 100, area.top() - 17);
    EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft() + QPoint(100, 0));
    window.move(area.left() + 100, area.bottom() - 50);
    EXPECT_EQ(window.pos(), QPoint(area.left() + 100, area.bottom() - 50))
        << "its caption in reach";
}

TEST_F(FramePlacementTest, keeps_a_window_that_grows_on_the_screen) {
    show();
    window.move(area.right() + 1 - 300, area.top() + 50);  // against the right edge
    placement->setOuterWidth(400);
    EXPECT_EQ(window.frameGeometry().right(), area.right());
    EXPECT_EQ(window.y(), area.top() + 50);
}

}  // namespace
}  // namespace kelvora::ui
