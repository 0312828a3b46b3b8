#pragma once
// Qt's own file dialog made for a Persian user: the sizes and dates of its
// list are written in Qt's Persian locale (the program's own locale stays
// as it is, and so do the system's texts), and the path box shows a path
// left to right inside the right-to-left dialog.
#include <QString>

class QFileDialog;

namespace kreader {

// Call before the dialog shows.
void persian_file_dialog(QFileDialog& dialog);

// A path as left-to-right text that keeps its order in a right-to-left
// line: its leading and trailing slashes stay at its ends.
QString left_to_right(const QString& path);

}  // namespace kreader
