#pragma once
// Program-wide services of setup.exe (app.cpp).
#include <windows.h>

#include <string>

namespace setup {

// Ends the installer: the process ends at once with exit code 0; no close
// event runs and nothing is asked again.
[[noreturn]] void EndInstaller();

// Whether the path of setup.exe's own folder, the medium's root, is longer
// than the ANSI calls take (more than MAX_PATH characters). The system then
// cannot start the installer in that folder either: Wine starts it in the
// Windows folder instead, where the medium's relative paths find nothing.
bool ProgramFolderTooLong();

// Lets the message loop handle all pending messages once.
void ProcessMessages();

// The default error box: the message (windows-1256) under the program's
// title, error icon, one OK button, owned by `owner`.
void ShowErrorBox(HWND owner, const std::string& message);

// A windows-1256 text as UTF-16, for the wide Win32 calls at the screen edge.
std::wstring Wide(const std::string& cp1256);

}  // namespace setup
