#pragma once
// The transient notice window: a small borderless window at the top right of
// the reader's main window with one short text (windows-1256).
//
// Non-blocking: the program goes on at once; the notice goes away at the next
// key press or click, or after a few seconds. Blocking: waits until the user
// presses a key or clicks (that key or click is used up), then goes away.
#include <string_view>

class QWidget;

namespace kreader {

void notice(std::string_view text, bool wait = false);

// The notice window while one shows, else null.
QWidget* notice_window();
// Whether a blocking notice is waiting for its key or click.
bool notice_waiting();

}  // namespace kreader
