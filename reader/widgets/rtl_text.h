#pragma once
// The reader's plain-text boxes read Persian: every line right to left and
// flush right, whatever letter it starts with (a line of hyphens, a Latin
// word), as the notes editor shows them.
class QPlainTextEdit;

namespace kreader {

void set_right_to_left_text(QPlainTextEdit& edit);

}  // namespace kreader
