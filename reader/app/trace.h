#pragma once
// Test hook: when the environment variable KESTORIN_TRACE names a file, the
// reader appends one line per notable event to it, so GUI tests can see what
// happened without reading the screen. Without the variable it costs nothing.
//
// Lines written so far (keep them stable, tests read them; add your own the same way):
//   "start"                         set-up begins
//   "display question" / "display question no"   the resolution question, and No to it
//   "register DLL\flash.ocx"        the player test failed and the registration step ran
//   "setup done"                    environment set-up finished
//   "main.swf missing"              the menu movie is absent (message shown)
//   "splash shown <ms>" / "splash closed <why>"   (why: timer, click, key)
//   "menu ready"                    the movie plays in the main form ("movie failed <why>")
//   "KillFlashMenu"                 the player's right-click menu was removed
//   "menu refused"                  a right click met the removed menu
//   "fscommand <command> <args>"    every FSCommand of the movie, as received
//   "play click.wav"                the click sound
//   "open_library <booklink>" / "open_settings" / "help <page file name>"
//   "help closed"  "help minimize"  "minimize"  "keymode FA|EN"
//   "escape" (Escape on the main form)  "exit" (the form's unload)  "quit_all"
//   "setting shown"  "setting font <picker> <font text>" / "setting font cancelled"
//   "setting colour <picker> <number>" / "setting colour cancelled"
//   "setting ok cfg|cfg-failed css|css-failed"  "setting closed ok|exit"
//   "notepad shown|print|clear|exit"  "play printer.wav"  "open_print_dialog"
//   "notes_export"  "notes_import"
#include <string_view>

class QString;

namespace kreader {

void trace(std::string_view line);
inline void trace(const char* line) { trace(std::string_view(line)); }
void trace(const QString& line);
bool tracing();

}  // namespace kreader
