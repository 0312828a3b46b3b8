#pragma once
// quit_all: ends the program at once (Alt+F4 in every screen, the system's
// request to end the program). Every file of the reader is opened and closed
// within one routine, so there is nothing left open to close.
class QWidget;

namespace kreader {

[[noreturn]] void quit_all();

// Binds Alt+F4 (as a key, in every window of the program), the window
// system's close request on the windows marked below and the session's end
// request to quit_all, for the whole run. A close request on any other
// window closes that window only.
void bind_quit_all();

// Marks a top-level window whose close request ends the program: the main
// window, and the splash that stands for it at start-up.
void close_request_ends_program(QWidget* window);

}  // namespace kreader
