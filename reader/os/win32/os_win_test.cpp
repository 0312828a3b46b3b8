// Tests of the Windows OS layer, run under Wine. The first group puts
// recording stand-ins into the call table and checks the exact calls; the
// second (--live, needs a display) makes the system's own calls.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/osrules.h"
#include "os/os.h"
#include "os/os_win.h"

namespace {

// Counts failures over all the tests; run() compares it before and after a body, and main() turns
// it into the exit code.
int failures = 0;
std::string current;

// A failed check does not end the test, so one body can report several failures.
void check(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::printf("FAIL %s: %s\n", current.c_str(), what.c_str());
    }
}

void run(const char* name, const std::function<void()>& body) {
    // Set before the body runs, since check() prints it with each failure.
    current = name;
    const int before = failures;
    body();
    std::printf("%s %s\n", failures == before ? "ok  " : "FAIL", name);
}

// ---- recording stand-ins ---------------------------------------------------

std::vector<std::string> calls;
// The attribute lets the compiler check the arguments against the format, which a plain variadic
// function would not get.
std::string str(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string str(const char* fmt, ...) {
    char buf[256];
    va_list args;
    va_start(args, fmt);
    // Text longer than 255 characters is cut, not overrun.
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

// Display: `modes` modes, each leaving its own pattern in the buffer.
DWORD modes = 0;
const void* enum_buffer = nullptr;
// Turns false as soon as an enumeration call gets another address than the one before it.
bool same_buffer = true;
std::string changed_buffer;
DWORD change_flags = 0;

BOOL WINAPI fake_enum(LPCSTR device, DWORD index, DEVMODEA* mode) {
    // Recorded before the index is tested, so the failing call that ends the enumeration shows up
    // in the list too.
    calls.push_back(str("EnumDisplaySettingsA(%s,%lu)", device ? device : "NULL", index));
    if (enum_buffer && enum_buffer != mode) same_buffer = false;
    enum_buffer = mode;
    // Past the last mode the buffer is left untouched, which lets the test see that the last mode
    // survives the failing call.
    if (index >= modes) return FALSE;
    auto* bytes = reinterpret_cast<unsigned char*>(mode);
    // Each mode gets a different pattern, index * 31 + i cut to a byte: byte 0 is 0, 31 and 62 for
    // modes 0, 1 and 2.
    for (int i = 0; i < 156; ++i) bytes[i] = static_cast<unsigned char>(index * 31 + i);
    // Written after the pattern, which would otherwise overwrite both fields.
    mode->dmBitsPerPel = 16 + 8 * index;
    mode->dmDisplayFrequency = 60 + index;
    return TRUE;
}
LONG WINAPI fake_change(DEVMODEA* mode, DWORD flags) {
    calls.push_back(str("ChangeDisplaySettingsA(%lu)", flags));
    // The bytes are copied because the struct is a local of ChangeRes and is gone when the checks
    // run.
    changed_buffer.assign(reinterpret_cast<const char*>(mode), 156);
    change_flags = flags;
    return DISP_CHANGE_SUCCESSFUL;
}
int WINAPI fake_metrics(int index) { return index == SM_CXSCREEN ? 800 : index == SM_CYSCREEN ? 600 : 0; }

DWORD version = 0;
DWORD WINAPI fake_version() {
    calls.push_back("GetVersion");
    return version;
}
HKL WINAPI fake_activate(HKL hkl, UINT flags) {
    calls.push_back(str("ActivateKeyboardLayout(%#lx,%u)", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(hkl)), flags));
    return hkl;
}
HKL WINAPI fake_load(LPCSTR klid, UINT flags) {
    calls.push_back(str("LoadKeyboardLayoutA(%s,%u)", klid, flags));
    return reinterpret_cast<HKL>(1);
}

// Windows of one level: handles 1..n from the top, with their properties.
struct FakeWindow {
    // The length of the title, not its text; 0 is an untitled window.
    int title;
    bool exists, visible;
};
// Handle n is element n - 1, so handle 1 is the topmost window.
std::vector<FakeWindow> level;
// An active of 0 is a null handle. A last_override other than 0 is reported as the last window in
// place of the real bottom one.
UINT_PTR active = 0, last_override = 0;
HWND h(UINT_PTR n) { return reinterpret_cast<HWND>(n); }
UINT_PTR n(HWND w) { return reinterpret_cast<UINT_PTR>(w); }

BOOL WINAPI fake_show(HWND w, int cmd) {
    calls.push_back(str("ShowWindow(%u,%d)", static_cast<unsigned>(n(w)), cmd));
    return TRUE;
}
HWND WINAPI fake_active() {
    calls.push_back("GetActiveWindow");
    return h(active);
}
HWND WINAPI fake_getwindow(HWND w, UINT cmd) {
    calls.push_back(str("GetWindow(%u,%u)", static_cast<unsigned>(n(w)), cmd));
    // A null window has no siblings, so a walk from no active window gets null for both ends.
    if (!w) return nullptr;
    switch (cmd) {
    case GW_HWNDFIRST: return level.empty() ? nullptr : h(1);
    // An empty level yields handle 0, which is null.
    case GW_HWNDLAST: return h(last_override ? last_override : level.size());
    // In a level of five, handle 4 is followed by 5, and 5 by null.
    case GW_HWNDNEXT: return n(w) < level.size() ? h(n(w) + 1) : nullptr;
    }
    return nullptr;
}
int WINAPI fake_textlen(HWND w) {
    calls.push_back(str("GetWindowTextLengthA(%u)", static_cast<unsigned>(n(w))));
    // The handle indexes the level directly and must lie in 1..size; the walk must therefore never
    // ask about a null window.
    return level[n(w) - 1].title;
}
BOOL WINAPI fake_iswindow(HWND w) {
    calls.push_back(str("IsWindow(%u)", static_cast<unsigned>(n(w))));
    return level[n(w) - 1].exists;
}
BOOL WINAPI fake_visible(HWND w) {
    calls.push_back(str("IsWindowVisible(%u)", static_cast<unsigned>(n(w))));
    return level[n(w) - 1].visible;
}
BOOL WINAPI fake_close(HWND w) {
    calls.push_back(str("CloseWindow(%u)", static_cast<unsigned>(n(w))));
    return TRUE;
}

// Puts the whole table in place and empties the call list. The other state, such as modes, version
// and level, carries over, so each test sets what it depends on.
void use_fakes() {
    kos::win::api() = {fake_enum,   fake_change, fake_metrics,   fake_version, fake_activate,
                       fake_load,   fake_show,   fake_active,    fake_getwindow, fake_textlen,
                       fake_iswindow, fake_visible, fake_close};
    calls.clear();
}

std::string joined() {
    std::string s;
    for (const auto& c : calls) s += (s.empty() ? "" : " ") + c;
    return s;
}

// Compares the whole sequence, so a missing, extra or reordered call fails. An empty string
// demands that nothing was called.
void expect_calls(const std::string& want) { check(joined() == want, "calls were: " + joined() + "\n     wanted: " + want); }

std::string le32(unsigned v) { return kcore::LongToStr(v); }

void recorded_tests() {
    run("ChangeRes enumerates into one buffer and changes to the last mode", [] {
        use_fakes();
        modes = 3;
        // Cleared because an address left by an earlier ChangeRes would make the first call look
        // like a change of buffer.
        enum_buffer = nullptr;
        same_buffer = true;
        kos::ChangeRes(1024, 768);
        // Three modes take four calls, as the one with index 3 fails and ends the loop. The 1 is
        // CDS_UPDATEREGISTRY.
        expect_calls(
            "EnumDisplaySettingsA(NULL,0) EnumDisplaySettingsA(NULL,1) EnumDisplaySettingsA(NULL,2) "
            "EnumDisplaySettingsA(NULL,3) ChangeDisplaySettingsA(1)");
        check(same_buffer, "each enumeration call got the same buffer");
        check(changed_buffer.size() == 156, "156 bytes handed over");
        // The value is DM_PELSWIDTH (0x00080000) together with DM_PELSHEIGHT (0x00100000), so only
        // the size is marked as set.
        check(changed_buffer.substr(40, 4) == le32(0x00180000), "dmFields");
        check(changed_buffer.substr(108, 4) == le32(1024), "dmPelsWidth");
        check(changed_buffer.substr(112, 4) == le32(768), "dmPelsHeight");
        const auto* mode = reinterpret_cast<const DEVMODEA*>(changed_buffer.data());
        // Index 2 was the last to succeed: 16 + 8 * 2 = 32 bits and 60 + 2 = 62 Hz.
        check(mode->dmBitsPerPel == 32 && mode->dmDisplayFrequency == 62, "depth and frequency of the last mode kept");
        check(static_cast<unsigned char>(changed_buffer[0]) == 2 * 31, "device name bytes of the last mode kept");
    });
    run("ChangeRes(0, 0) asks for 800 x 600; no modes leaves a zero buffer", [] {
        use_fakes();
        modes = 0;
        kos::ChangeRes(0, 0);
        // With no modes the first enumeration call already fails, yet the change is still asked
        // for.
        expect_calls("EnumDisplaySettingsA(NULL,0) ChangeDisplaySettingsA(1)");
        check(changed_buffer.substr(108, 4) == le32(800) && changed_buffer.substr(112, 4) == le32(600), "800 x 600");
        // Checks the 40 bytes in front of dmFields, which starts at offset 40.
        check(changed_buffer.substr(0, 40) == std::string(40, '\0'), "the rest stays zero");
    });
    run("screen size from the system metrics", [] {
        use_fakes();
        const kos::ScreenSize s = kos::screen_size();
        check(s.width == 800 && s.height == 600, "800 x 600");
    });
    run("keymode on Windows 98 activates 0x0401 with flag 8 and 0x0409 with none", [] {
        use_fakes();
        // The low word is 0x0A04: the low byte gives major 4, the high byte 0x0A gives minor 10.
        version = 0xC0000A04;  // 4.10
        check(kos::keymode("FA"), "FA answers true");
        check(kos::keymode("fa"), "fa answers true");
        check(kos::keymode("En"), "En answers true");
        // The version is asked for again on each call and not cached, hence three GetVersion
        // entries.
        expect_calls(
            "GetVersion ActivateKeyboardLayout(0x401,8) GetVersion ActivateKeyboardLayout(0x401,8) "
            "GetVersion ActivateKeyboardLayout(0x409,0)");
    });
    run("keymode on Windows XP and 7 loads 00000429 / 00000409 with flag 1", [] {
        // The low words 0x0105 and 0x0106 are versions 5.1 and 6.1, and both must take the loading
        // path.
        for (DWORD v : {DWORD(0x0A280105), DWORD(0x1DB10106)}) {
            use_fakes();
            version = v;
            kos::keymode("FA");
            kos::keymode("EN");
            expect_calls("GetVersion LoadKeyboardLayoutA(00000429,1) GetVersion LoadKeyboardLayoutA(00000409,1)");
        }
    });
    run("keymode(5) is false and keymode(\"de\") true, neither switches", [] {
        use_fakes();
        // A version that would load a layout is set, so an empty call list shows that the mode
        // itself stopped the switch.
        version = 0x1DB10106;
        check(!kos::keymode(5), "keymode(5) false");
        check(!kos::keymode(static_cast<const char*>(nullptr)), "no text false");
        check(kos::keymode("de"), "keymode(\"de\") true");
        check(kos::keymode(""), "keymode(\"\") true");
        expect_calls("");
    });
    run("minimize: the first titled, existing, visible window of the walk", [] {
        use_fakes();
        // From the top: untitled, titled but invisible, titled but no longer existing, then the
        // one to pick. The fifth would qualify too, but must not be reached.
        level = {{0, true, true}, {4, true, false}, {4, false, true}, {6, true, true}, {2, true, true}};
        // The active window is the bottom one, which shows that the walk starts at the first
        // window of the level and not at the active one.
        active = 5;
        last_override = 0;
        kos::minimize(9);
        // The tests go title, existence, visibility and stop at the first that fails, so window 1
        // gets one question and window 3 two. The second argument of GetWindow is 0 for first, 1
        // for last and 2 for next.
        expect_calls(
            "ShowWindow(9,6) GetActiveWindow GetWindow(5,0) GetWindow(5,1) "
            "GetWindowTextLengthA(1) GetWindow(1,2) "
            "GetWindowTextLengthA(2) IsWindow(2) IsWindowVisible(2) GetWindow(2,2) "
            "GetWindowTextLengthA(3) IsWindow(3) GetWindow(3,2) "
            "GetWindowTextLengthA(4) IsWindow(4) IsWindowVisible(4) CloseWindow(4)");
    });
    run("minimize: the walk stops after the last window; none found minimises only the main window", [] {
        use_fakes();
        level = {{0, true, true}, {0, true, true}, {5, true, true}};
        active = 1;
        // Window 2 is reported as the last, so the titled window 3 lies beyond the end and must
        // not be examined.
        last_override = 2;
        kos::minimize(9);
        expect_calls(
            "ShowWindow(9,6) GetActiveWindow GetWindow(1,0) GetWindow(1,1) "
            "GetWindowTextLengthA(1) GetWindow(1,2) GetWindowTextLengthA(2)");
        use_fakes();
        // With no active window both ends are null, so no title is asked for and nothing is
        // closed.
        active = 0;
        kos::minimize(9);
        expect_calls("ShowWindow(9,6) GetActiveWindow GetWindow(0,0) GetWindow(0,1)");
    });
}

// ---- the system's own calls ------------------------------------------------

HWND make_window(const char* title, bool visible) {
    // A window class can be registered only once under its name in a process, so the flag outlives
    // the call.
    static bool registered = false;
    HINSTANCE inst = GetModuleHandleA(nullptr);
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = inst;
        wc.lpszClassName = "KosWinTest";
        RegisterClassA(&wc);
        registered = true;
    }
    HWND w = CreateWindowExA(0, "KosWinTest", title, WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr, inst,
                             nullptr);
    if (visible) ShowWindow(w, SW_SHOWNORMAL);
    return w;
}

// Dispatches what is queued, then sleeps, twenty times over: at least about 200 ms, which gives
// activation and minimising time to arrive as messages.
void pump() {
    MSG msg;
    for (int i = 0; i < 20; ++i) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(10);
    }
}

void live_tests() {
    kos::win::api() = kos::win::system_api();
    run("live: display size and ChangeRes", [] {
        const kos::ScreenSize before = kos::screen_size();
        check(before.width > 0 && before.height > 0, "a screen size");
        std::printf("     screen %dx%d\n", before.width, before.height);
        bool offers = false;
        DEVMODEA m{};
        // Asks the system directly and not through the table, so the expectation does not rest on
        // the code under test.
        for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &m); ++i)
            if (m.dmPelsWidth == 1024 && m.dmPelsHeight == 768) offers = true;
        kos::ChangeRes(1024, 768);
        const kos::ScreenSize after = kos::screen_size();
        std::printf("     1024x768 offered: %s, screen after ChangeRes %dx%d\n", offers ? "yes" : "no", after.width,
                    after.height);
        // Whether the display offers 1024 x 768 depends on the machine, so the switch is checked
        // only where it does.
        if (offers) check(after.width == 1024 && after.height == 768, "switched to 1024 x 768");
    });
    run("live: keymode makes the system's keyboard calls", [] {
        check(kos::keymode("FA"), "FA true");
        // The low word of a layout handle is its language identifier, such as 0x0409 for US
        // English.
        const unsigned fa = LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0)));
        check(kos::keymode("EN"), "EN true");
        const unsigned en = LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0)));
        // Wine's keyboard layout calls are partly stubs: it may not switch
        // the thread's layout to Persian, so only the English end is checked.
        std::printf("     layout after FA %#x, after EN %#x\n", fa, en);
        check(en == 0x0409, "US English after EN");
    });
    run("live: minimize minimises the main window and the first visible titled one", [] {
        HWND hidden = make_window("hidden", false);
        HWND untitled = make_window("", true);
        HWND main = make_window("Kestorin", true);
        HWND other = make_window("other", true);
        SetForegroundWindow(main);
        SetActiveWindow(main);
        pump();
        // The topmost visible titled window of the level is minimised by the walk.
        HWND expected = nullptr;
        // Worked out before minimize() is called, because minimising changes the order of the
        // windows.
        for (HWND w = GetWindow(main, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT))
            if (GetWindowTextLengthA(w) > 0 && IsWindowVisible(w)) {
                expected = w;
                break;
            }
        kos::minimize(reinterpret_cast<kos::WindowId>(main));
        pump();
        check(IsIconic(main) != FALSE, "the main window is minimised");
        check(!IsIconic(untitled) && !IsIconic(hidden), "untitled and hidden windows are left");
        check(expected && IsIconic(expected), "the walk's window is minimised");
        // When the expected window is the main one, the walk may still reach "other", so it is
        // checked only if a third window was expected.
        if (expected != other && expected != main) check(!IsIconic(other), "no other window minimised");
        for (HWND w : {hidden, untitled, main, other}) DestroyWindow(w);
    });
}

}  // namespace

int main(int argc, char** argv) {
    recorded_tests();
    // The live tests need the exact word as first argument; they change the real display mode and
    // keyboard layout.
    if (argc > 1 && std::strcmp(argv[1], "--live") == 0) live_tests();
    std::printf("%s\n", failures ? "FAILED" : "ALL OK");
    return failures ? 1 : 0;
}
