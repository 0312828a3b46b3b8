#pragma once
// Where the settings screen's controls lie over its background picture
// image\back_setting.jpg. The demo medium draws the buttons at the same
// places, so both read them from here.
#include <QRect>

namespace kreader::setting_layout {

constexpr int width = 600;
constexpr int height = 430;

// Preview labels (right), swatches, font and colour pickers, in rows.
constexpr QRect font1{320, 84, 250, 56};
constexpr QRect treeviewfont{146, 90, 128, 44};

constexpr QRect font2{320, 164, 250, 56};
constexpr QRect textcolortest{284, 172, 28, 28};
constexpr QRect textfont{146, 170, 128, 44};
constexpr QRect textcolor{20, 170, 116, 44};

constexpr QRect font3{320, 244, 250, 56};
constexpr QRect pavarcolortest{284, 252, 28, 28};
constexpr QRect pavarfont{146, 250, 128, 44};
constexpr QRect pavarcolor{20, 250, 116, 44};

constexpr QRect ok{330, 356, 120, 44};
constexpr QRect exit{150, 356, 120, 44};

// Where the screen's title is drawn.
constexpr QRect Title{20, 16, 560, 48};

// The background colour of the two colour picker areas (r, g, b), which the
// colour dialog opens with.
constexpr int picker_back[3] = {236, 233, 216};

}  // namespace kreader::setting_layout
