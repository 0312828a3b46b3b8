#pragma once
// Where the library screen's controls lie over its 1024 x 768 background
// pictures. The demo medium draws the buttons of those pictures at the same
// places, so both read them from here.
#include <QRect>

namespace kreader::library_layout {

constexpr int width = 1024;
constexpr int height = 768;

// Tool labels (caption-less, over drawn buttons), in screen coordinates.
constexpr QRect menu1{900, 22, 104, 44};
constexpr QRect MENU3{786, 22, 104, 44};
constexpr QRect save{560, 22, 104, 44};
constexpr QRect notepad{446, 22, 104, 44};
constexpr QRect Printer{332, 22, 104, 44};
constexpr QRect minimize{78, 22, 48, 44};
constexpr QRect Exit{20, 22, 48, 44};

// The web browser and, below it, the panel WebIcon with the zoom tools.
constexpr QRect WebBrowser{20, 96, 680, 598};
constexpr QRect WebIcon{20, 702, 680, 48};
// Zoom tools in screen coordinates (inside WebIcon), right to left.
constexpr QRect ZoomOut{648, 706, 44, 40};
constexpr QRect MaxPage{598, 706, 44, 40};
constexpr QRect ZoomNormal{548, 706, 44, 40};
constexpr QRect Zoomin{498, 706, 44, 40};

// Pageframe1 and what lies on its pages, in screen coordinates.
constexpr QRect Pageframe1{712, 96, 292, 654};
constexpr QRect StartSeach{712, 96, 56, 34};    // the search button, left of the box
constexpr QRect Search_var{774, 96, 230, 34};
constexpr QRect TreeView{712, 140, 292, 610};
constexpr QRect Bar{722, 718, 272, 22};

// Where the screen's title is drawn.
constexpr QRect Title{140, 22, 180, 44};

}  // namespace kreader::library_layout
