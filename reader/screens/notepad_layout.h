#pragma once
// Where the notes screen's controls lie over its background picture
// image\back_notpad.jpg. The demo medium draws the buttons at the same
// places, so both read them from here.
#include <QRect>

namespace kreader::notepad_layout {

constexpr int width = 640;
constexpr int height = 520;

// Click areas, right to left. Exit and minimize share their hover pictures
// (image\mini.png, image\retern.png) with the library screen's tools of the
// same names, so they have those tools' size.
constexpr QRect printer{516, 18, 104, 44};
constexpr QRect clear{404, 18, 104, 44};
constexpr QRect save{292, 18, 104, 44};
constexpr QRect open{180, 18, 104, 44};
constexpr QRect minimize{78, 18, 48, 44};
constexpr QRect Exit{20, 18, 48, 44};

constexpr QRect Edit1{20, 76, 600, 424};

}  // namespace kreader::notepad_layout
