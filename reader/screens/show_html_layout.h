#pragma once
// Where the enlarged view's tools lie on its background picture
// image\back_full1.jpg (1024 x 768). The demo medium draws the buttons at
// these places and the screen lays its hot areas over them.
namespace kreader::show_html_layout {

struct Box {
    int x, y, w, h;
};

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;

// The hover pictures are shared with the library screen's tools of the same
// names, so each tool has the size of its namesake there.
inline constexpr Box kExit{20, 12, 48, 44};
inline constexpr Box kMinimize{78, 12, 48, 44};
inline constexpr Box kPrintPage{810, 14, 44, 40};
inline constexpr Box kZoomin{860, 14, 44, 40};
inline constexpr Box kZoomNormal{910, 14, 44, 40};
inline constexpr Box kZoomOut{960, 14, 44, 40};
inline constexpr Box kBrowser{20, 66, 984, 686};
inline constexpr Box kTitle{380, 14, 260, 40};

}  // namespace kreader::show_html_layout
