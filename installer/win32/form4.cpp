// Folder chooser: drive list, folder list with its folder label, disk
// figures. The folder list works through the process's current folder.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app.h"
#include "core/chooser.h"
#include "core/texts.h"
#include "forms.h"
#include "ids.h"

namespace setup {

namespace {

constexpr int kRowHeight = 17;
constexpr int kLabel2Width = 311;

std::string LastErrorText(DWORD error) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string s = text ? text : "";
    if (text) LocalFree(text);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    if (s.empty()) s = "I/O error " + std::to_string(error);
    return s;
}

std::vector<std::string> SubFolders(const std::string& folder) {
    std::vector<std::string> names;
    std::string pattern = folder;
    if (pattern.empty() || pattern.back() != '\\') pattern += '\\';
    pattern += "*";
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = fd.cFileName;
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == "." || name == "..") continue;
        if (fd.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
        names.push_back(name);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return names;
}

HFONT SansSerif(int pixels) {
    return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

// A folder glyph: open for the current folder and its ancestors.
void DrawFolderGlyph(HDC dc, int x, int y, bool open) {
    HBRUSH face = CreateSolidBrush(open ? RGB(255, 220, 120) : RGB(240, 200, 80));
    HPEN edge = CreatePen(PS_SOLID, 1, RGB(128, 96, 0));
    HGDIOBJ ob = SelectObject(dc, face), op = SelectObject(dc, edge);
    Rectangle(dc, x, y + 2, x + 6, y + 4);
    Rectangle(dc, x, y + 3, x + 14, y + 12);
    if (open) {
        POINT flap[] = {{x + 2, y + 6}, {x + 16, y + 6}, {x + 14, y + 12}, {x, y + 12}};
        Polygon(dc, flap, 4);
    }
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(face);
    DeleteObject(edge);
}

}  // namespace

TForm4::TForm4() : Screen(819, 704, icore::kCaptionChooser) {}

void TForm4::OnCreate() {
    LoadPicture(image1_, L"chooser.gif");
    list_font_ = SansSerif(11);
    drive_font_ = SansSerif(13);
    caption_font_ = ScreenFont(L"Tahoma", 11);

    label2_ = AddLabel(id::kForm4Label2, Rect(243, 255, 311, 19), list_font_, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                       TextKind::Ansi);
    drives_ = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                              243, 270, 314, 220, hwnd_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id::kForm4DriveComboBox1)),
                              GetModuleHandleW(nullptr), nullptr);
    SendMessageA(drives_, WM_SETFONT, reinterpret_cast<WPARAM>(drive_font_), FALSE);
    SendMessageA(drives_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 16);  // 22 pixels in all
    folders_ = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                   LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                               244, 294, 313, 227, hwnd_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id::kForm4DirectoryListBox1)),
                               GetModuleHandleW(nullptr), nullptr);
    SendMessageA(folders_, WM_SETFONT, reinterpret_cast<WPARAM>(list_font_), FALSE);
    SetWindowSubclass(drives_, &TForm4::KeyProc, 1, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(folders_, &TForm4::KeyProc, 2, reinterpret_cast<DWORD_PTR>(this));

    const UINT right = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_RTLREADING;
    const UINT left = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    AddLabel(id::kForm4Label1, Rect(417, 527, 140, 18), caption_font_, right, TextKind::Persian,
             icore::kDiskTotalCaption);
    disk_kol_ = AddLabel(id::kForm4DiskKol, Rect(290, 527, 122, 18), caption_font_, right, TextKind::Ansi, "0");
    AddLabel(id::kForm4Label6, Rect(250, 527, 36, 18), caption_font_, left, TextKind::Ansi, "KB");
    AddLabel(id::kForm4Label7, Rect(417, 548, 140, 18), caption_font_, right, TextKind::Persian,
             icore::kDiskFreeCaption);
    disk_free_ = AddLabel(id::kForm4DiskFree, Rect(290, 548, 122, 18), caption_font_, right, TextKind::Ansi, "0");
    AddLabel(id::kForm4Label4, Rect(250, 548, 36, 18), caption_font_, left, TextKind::Ansi, "KB");

    AddHotArea(id::kForm4Ok, Rect(415, 584, 85, 27), [this] { okClick(); });
    AddHotArea(id::kForm4Cancel, Rect(311, 585, 82, 25), [this] { cancelClick(); });
    FillDrives();
}

void TForm4::FillDrives() {
    SendMessageA(drives_, CB_RESETCONTENT, 0, 0);
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(mask & (1u << i))) continue;
        const char letter = static_cast<char>('a' + i);
        const std::string root = std::string(1, letter) + ":\\";
        char volume[MAX_PATH + 1] = {};
        const UINT type = GetDriveTypeA(root.c_str());
        if (type != DRIVE_REMOVABLE && type != DRIVE_NO_ROOT_DIR) {
            const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
            if (!GetVolumeInformationA(root.c_str(), volume, sizeof volume, nullptr, nullptr, nullptr, nullptr, 0))
                volume[0] = '\0';
            SetErrorMode(old);
        }
        const std::string text = icore::DriveItemText(letter, volume);
        const LRESULT at = SendMessageA(drives_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(drives_, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(letter - 'a' + 'A'));
    }
}

void TForm4::SelectDrive(char letter) {
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    const int count = static_cast<int>(SendMessageA(drives_, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (SendMessageA(drives_, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == upper) {
            SendMessageA(drives_, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
}

bool TForm4::SetFolder(const std::string& folder) {
    const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    const BOOL entered = SetCurrentDirectoryA(folder.c_str());
    const DWORD error = GetLastError();
    SetErrorMode(old);
    if (!entered) {
        ShowErrorBox(hwnd_, LastErrorText(error));
        return false;
    }
    char buf[MAX_PATH * 4] = {};
    const DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
    current_ = n > 0 && n < sizeof buf ? std::string(buf, n) : folder;

    const std::vector<icore::FolderRow> rows = icore::FolderRows(current_, SubFolders(current_));
    SendMessageA(folders_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(folders_, LB_RESETCONTENT, 0, 0);
    row_paths_.clear();
    for (const icore::FolderRow& r : rows) {
        const LRESULT at = SendMessageA(folders_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(r.name.c_str()));
        SendMessageA(folders_, LB_SETITEMDATA, static_cast<WPARAM>(at), MAKELPARAM(r.depth, r.open ? 1 : 0));
        row_paths_.push_back(r.full_path);
    }
    SendMessageA(folders_, LB_SETCURSEL, static_cast<WPARAM>(icore::CurrentRowIndex(current_)), 0);
    SendMessageA(folders_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(folders_, nullptr, TRUE);

    HDC dc = GetDC(label2_);
    HGDIOBJ old_font = SelectObject(dc, list_font_);
    const std::string shown = icore::ShortenFolderName(current_, kLabel2Width, [dc](const std::string& s) {
        SIZE size{};
        GetTextExtentPoint32A(dc, s.c_str(), static_cast<int>(s.size()), &size);
        return static_cast<int>(size.cx);
    });
    SelectObject(dc, old_font);
    ReleaseDC(label2_, dc);
    SetLabel(label2_, shown);
    if (!current_.empty()) SelectDrive(current_[0]);
    return true;
}

void TForm4::OpenRow(int row) {
    if (row < 0 || row >= static_cast<int>(row_paths_.size())) return;
    SetFolder(row_paths_[static_cast<size_t>(row)]);
}

void TForm4::DriveComboBox1Change() {
    const LRESULT sel = SendMessageA(drives_, CB_GETCURSEL, 0, 0);
    if (sel < 0) return;
    const char letter = static_cast<char>(SendMessageA(drives_, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
    if (!current_.empty() && (current_[0] & ~0x20) == letter) return;
    // The drive's own current folder (its root when it has none yet).
    const std::string drive = std::string(1, letter) + ":";
    char full[MAX_PATH * 4] = {};
    const DWORD n = GetFullPathNameA(drive.c_str(), sizeof full, full, nullptr);
    const std::string folder = n > 0 && n < sizeof full ? std::string(full, n) : drive + "\\";
    if (!SetFolder(folder)) return;  // the drive list keeps the chosen drive
    ShowDiskSpace();
}

void TForm4::ShowDiskSpace() {
    const std::string root = current_.empty() ? std::string("C:\\") : current_.substr(0, 1) + ":\\";
    ULARGE_INTEGER avail{}, total{}, free{};
    std::int64_t total_bytes = -1, free_bytes = -1;
    const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    if (GetDiskFreeSpaceExA(root.c_str(), &avail, &total, &free)) {
        total_bytes = static_cast<std::int64_t>(total.QuadPart);
        free_bytes = static_cast<std::int64_t>(avail.QuadPart);
    }
    SetErrorMode(old);
    SetLabel(disk_kol_, icore::DiskFigure(total_bytes));
    SetLabel(disk_free_, icore::DiskFigure(free_bytes));
}

void TForm4::OnShow() {
    ShowDiskSpace();
    SetFocus(drives_);
}

void TForm4::okClick() {
    Form3->SetPath(icore::ConfirmedPath(current_, Form3->ProductFolder()));
    EndModal();
}

void TForm4::cancelClick() { EndModal(); }

void TForm4::OnKey(wchar_t key) {
    if (key == L'\r') okClick();
    else if (key == 0x1B) cancelClick();
}

void TForm4::OnClose() { cancelClick(); }

LRESULT CALLBACK TForm4::KeyProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<TForm4*>(data);
    if (msg == WM_CHAR && (wp == '\r' || wp == 0x1B)) {
        const LRESULT highlighted = h == self->folders_ ? SendMessageA(h, LB_GETCURSEL, 0, 0) : -1;
        self->OnKey(static_cast<wchar_t>(wp));
        // Enter in the folder list also opens the highlighted entry, after
        // the chooser has taken the current folder.
        if (wp == '\r' && highlighted >= 0) self->OpenRow(static_cast<int>(highlighted));
        return 0;
    }
    return DefSubclassProc(h, msg, wp, lp);
}

bool TForm4::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_MEASUREITEM: {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        if (mi->CtlType != ODT_LISTBOX) return false;
        mi->itemHeight = kRowHeight;
        result = TRUE;
        return true;
    }
    case WM_DRAWITEM: {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        if (di->CtlType != ODT_LISTBOX) return false;
        if (di->itemID == static_cast<UINT>(-1)) return true;
        const bool selected = (di->itemState & ODS_SELECTED) != 0;
        FillRect(di->hDC, &di->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const int depth = LOWORD(di->itemData);
        const bool open = HIWORD(di->itemData) != 0;
        const int x = di->rcItem.left + 2 + depth * 8;
        DrawFolderGlyph(di->hDC, x, di->rcItem.top + 2, open);
        char text[MAX_PATH * 4] = {};
        if (SendMessageA(folders_, LB_GETTEXTLEN, di->itemID, 0) < static_cast<LRESULT>(sizeof text))
            SendMessageA(folders_, LB_GETTEXT, di->itemID, reinterpret_cast<LPARAM>(text));
        HGDIOBJ old = SelectObject(di->hDC, list_font_);
        SetBkMode(di->hDC, TRANSPARENT);
        SetTextColor(di->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT rc = di->rcItem;
        rc.left = x + 20;
        DrawTextA(di->hDC, text, -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(di->hDC, old);
        if (di->itemState & ODS_FOCUS) DrawFocusRect(di->hDC, &di->rcItem);
        result = TRUE;
        return true;
    }
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lp) == drives_ && HIWORD(wp) == CBN_SELCHANGE) {
            DriveComboBox1Change();
            return true;
        }
        if (reinterpret_cast<HWND>(lp) == folders_ && HIWORD(wp) == LBN_DBLCLK) {
            OpenRow(static_cast<int>(SendMessageA(folders_, LB_GETCURSEL, 0, 0)));
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace setup
