#pragma once
// Qt's own Persian translation, so that the standard dialogs (font, colour,
// file, print preview, the system message box) speak Persian and, as the
// translation asks, lay out right to left.
namespace kreader {

// Loads it from Qt's translations folder and installs it in the
// application, with a style whose dialog buttons carry no icons (right to
// left, Qt draws an icon button's caption against its left border); returns
// whether it was found. Call once, after the QApplication exists.
bool load_qt_translation();

}  // namespace kreader
