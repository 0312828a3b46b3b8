#pragma once
// The web engine's process-wide set-up, made before the QApplication exists.
//
// The reader's own views show their pages in one profile (flash_profile():
// the menu's movie, the library's and the enlarged view's pages), and the
// engine runs every page of a profile in one renderer process: the library,
// opened over the playing menu, adds a page to that process, not a second
// process. The help viewer has a profile of its own, hence its own renderer.
namespace kreader {

// Puts the engine's switches in QTWEBENGINE_CHROMIUM_FLAGS, where the engine
// reads them (a program's own arguments reach it only after --webEngineArgs,
// and not at all while that variable is set). Switches already there come
// after ours and win.
void set_up_web_engine();

}  // namespace kreader
