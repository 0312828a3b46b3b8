#pragma once
// What the search page's background (image/back_search.jpg) shows besides
// the library screen's tools: the captions of the two mode buttons and of
// the hit count, beside the places where the screen lays those controls.
#include <QImage>

namespace demo {

void draw_search_page_captions(QImage& img);

}  // namespace demo
