// setup.exe: the installer's start. COM on the one thread, the program's
// title, the four screens in their order, then the event loop; the program
// ends only through EndInstaller.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "app.h"
#include "core/texts.h"
#include "forms.h"

namespace setup {

TForm1* Form1 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;

namespace {

// The application window: carries the program's title (the task bar
// button's text) and owns the screens. Closing it closes the main form.
LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if ((msg == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_CLOSE) || msg == WM_CLOSE) {
        if (Form1) PostMessageW(Form1->Window(), WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND CreateApplicationWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = AppProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KestorinSetupApp";
    RegisterClassW(&wc);
    return CreateWindowExW(0, wc.lpszClassName, Wide(icore::kProgramTitle).c_str(),
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

}  // namespace setup

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace setup;
    CoInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);

    HWND app = CreateApplicationWindow();
    Form1 = new TForm1;
    Form1->Create(app);  // the already-installed check runs here
    Form3 = new TForm3;
    Form3->Create(app);
    Form4 = new TForm4;
    Form4->Create(app);
    Form5 = new TForm5;
    Form5->Create(app);
    EndWithoutPictures();

    // Shown at no size: it only carries the task bar button.
    ShowWindow(app, SW_SHOWNOACTIVATE);
    Form1->Show();
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    EndInstaller();
}
