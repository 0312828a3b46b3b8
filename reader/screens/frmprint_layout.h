#pragma once
// Where the print dialog's controls lie over its background picture
// image\back_printer.jpg, which draws every text of the dialog. The demo
// medium draws the picture from the same places.
#include <QRect>

namespace kreader::frmprint_layout {

constexpr int width = 440;
constexpr int height = 350;

// Texts drawn at the right, controls to their left (right to left).
constexpr int kTextLeft = 330;   // the captions run from here to the right edge
constexpr QRect Mycombo1{120, 50, 200, 24};   // printer
constexpr QRect Mylabel3{120, 80, 200, 20};   // its port
constexpr QRect orient1{300, 110, 18, 18};    // portrait
constexpr QRect orient2{190, 110, 18, 18};    // landscape
constexpr QRect MYCOMBO2{120, 140, 200, 24};  // paper
constexpr QRect Mycombo3{120, 172, 200, 24};  // paper source
constexpr QRect range1{300, 206, 18, 18};     // all pages
constexpr QRect range2{300, 232, 18, 18};     // from ... to ...
constexpr QRect Mytext1{200, 230, 50, 22};
constexpr QRect Mytext2{120, 230, 50, 22};
constexpr QRect Check1{300, 262, 18, 18};
// The three buttons, right to left: preview, print, close.
constexpr QRect priview2{300, 298, 120, 38};
constexpr QRect printer{165, 298, 120, 38};
constexpr QRect exit{30, 298, 120, 38};

}  // namespace kreader::frmprint_layout
