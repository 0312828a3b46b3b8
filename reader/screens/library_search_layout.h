#pragma once
// Where the search page's controls lie, in screen coordinates of the library
// screen (1024 x 768), over image\back_search.jpg. The box and the search
// button lie where the contents page has its own.
#include <QRect>

namespace kreader::library_search_layout {

constexpr QRect Search_var{774, 96, 230, 34};
constexpr QRect StartSeach{712, 96, 56, 34};
// The option group's two buttons, right to left: combined (1), exact (2).
// Their captions are drawn on the picture, left of each button.
constexpr QRect Option1{980, 140, 22, 24};
constexpr QRect Option2{880, 140, 22, 24};
constexpr QRect Option1Caption{908, 138, 70, 28};
constexpr QRect Option2Caption{808, 138, 70, 28};
// The hit count, with its caption drawn right of it.
constexpr QRect Contor{714, 140, 50, 24};
constexpr QRect ContorCaption{764, 138, 40, 28};
constexpr QRect TreeView{712, 174, 292, 576};

}  // namespace kreader::library_search_layout
