#pragma once

#include "ui/qt/twips.h"

// Form1's layout in twips, from the top-left corner of the client area or of the enclosing
// frame.
namespace kelvora::layout {

using Box = ui::TwipsBox;

inline constexpr int kClientHeight = 4455;  // the frames' bottom, 4335, and a 120 margin
inline constexpr int kWidthMargin = 160;    // beyond Frame1's right edge

inline constexpr Box kImage4{120, 120, 915, 885};    // 热工资料
inline constexpr Box kImage6{1080, 120, 930, 855};   // 导出分度表
inline constexpr Box kImage5{2040, 0, 4095, 990};    // logo, centred at start-up
inline constexpr Box kImage7{6240, 120, 735, 855};   // 精彩推荐
inline constexpr Box kImage3{7080, 240, 600, 750};   // 关于
inline constexpr Box kImage8{7800, 120, 645, 870};   // 悬浮窗模式
inline constexpr Box kToggle{3960, 2520, 165, 180};  // Image1 and Image2, on one spot
inline constexpr int kLogoShift = 180;

inline constexpr Box kFrame2{120, 1080, 3855, 3255};
inline constexpr Box kCombo1{600, 240, 2775, 435};
inline constexpr Box kLabel8{120, 780, 1215, 330};
inline constexpr Box kLabel5{1335, 780, 1335, 330};
inline constexpr Box kLabel6{2670, 780, 1125, 330};
inline constexpr Box kLabel9{120, 1215, 1695, 330};
inline constexpr Box kLabel10{1815, 1215, 1980, 330};
inline constexpr Box kFrame3{120, 1680, 3615, 1455};
inline constexpr Box kText3{1080, 240, 1935, 495};
inline constexpr Box kText4{1080, 840, 1935, 495};

inline constexpr Box kFrame1{4200, 1080, 4335, 3255};
inline constexpr Box kShape1{120, 240, 4095, 615};
inline constexpr Box kShape3{120, 840, 4095, 375};
inline constexpr Box kShape2{120, 1200, 4095, 375};
inline constexpr Box kFrame4{120, 1680, 4095, 1455};
inline constexpr Box kText1{1200, 240, 2295, 495};
inline constexpr Box kText2{1200, 840, 2295, 495};

// Option1(i) by index: row tops 360, 600, 960, 1320 and columns 240, 1560, 3000.
inline constexpr int kOptionWidth = 1200;
inline constexpr int kOptionHeight = 240;
inline constexpr struct {
    int left, top;
} kOption1[11] = {{240, 360},  {1560, 360},  {3000, 360}, {240, 600},  {1560, 600}, {3000, 600},
                  {240, 960},  {1560, 960},  {240, 1320}, {1560, 1320}, {3000, 960}};

// The unit captions beside the fields, inside Frame3 and Frame4: the name left of the field,
// the unit right of it.
inline constexpr int kNameLeft = 120;
inline constexpr int kNameWidth = 900;
inline constexpr int kUnitGap = 60;
inline constexpr int kUnitWidth = 540;

}  // namespace kelvora::layout
