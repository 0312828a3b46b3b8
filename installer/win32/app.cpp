#include "app.h"

#include "core/texts.h"

#include <vector>

namespace setup {

void EndInstaller() { ExitProcess(0); }

bool ProgramFolderTooLong() {
    std::vector<wchar_t> buf(MAX_PATH);
    DWORD n;
    while ((n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()))) >= buf.size())
        buf.resize(buf.size() * 2);
    const std::wstring exe(buf.data(), n);
    const size_t slash = exe.find_last_of(L"\\/");
    return slash != std::wstring::npos && slash > MAX_PATH;
}

void ProcessMessages() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            return;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

std::wstring Wide(const std::string& cp1256) {
    if (cp1256.empty()) return {};
    int n = MultiByteToWideChar(1256, 0, cp1256.data(), static_cast<int>(cp1256.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(1256, 0, cp1256.data(), static_cast<int>(cp1256.size()), w.data(), n);
    return w;
}

void ShowErrorBox(HWND owner, const std::string& message) {
    MessageBoxW(owner, Wide(message).c_str(), Wide(icore::kProgramTitle).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace setup
