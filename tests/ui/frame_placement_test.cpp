#include "ui/qt/frame_placement.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kelvora::ui
