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

inline constexpr Box kExit{14, 12, 44, 40};
inline constexpr Box kMinimize{64, 12, 44, 40};
inline constexpr Box kPrintPage{736, 12, 60, 40};
inline constexpr Box kZoomin{804, 12, 60, 40};
inline constexpr Box kZoomNormal{872, 12, 60, 40};
inline constexpr Box kZoomOut{940, 12, 60, 40};
inline constexpr Box kBrowser{16, 64, 992, 688};

}  // namespace kreader::show_html_layout
