#pragma once
// quit_all: ends the program at once (Alt+F4 in every screen, the system's
// request to end the program). Every file of the reader is opened and closed
// within one routine, so there is nothing left open to close.
namespace kreader {

[[noreturn]] void quit_all();

// Binds Alt+F4 (every window of the program, as a key or as the window
// system's close request) and the session's end request to quit_all, for
// the whole run.
void bind_quit_all();

}  // namespace kreader
