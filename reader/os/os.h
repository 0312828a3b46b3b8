#pragma once
// The reader's OS layer: keyboard layout switch, display size and mode change,
// and the minimise walk. Windows (os_win.cpp, built by the MinGW tree) and
// X11 (os_x11.cpp) implement it; the rules themselves live in core/osrules.h.
#include <concepts>
#include <cstdint>
#include <string_view>

namespace kos {

// A native top-level window: HWND on Windows, the X window id on X11.
using WindowId = std::uintptr_t;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Size in pixels of the screen the program runs on.
ScreenSize screen_size();

// Switches the display mode to width x height (0 means 800, resp. 600),
// keeping what the display reports for the rest of the mode. The system's
// answer is not examined: a refused change leaves the old mode.
void ChangeRes(int width = 0, int height = 0);

// Switches the keyboard: "FA" Persian, "EN" English, compared without regard
// to case; any other text changes nothing. Returns true for every text,
// whatever the system answered.
bool keymode(std::string_view mode);
inline bool keymode(const char* mode) { return mode ? keymode(std::string_view(mode)) : false; }
// Anything that is not a text: false, nothing changed.
template <class T>
    requires(!std::convertible_to<T, std::string_view>)
bool keymode(const T&) {
    return false;
}

// Minimises the main window, then the first visible, titled top-level window
// from the top of the stacking order down (on X11: of this program's windows).
void minimize(WindowId main_window);

}  // namespace kos
