// Welcome screen and the already-installed check.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app.h"
#include "core/startup.h"
#include "core/texts.h"
#include "forms.h"
#include "ids.h"

namespace setup {

namespace {
constexpr char kUninstallKey[] = "Software\\Microsoft\\windows\\CurrentVersion\\uninstall\\Kestorin";
}

TForm1::TForm1() : Screen(824, 704, icore::kCaptionWelcome) {}

void TForm1::OnCreate() {
    CheckInstalled();
    LoadPicture(image1_, L"welcome.gif");
    AddHotArea(id::kForm1Next, Rect(474, 533, 83, 35), [this] { NextClick(); }, nullptr, [this] { NextClick(); });
}

// A registered installation whose program still exists is started instead
// of installing again; the installer then ends.
void TForm1::CheckInstalled() {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    std::string program;
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, "MainProgram", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && size > 0) {
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            RegCloseKey(key);
            ShowErrorBox(hwnd_, "Invalid data type for 'MainProgram'");
            return;
        }
        std::vector<char> buf(size + 1, '\0');
        if (RegQueryValueExA(key, "MainProgram", nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size) ==
            ERROR_SUCCESS)
            program = buf.data();
    }
    RegCloseKey(key);
    if (program.empty()) return;
    const DWORD attributes = GetFileAttributesA(program.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    const std::string folder = icore::ProgramFolder(program);
    ShellExecuteA(hwnd_, "open", program.c_str(), "", folder.c_str(), SW_SHOW);
    EndInstaller();
}

void TForm1::NextClick() {
    Form3->Show();
    Hide();
}

void TForm1::OnKey(wchar_t key) {
    if (key == L'\r') NextClick();
    else if (key == 0x1B) AskToLeave();
}

void TForm1::OnClose() { AskToLeave(); }

}  // namespace setup
