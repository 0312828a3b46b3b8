// The OS layer on Windows: the display mode through a 156-byte DEVMODE
// buffer, the keyboard layout by Windows version, and the minimise walk over
// the active window's level.
#include "os/os_win.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/osrules.h"
#include "os/os.h"

// devmode_buffer patches raw bytes at fixed offsets, so the build must stop if the struct compiled
// here places a field elsewhere.
static_assert(sizeof(DEVMODEA) == kcore::kDevmodeSize, "the ANSI DEVMODE up to dmPanningHeight");
static_assert(offsetof(DEVMODEA, dmFields) == kcore::kDevmodeFieldsOffset);
static_assert(offsetof(DEVMODEA, dmPelsWidth) == kcore::kDevmodeWidthOffset);
static_assert(offsetof(DEVMODEA, dmPelsHeight) == kcore::kDevmodeHeightOffset);

namespace kos {

namespace win {

Api system_api() {
    // The initialiser is positional and must follow the field order of Api. IsWindow,
    // IsWindowVisible and CloseWindow share one signature, so swapping them would still compile.
    return Api{::EnumDisplaySettingsA, ::ChangeDisplaySettingsA, ::GetSystemMetrics, ::GetVersion,
               ::ActivateKeyboardLayout, ::LoadKeyboardLayoutA, ::ShowWindow, ::GetActiveWindow,
               ::GetWindow, ::GetWindowTextLengthA, ::IsWindow, ::IsWindowVisible, ::CloseWindow};
}

Api& api() {
    // Built on the first call and handed out by reference, so assigning to api() redirects the
    // later calls of this layer.
    static Api table = system_api();
    return table;
}

}  // namespace win

ScreenSize screen_size() {
    const win::Api& a = win::api();
    return {a.GetSystemMetrics(SM_CXSCREEN), a.GetSystemMetrics(SM_CYSCREEN)};
}

void ChangeRes(int width, int height) {
    const win::Api& a = win::api();
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    // The buffer keeps the last mode the display reports.
    for (DWORD i = 0; a.EnumDisplaySettingsA(nullptr, i, &mode); ++i) {
    }
    // The patch works on a copy of the bytes. The copy back reads sizeof mode bytes, so the result
    // must be at least that long.
    const std::string patched =
        kcore::devmode_buffer(std::string_view(reinterpret_cast<const char*>(&mode), sizeof mode), width, height);
    std::memcpy(&mode, patched.data(), sizeof mode);
    // The flag also stores the mode in the registry, so it outlives the session. The result is
    // dropped and the caller learns nothing of a refusal.
    a.ChangeDisplaySettingsA(&mode, CDS_UPDATEREGISTRY);
}

bool keymode(std::string_view mode) {
    const auto layout = kcore::keymode_layout(mode);
    // A mode without a layout still answers true, before any system call is made.
    if (!layout) return true;
    const win::Api& a = win::api();
    // The major version is the lowest byte: 0x1DB10106 has the low word 0x0106, which gives major
    // 6.
    const unsigned major = LOBYTE(LOWORD(a.GetVersion()));
    const kcore::LayoutCall call = kcore::layout_call(*layout, major);
    if (call.load)
        a.LoadKeyboardLayoutA(call.klid.c_str(), call.flags);
    else
        a.ActivateKeyboardLayout(reinterpret_cast<HKL>(static_cast<UINT_PTR>(call.handle)), call.flags);
    return true;
}

namespace {

struct WalkOps {
    const win::Api& a;
    HWND first(HWND active) { return a.GetWindow(active, GW_HWNDFIRST); }
    HWND last(HWND active) { return a.GetWindow(active, GW_HWNDLAST); }
    HWND next(HWND w) { return a.GetWindow(w, GW_HWNDNEXT); }
    int title_length(HWND w) { return a.GetWindowTextLengthA(w); }
    bool is_window(HWND w) { return a.IsWindow(w) != FALSE; }
    bool visible(HWND w) { return a.IsWindowVisible(w) != FALSE; }
};

}  // namespace

void minimize(WindowId main_window) {
    const win::Api& a = win::api();
    a.ShowWindow(reinterpret_cast<HWND>(main_window), SW_MINIMIZE);
    WalkOps ops{a};
    // The active window is asked for after the main window is minimised, since that can move the
    // activation. CloseWindow minimises its window and does not destroy it.
    if (const auto target = kcore::minimize_target<HWND>(a.GetActiveWindow(), ops)) a.CloseWindow(*target);
}

}  // namespace kos
