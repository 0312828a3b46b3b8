#include "screen.h"

#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <vector>

#include "app.h"
#include "core/texts.h"

namespace setup {

namespace {

// An event handler's failure goes to the default error box; the screen
// stays as the handler left it.
template <class F>
void Guarded(HWND owner, F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(owner, e.what());
    }
}

constexpr wchar_t kClassName[] = L"KestorinSetupForm";
// Paths of the screen pictures that could not be read or decoded.
std::vector<std::wstring>& UnreadablePictures() {
    static std::vector<std::wstring> paths;
    return paths;
}
std::vector<Screen*>& AllScreens() {
    static std::vector<Screen*> screens;
    return screens;
}

std::wstring ToWide(const std::string& text, TextKind kind) {
    if (kind == TextKind::Persian) return Wide(text);
    if (text.empty()) return {};
    int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), w.data(), n);
    return w;
}

void RegisterFormClass() {
    static bool done = false;
    if (done) return;
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);
    done = true;
}

}  // namespace

namespace {

HFONT MakeFont(const wchar_t* face, int pixels) {
    return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ARABIC_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// Whether the system has the face itself rather than a stand-in for it.
bool IsFace(HFONT font, const wchar_t* face) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t got[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, got);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return lstrcmpiW(got, face) == 0;
}

}  // namespace

// The screens' fonts must join Persian letters. Where the system lacks the
// face and would put an unrelated stand-in in its place, a face known to
// shape Arabic script is taken instead.
HFONT ScreenFont(const wchar_t* face, int pixels) {
    HFONT font = MakeFont(face, pixels);
    if (IsFace(font, face)) return font;
    for (const wchar_t* other : {L"DejaVu Sans", L"Noto Sans Arabic", L"Segoe UI"}) {
        HFONT candidate = MakeFont(other, pixels);
        if (IsFace(candidate, other)) {
            DeleteObject(font);
            return candidate;
        }
        DeleteObject(candidate);
    }
    return font;
}

Screen::Screen(int width, int height, std::string caption_cp1256)
    : width_(width), height_(height), caption_(std::move(caption_cp1256)) {}

void Screen::Create(HWND owner) {
    RegisterFormClass();
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width_) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height_) / 2;
    hwnd_ = CreateWindowExW(WS_EX_RTLREADING, kClassName, Wide(caption_).c_str(),
                            WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN, x, y, width_, height_, owner, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Screen::Proc));
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (tooltip_) {
        static HFONT hint_font = ScreenFont(L"Tahoma", 13);
        SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(hint_font), FALSE);
    }
    AllScreens().push_back(this);
    OnCreate();
    ApplyShape();
}

// The form colour is see-through: the window's region holds the picture's
// other pixels only, so that the form colour is neither drawn nor takes a
// mouse press. The region is set once per picture. A colour key on a
// layered window would give the same look, but Wine then works out the
// window's shape anew from its pixels on every repaint, which the install's
// per-file gauge and label make thousands of times.
void Screen::ApplyShape() {
    const Picture* p = CurrentPicture();
    // No picture shown: nothing of the form is. A picture that could not be
    // read leaves the plain form, so that the screen stays on view.
    HRGN shape = !p ? CreateRectRgn(0, 0, 0, 0) : p->Loaded() ? p->Shape() : nullptr;
    SetWindowRgn(hwnd_, shape, IsWindowVisible(hwnd_));
}

void Screen::Show() {
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    SetFocus(hwnd_);
    OnShow();
}

void Screen::Hide() { ShowWindow(hwnd_, SW_HIDE); }

void Screen::ShowModal() {
    std::vector<HWND> disabled;
    for (Screen* s : AllScreens())
        if (s != this && IsWindowEnabled(s->hwnd_)) {
            EnableWindow(s->hwnd_, FALSE);
            disabled.push_back(s->hwnd_);
        }
    HWND previous = GetActiveWindow();
    modal_ = true;
    Show();
    MSG m;
    while (modal_) {
        const BOOL got = GetMessageW(&m, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    modal_ = false;
    for (HWND h : disabled) EnableWindow(h, TRUE);
    Hide();
    if (previous && IsWindowVisible(previous)) {
        SetForegroundWindow(previous);
        SetFocus(previous);
    }
}

void Screen::EndModal() {
    modal_ = false;
    PostMessageW(hwnd_, WM_NULL, 0, 0);
}

void Screen::LoadPicture(Picture& picture, const wchar_t* file) {
    const std::wstring path = PictureFolder() + file;
    if (!picture.Load(path)) UnreadablePictures().push_back(path);
}

void EndWithoutPictures() {
    const std::vector<std::wstring>& paths = UnreadablePictures();
    if (paths.empty()) return;
    std::wstring text = Wide(icore::kPicturesUnreadableBefore) + L"\r\n";
    for (const std::wstring& p : paths) text += L"\r\n" + p;
    text += L"\r\n\r\n" + Wide(icore::kPicturesUnreadableAfter);
    MessageBoxW(nullptr, text.c_str(), Wide(icore::kProgramTitle).c_str(), MB_OK | MB_ICONERROR);
    EndInstaller();
}

HWND Screen::AddHotArea(int id, RECT r, std::function<void()> click, const char* hint,
                        std::function<void()> double_click) {
    HWND h = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_OWNERDRAW, r.left, r.top,
                             r.right - r.left, r.bottom - r.top, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    hot_areas_[h] = HotArea{std::move(click), std::move(double_click)};
    if (hint && tooltip_) {
        std::wstring text = Wide(hint);
        TTTOOLINFOW ti{};
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS | TTF_RTLREADING;
        ti.hwnd = hwnd_;
        ti.uId = reinterpret_cast<UINT_PTR>(h);
        ti.lpszText = text.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    return h;
}

HWND Screen::AddLabel(int id, RECT r, HFONT font, UINT format, TextKind kind, const std::string& text) {
    HWND h = CreateWindowExW(0, L"STATIC", ToWide(text, kind).c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    labels_[h] = Label{font, format, kind, text};
    return h;
}

void Screen::SetLabel(HWND label, const std::string& text) {
    auto it = labels_.find(label);
    if (it == labels_.end()) return;
    Label& l = it->second;
    l.text = text;
    // A label on view shows a new text at once, unless it showed one less
    // than a display frame ago: the install names thousands of files a
    // second, far more than a screen shows, and showing a text (the window
    // text stored, the text laid out, shaped and drawn) costs about as much
    // as copying a small file. The frame timer then shows the latest text.
    const DWORD now = GetTickCount();
    if (IsWindowVisible(label) && now - l.shown_at < kLabelFrameMs) {
        l.stale = true;
        if (!frame_timer_) frame_timer_ = SetTimer(hwnd_, kLabelTimer, kLabelFrameMs, nullptr) != 0;
        return;
    }
    ShowLabelText(label, l, now);
}

void Screen::ShowLabelText(HWND label, Label& l, DWORD now) {
    l.stale = false;
    // The window text is stored past the static control, whose own handler
    // would repaint the label and leave it to be painted once more.
    const std::wstring wide = ToWide(l.text, l.kind);
    DefWindowProcW(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    // A label out of view is drawn when it is shown.
    if (!IsWindowVisible(label)) return;
    l.shown_at = now;
    RECT rc;
    GetClientRect(label, &rc);
    HDC dc = GetDC(label);
    DrawStatic(dc, label, rc);
    ReleaseDC(label, dc);
}

void Screen::ShowStaleLabels() {
    KillTimer(hwnd_, kLabelTimer);
    frame_timer_ = false;
    const DWORD now = GetTickCount();
    for (auto& [h, l] : labels_)
        if (l.stale) ShowLabelText(h, l, now);
}

std::string Screen::LabelText(HWND label) const {
    auto it = labels_.find(label);
    return it == labels_.end() ? std::string() : it->second.text;
}

void Screen::SetVisible(HWND control, bool shown) {
    const bool has = (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
    if (has != shown) ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
}

void Screen::DrawBackground(HDC dc, HWND child, const RECT& rc) const {
    RECT in_form = rc;
    MapWindowPoints(child, hwnd_, reinterpret_cast<POINT*>(&in_form), 2);
    HBRUSH silver = CreateSolidBrush(kFormColour);
    FillRect(dc, &rc, silver);
    DeleteObject(silver);
    if (const Picture* p = CurrentPicture()) p->Draw(dc, rc.left, rc.top, in_form);
}

void Screen::DrawStatic(HDC dc, HWND control, const RECT& rc) const {
    DrawBackground(dc, control, rc);
    auto it = labels_.find(control);
    if (it == labels_.end()) return;
    const Label& l = it->second;
    std::wstring text = ToWide(l.text, l.kind);
    HGDIOBJ old = SelectObject(dc, l.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT box = rc;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, l.format | DT_NOPREFIX);
    SelectObject(dc, old);
}

bool Screen::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT CALLBACK Screen::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<Screen*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    return self->Handle(msg, wp, lp);
}

LRESULT Screen::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (OnMessage(msg, wp, lp, result)) return result;
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        RECT all{0, 0, width_, height_};
        HBRUSH silver = CreateSolidBrush(kFormColour);
        FillRect(dc, &all, silver);
        DeleteObject(silver);
        if (const Picture* p = CurrentPicture()) {
            RECT src{0, 0, p->Width(), p->Height()};
            p->Draw(dc, 0, 0, src);
        }
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_DRAWITEM: {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        if (di->CtlType != ODT_STATIC) break;
        DrawStatic(di->hDC, di->hwndItem, di->rcItem);
        return TRUE;
    }
    case WM_TIMER:
        if (wp != kLabelTimer) break;
        ShowStaleLabels();
        return 0;
    case WM_SETCURSOR:
        if (hot_areas_.count(reinterpret_cast<HWND>(wp))) {
            SetCursor(LoadCursor(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_COMMAND: {
        auto it = hot_areas_.find(reinterpret_cast<HWND>(lp));
        if (it == hot_areas_.end()) break;
        if (!IsWindowVisible(it->first)) return 0;
        const int code = HIWORD(wp);
        if (code == STN_CLICKED && it->second.click) Guarded(hwnd_, it->second.click);
        if (code == STN_DBLCLK && it->second.double_click) Guarded(hwnd_, it->second.double_click);
        return 0;
    }
    case WM_CHAR:
        Guarded(hwnd_, [&] { OnKey(static_cast<wchar_t>(wp)); });
        return 0;
    case WM_CLOSE:
        Guarded(hwnd_, [&] { OnClose(); });
        return 0;
    case WM_SYSCOMMAND:
        if ((wp & 0xFFF0) == SC_CLOSE) {
            Guarded(hwnd_, [&] { OnClose(); });
            return 0;
        }
        break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace setup
