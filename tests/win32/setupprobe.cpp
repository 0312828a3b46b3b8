// setupprobe list        prints setup.exe's windows, their controls and
//                        texts (UTF-8), one per line, tab separated
// setupprobe close HWND  sends the window the system's close command
// setupprobe waitshown HWND ID SECONDS
//                        prints "ready", then "shown" as soon as the control
//                        ID of the window HWND is visible (looked at every
//                        10 ms, so a benchmark can time a screen from
//                        outside without a process start per look); exit 1
//                        and "timeout" when it is not shown in time
// setupprobe gaugeface HWND
//                        prints how a progress bar of the gauge HWND's size,
//                        range and position draws itself: a line "size W H",
//                        then H rows of W pixels, each RRGGBB or "......"
//                        where the bar lets its background through
// setupprobe             (as an installed program) writes its working
//                        folder into started.txt beside itself
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Utf8(const std::wstring& w) {
    if (w.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

// Another process's window: never wait long on a busy thread.
LRESULT Send(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(h, msg, wp, lp, SMTO_ABORTIFHUNG, 2000, &result)) return -1;
    return static_cast<LRESULT>(result);
}

std::string Text(HWND h) {
    wchar_t buf[2048] = {};
    Send(h, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(buf));
    return Utf8(buf);
}

std::string ClassOf(HWND h) {
    wchar_t buf[256] = {};
    GetClassNameW(h, buf, 256);
    return Utf8(buf);
}

BOOL CALLBACK Child(HWND h, LPARAM top) {
    HWND parent = reinterpret_cast<HWND>(top);
    if (GetParent(h) != parent) return TRUE;
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    const std::string cls = ClassOf(h);
    const bool visible = (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
    std::printf("C\t%lu\t%d\t%s\t%d\t%ld\t%ld\t%ld\t%ld\t%s\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(h)),
                GetDlgCtrlID(h), cls.c_str(), visible ? 1 : 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                Text(h).c_str());
    const bool list = _wcsicmp(std::wstring(cls.begin(), cls.end()).c_str(), L"ListBox") == 0;
    const bool combo = _wcsicmp(std::wstring(cls.begin(), cls.end()).c_str(), L"ComboBox") == 0;
    if (list || combo) {
        const UINT count_msg = list ? LB_GETCOUNT : CB_GETCOUNT, text_msg = list ? LB_GETTEXT : CB_GETLBTEXT,
                   len_msg = list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, sel_msg = list ? LB_GETCURSEL : CB_GETCURSEL;
        const LRESULT count = Send(h, count_msg, 0, 0), sel = Send(h, sel_msg, 0, 0);
        for (LRESULT i = 0; i < count && i < 500; ++i) {
            const LRESULT len = Send(h, len_msg, static_cast<WPARAM>(i), 0);
            std::wstring item(static_cast<size_t>(len > 0 && len < 4096 ? len : 0) + 1, L'\0');
            if (len > 0 && len < 4096) Send(h, text_msg, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
            item.resize(wcslen(item.c_str()));
            std::printf("I\t%d\t%ld\t%d\t%s\n", GetDlgCtrlID(h), static_cast<long>(i), i == sel ? 1 : 0,
                        Utf8(item).c_str());
        }
    }
    return TRUE;
}

BOOL CALLBACK Top(HWND h, LPARAM) {
    const std::string cls = ClassOf(h);
    if (cls != "KestorinSetupForm" && cls != "#32770" && cls != "KestorinSetupApp" && cls != "tooltips_class32")
        return TRUE;
    RECT r;
    GetWindowRect(h, &r);
    const auto xid = reinterpret_cast<UINT_PTR>(GetPropA(h, "__wine_x11_whole_window"));
    std::printf("W\t%lu\t%s\t%d\t%d\t%ld\t%ld\t%ld\t%ld\t%lu\t%s\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(h)),
                cls.c_str(), IsWindowVisible(h) ? 1 : 0, IsWindowEnabled(h) ? 1 : 0, r.left, r.top, r.right - r.left,
                r.bottom - r.top, static_cast<unsigned long>(xid), Text(h).c_str());
    EnumChildWindows(h, Child, reinterpret_cast<LPARAM>(h));
    return TRUE;
}

// The progress bar's own face at the gauge's range and position, drawn by a
// bar of this process over two different backgrounds: pixels that differ
// are the see-through ones.
int GaugeFace(HWND gauge) {
    RECT rc;
    if (!GetClientRect(gauge, &rc) || rc.right <= 0 || rc.bottom <= 0) return 2;
    const int w = rc.right, h = rc.bottom;
    // The bounds one by one: PBM_GETRANGE's structure does not cross processes.
    DWORD_PTR pos = 0, low = 0, high = 0;
    SendMessageTimeoutW(gauge, PBM_GETRANGE, TRUE, 0, SMTO_ABORTIFHUNG, 2000, &low);
    SendMessageTimeoutW(gauge, PBM_GETRANGE, FALSE, 0, SMTO_ABORTIFHUNG, 2000, &high);
    SendMessageTimeoutW(gauge, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &pos);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    // A host that paints no background of its own into the bar's edge.
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"SetupProbeHost";
    RegisterClassW(&wc);
    HWND host = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, w, h, nullptr, nullptr, wc.hInstance,
                                nullptr);
    HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | PBS_SMOOTH, 0, 0, w, h, host, nullptr, nullptr,
                               nullptr);
    if (!bar) return 2;
    SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(static_cast<int>(low)), static_cast<LPARAM>(static_cast<int>(high)));
    SendMessageW(bar, PBM_SETPOS, pos, 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC mem = CreateCompatibleDC(nullptr);
    DWORD* faces[2] = {};
    HBITMAP bitmaps[2] = {};
    for (int i = 0; i < 2; ++i) {
        void* bits = nullptr;
        bitmaps[i] = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        faces[i] = static_cast<DWORD*>(bits);
        HGDIOBJ old = SelectObject(mem, bitmaps[i]);
        HBRUSH b = CreateSolidBrush(i ? RGB(255, 255, 255) : RGB(0, 0, 0));
        FillRect(mem, &rc, b);
        DeleteObject(b);
        SendMessageW(bar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
        SelectObject(mem, old);
    }
    GdiFlush();
    std::printf("size %d %d range %d %d position %d\n", w, h, static_cast<int>(low), static_cast<int>(high),
                static_cast<int>(pos));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const DWORD a = faces[0][y * w + x] & 0xFFFFFF, b = faces[1][y * w + x] & 0xFFFFFF;
            if (a != b) std::printf("......");
            else std::printf("%06lX", static_cast<unsigned long>(a));
        }
        std::printf("\n");
    }
    return 0;
}

HWND Handle(const char* text) { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(text, nullptr, 10))); }

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "list") == 0) {
        EnumWindows(Top, 0);
        std::printf("END\n");
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "close") == 0) {
        return PostMessageW(Handle(argv[2]), WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    }
    if (argc >= 3 && std::strcmp(argv[1], "gaugeface") == 0) return GaugeFace(Handle(argv[2]));
    if (argc >= 5 && std::strcmp(argv[1], "waitshown") == 0) {
        const HWND control = GetDlgItem(Handle(argv[2]), std::atoi(argv[3]));
        if (!control) return 2;
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::atof(argv[4]) * 1000);
        std::printf("ready\n");
        std::fflush(stdout);
        while (!(GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE)) {
            if (GetTickCount64() > end) {
                std::printf("timeout\n");
                return 1;
            }
            Sleep(10);
        }
        std::printf("shown\n");
        return 0;
    }
    // Stand-in for an installed program: report the working folder.
    char exe[MAX_PATH] = {}, cwd[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    GetCurrentDirectoryA(MAX_PATH, cwd);
    std::string out = exe;
    out = out.substr(0, out.find_last_of('\\') + 1) + "started.txt";
    if (FILE* f = std::fopen(out.c_str(), "w")) {
        std::fprintf(f, "%s\n", cwd);
        std::fclose(f);
    }
    return 0;
}
