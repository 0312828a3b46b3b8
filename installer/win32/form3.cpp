// Install-path screen: path, program group, the way to the folder chooser,
// the start of the install sequence and, after it, the exit.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "app.h"
#include "core/chooser.h"
#include "core/product.h"
#include "core/texts.h"
#include "forms.h"
#include "ids.h"

namespace setup {

TForm3::TForm3() : Screen(819, 704, icore::kCaptionInstallPath) {}

void TForm3::OnCreate() {
    // Every path on the medium is relative to the start folder: a start
    // from a folder the installer cannot name cannot work.
    if (!SetProductConstants(*this) || ProgramFolderTooLong()) {
        ShowErrorBox(nullptr, icore::kStartFolderTooLong);
        EndInstaller();
    }
    LoadPicture(image1_, L"path.gif");
    LoadPicture(image_toz_, L"finish.gif");
    LoadPicture(image_toz2_, L"finish2.gif");

    HFONT font = ScreenFont(L"Tahoma", 13);
    const UINT line = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    char windows[MAX_PATH + 1] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    path_ = AddLabel(id::kForm3Path, Rect(295, 333, 306, 28), font, line, TextKind::Ansi,
                     icore::DefaultInstallPath(windows, product_folder_));
    change_ = AddHotArea(id::kForm3Change, Rect(305, 381, 128, 26), [this] { changeClick(); }, icore::kHintChange);
    group_ = AddLabel(id::kForm3Group, Rect(296, 449, 304, 29), font, line, TextKind::Ansi,
                      std::string(icore::kProgramGroup));
    next_ = AddHotArea(id::kForm3Next, Rect(466, 536, 82, 29), [this] { NextClick(); }, icore::kHintNext);
    cancel_ = AddHotArea(id::kForm3Cancel, Rect(361, 537, 83, 29), [this] { cancelClick(); });
    ok_exit_ = AddHotArea(id::kForm3OkExit, Rect(220, 595, 84, 30), [this] { OkExitClick(); });

    // Progress controls, shown by the install sequence.
    wait_ = AddLabel(id::kForm3Wait, Rect(180, 582, 460, 20), font, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_RTLREADING,
                     TextKind::Persian, icore::kWaitText);
    gauge_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | PBS_SMOOTH, 220, 606, 380, 18, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id::kForm3Gauge1)),
                             GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(gauge_, &TForm3::GaugeProc, 1, reinterpret_cast<DWORD_PTR>(this));
    file_name_ = AddLabel(id::kForm3FileNameLabel, Rect(180, 628, 460, 20), font,
                          DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_PATH_ELLIPSIS, TextKind::Ansi);
    Screen::SetVisible(ok_exit_, false);
    Screen::SetVisible(wait_, false);
}

HWND TForm3::Control(Form3Control c) const {
    switch (c) {
    case Form3Control::Next: return next_;
    case Form3Control::cancel: return cancel_;
    case Form3Control::change: return change_;
    case Form3Control::OkExit: return ok_exit_;
    case Form3Control::path: return path_;
    case Form3Control::Group: return group_;
    case Form3Control::wait: return wait_;
    case Form3Control::Gauge1: return gauge_;
    case Form3Control::FileNameLabel: return file_name_;
    default: return nullptr;
    }
}

const Picture* TForm3::CurrentPicture() const {
    if (toz_shown_) return &image_toz_;
    if (toz2_shown_) return &image_toz2_;
    if (image1_shown_) return &image1_;
    return nullptr;
}

std::string TForm3::PathText() const { return LabelText(path_); }

void TForm3::SetPath(const std::string& text) { SetLabel(path_, text); }

bool TForm3::Visible(Form3Control c) const {
    switch (c) {
    case Form3Control::Image1: return image1_shown_;
    case Form3Control::ImageToz: return toz_shown_;
    case Form3Control::ImageToz2: return toz2_shown_;
    default: return (GetWindowLongW(Control(c), GWL_STYLE) & WS_VISIBLE) != 0;
    }
}

void TForm3::SetVisible(Form3Control c, bool shown) {
    bool* picture = c == Form3Control::Image1      ? &image1_shown_
                    : c == Form3Control::ImageToz  ? &toz_shown_
                    : c == Form3Control::ImageToz2 ? &toz2_shown_
                                                   : nullptr;
    if (picture) {
        if (*picture == shown) return;
        *picture = shown;
        ApplyShape();
        InvalidateRect(hwnd_, nullptr, FALSE);
        // The labels draw the picture behind their text.
        for (HWND h = GetWindow(hwnd_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) InvalidateRect(h, nullptr, FALSE);
        UpdateWindow(hwnd_);
        return;
    }
    Screen::SetVisible(Control(c), shown);
    UpdateWindow(hwnd_);
}

namespace {

// A top-down 32-bit bitmap of `width` x `height`.
BITMAPINFO TopDown(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A bitmap of `width` x `height` that a memory DC can draw into.
HBITMAP NewBitmap(int width, int height) {
    BITMAPINFO info = TopDown(width, height);
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

std::vector<DWORD> Pixels(HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info = TopDown(width, height);
    std::vector<DWORD> px(static_cast<size_t>(width) * static_cast<size_t>(height));
    GdiFlush();
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), px.data(), &info, DIB_RGB_COLORS);
    for (DWORD& p : px) p &= 0xFFFFFF;
    return px;
}

}  // namespace

TForm3::GaugeFaces::~GaugeFaces() { Reset(); }

void TForm3::GaugeFaces::Reset() {
    if (empty) DeleteObject(empty);
    if (full) DeleteObject(full);
    empty = full = nullptr;
}

// The progress bar's themed face costs milliseconds to draw under Wine, and
// it is drawn whenever its filled width moves. Its face at any position is
// the face at the full position up to the end of the fill and the face at
// the empty position after it, so those two are drawn once, by a hidden
// twin of the gauge, and the gauge's repaints copy from them. The twin also
// draws two positions in between; unless the copies match them pixel for
// pixel the gauge keeps drawing itself.
void TForm3::MakeGaugeFaces(std::int32_t max) {
    faces_.Reset();
    RECT rc;
    GetClientRect(gauge_, &rc);
    const int w = rc.right, h = rc.bottom;
    if (w <= 0 || h <= 0) return;
    RECT at = rc;
    MapWindowPoints(gauge_, hwnd_, reinterpret_cast<POINT*>(&at), 2);
    HWND twin = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | PBS_SMOOTH, at.left, at.top, w, h, hwnd_,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!twin) return;
    SendMessageW(twin, PBM_SETRANGE32, 0, max);
    HDC screen = GetDC(gauge_);
    HDC mem = CreateCompatibleDC(screen);
    auto face = [&](std::int32_t position) {
        HBITMAP b = NewBitmap(w, h);
        if (!b) return b;
        HGDIOBJ old = SelectObject(mem, b);
        DrawBackground(mem, gauge_, rc);  // what shows through the bar's edge
        SendMessageW(twin, PBM_SETPOS, static_cast<WPARAM>(position), 0);
        SendMessageW(twin, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
        SelectObject(mem, old);
        return b;
    };
    GaugeFaces made;
    made.empty = face(0);
    made.full = face(max);
    bool same = made.empty && made.full;
    if (same) {
        // The fill's extent: the first and last columns where the two differ.
        const std::vector<DWORD> e = Pixels(mem, made.empty, w, h), f = Pixels(mem, made.full, w, h);
        made.left = w;
        made.right = 0;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (e[static_cast<size_t>(y * w + x)] != f[static_cast<size_t>(y * w + x)]) {
                    made.left = std::min(made.left, x);
                    made.right = std::max(made.right, x + 1);
                }
        made.max = max;
        same = made.left < made.right && max >= 3;
        for (std::int32_t position : {max / 3, max - max / 3}) {
            if (!same) break;
            HBITMAP drawn = face(position), copied = NewBitmap(w, h);
            if (drawn && copied) {
                HGDIOBJ old = SelectObject(mem, copied);
                made.Draw(mem, position, w, h);
                SelectObject(mem, old);
                same = Pixels(mem, drawn, w, h) == Pixels(mem, copied, w, h);
            } else {
                same = false;
            }
            if (drawn) DeleteObject(drawn);
            if (copied) DeleteObject(copied);
        }
    }
    DeleteDC(mem);
    ReleaseDC(gauge_, screen);
    DestroyWindow(twin);
    if (!same) return;
    faces_ = made;
    made.empty = made.full = nullptr;
}

// The column where the fill ends at `position`, reckoned as the progress bar
// does: the fill's extent times the share of the range, rounded.
void TForm3::GaugeFaces::Draw(HDC dc, std::int32_t position, int width, int height) const {
    const int span = right - left;
    const std::int32_t clamped = position < 0 ? 0 : (position > max ? max : position);
    const int end = left + MulDiv(clamped, span, max);
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, full);
    BitBlt(dc, 0, 0, end, height, src, 0, 0, SRCCOPY);
    SelectObject(src, empty);
    BitBlt(dc, end, 0, width - end, height, src, end, 0, SRCCOPY);
    SelectObject(src, old);
    DeleteDC(src);
}

LRESULT CALLBACK TForm3::GaugeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<TForm3*>(data);
    const GaugeFaces& faces = self->faces_;
    if (!faces.full) return DefSubclassProc(h, msg, wp, lp);
    // While the faces are there, the gauge keeps its position here: the bar's
    // own handler would repaint through the window's update region, which
    // costs far more than the copy of the faces drawn straight away.
    RECT rc;
    GetClientRect(h, &rc);
    switch (msg) {
    case PBM_SETPOS: {
        const std::int32_t old = self->gauge_pos_, position = static_cast<std::int32_t>(wp);
        self->gauge_pos_ = position < 0 ? 0 : (position > faces.max ? faces.max : position);
        if (self->gauge_pos_ != old && IsWindowVisible(h)) {
            HDC dc = GetDC(h);
            faces.Draw(dc, self->gauge_pos_, rc.right, rc.bottom);
            ReleaseDC(h, dc);
        }
        return old;
    }
    case PBM_GETPOS:
        return self->gauge_pos_;
    case WM_PRINTCLIENT:
        faces.Draw(reinterpret_cast<HDC>(wp), self->gauge_pos_, rc.right, rc.bottom);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        faces.Draw(dc, self->gauge_pos_, rc.right, rc.bottom);
        EndPaint(h, &ps);
        return 0;
    }
    }
    return DefSubclassProc(h, msg, wp, lp);
}

void TForm3::SetGaugeMax(std::int32_t max) {
    gauge_max_ = max;
    gauge_drawn_ = -1;
    SendMessageW(gauge_, PBM_SETRANGE32, 0, max);
    gauge_pos_ = static_cast<std::int32_t>(SendMessageW(gauge_, PBM_GETPOS, 0, 0));
    MakeGaugeFaces(max);
    InvalidateRect(gauge_, nullptr, FALSE);
    UpdateWindow(gauge_);
}

void TForm3::SetGaugePosition(std::int32_t position) {
    // The install sets the position once per file; a repaint of the gauge
    // costs milliseconds, so it is redrawn only when its filled width moves.
    RECT rc;
    GetClientRect(gauge_, &rc);
    const long long clamped = position < 0 ? 0 : (position > gauge_max_ ? gauge_max_ : position);
    const long drawn = gauge_max_ > 0 ? static_cast<long>(clamped * (rc.right - rc.left) / gauge_max_) : 0;
    if (drawn == gauge_drawn_) return;
    gauge_drawn_ = drawn;
    SendMessageW(gauge_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    if (!faces_.full) UpdateWindow(gauge_);
}

void TForm3::SetFileNameLabel(const std::string& text) { SetLabel(file_name_, text); }

void TForm3::ShowFinishPicture(Form3Control picture) {
    // Both finish pictures are drawn at the form's left edge in Image1's size.
    SetVisible(picture, true);
}

void TForm3::changeClick() {
    const std::string folder = icore::ChooserStartFolder(PathText(), product_folder_, [](const std::string& f) {
        const DWORD a = GetFileAttributesA(f.c_str());
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    });
    Form4->SetFolder(folder);
    Form4->ShowModal();
}

void TForm3::cancelClick() {
    Form1->Show();
    Hide();
}

void TForm3::NextClick() {
    if (sequence_started_) return;
    sequence_started_ = true;
    try {
        RunInstallSequence(*this);
    } catch (const std::exception& e) {
        ShowErrorBox(hwnd_, e.what());
    }
}

void TForm3::OkExitClick() { EndInstaller(); }

void TForm3::OnKey(wchar_t key) {
    if (key == 0x1B) {
        AskToLeave();
    } else if (key == L'\r') {
        if (Visible(Form3Control::Next)) NextClick();
        else if (Visible(Form3Control::OkExit)) OkExitClick();
    }
}

void TForm3::OnClose() { AskToLeave(); }

}  // namespace setup
