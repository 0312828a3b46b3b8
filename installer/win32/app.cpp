#include "app.h"

#include "core/texts.h"

namespace setup {

void EndInstaller() { ExitProcess(0); }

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
