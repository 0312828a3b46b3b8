#pragma once
// Rules of the reader's OS layer that need no operating system: the display
// check, the DEVMODE buffer of the display-mode change, the keyboard layout
// for each Windows version and the walk that finds the window to minimise.
// The Windows and X11 layers (reader/os) are thin around these.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kcore {

// ---- display ---------------------------------------------------------------

// The resolution question is asked only when the screen is too small both ways.
bool display_question(int screen_width, int screen_height);
// After the set-up the main window is centred only on a screen wider than 1024.
bool centre_after_setup(int screen_width);
// The main form's load centres the main window unless the screen is exactly
// 1024 wide or exactly 768 high (then it goes to the top-left corner).
bool centre_on_load(int screen_width, int screen_height);

// Four bytes, least significant first (1572864 -> 00 00 18 00).
std::string LongToStr(std::uint32_t value);

inline constexpr std::size_t kDevmodeSize = 156;
inline constexpr std::size_t kDevmodeFieldsOffset = 40;
inline constexpr std::size_t kDevmodeWidthOffset = 108;
inline constexpr std::size_t kDevmodeHeightOffset = 112;
inline constexpr std::uint32_t kDmPelsWidth = 0x00080000;
inline constexpr std::uint32_t kDmPelsHeight = 0x00100000;

struct Resolution {
    int width;
    int height;
};
// An empty (zero or negative) width means 800, an empty height 600.
Resolution change_res_size(int width, int height);

// The buffer handed to the display-mode change: `last_mode` is what the last
// successful enumeration left (shorter input is zero-filled, longer cut to
// 156 bytes); dmFields, dmPelsWidth and dmPelsHeight are written over it and
// every other byte is kept.
std::string devmode_buffer(std::string_view last_mode, int width, int height);

// ---- keyboard --------------------------------------------------------------

enum class Layout { Persian, English };

// keymode's argument: "FA" or "EN" in any case; any other text gives nothing
// (keymode then returns true without switching).
std::optional<Layout> keymode_layout(std::string_view mode);

// The Windows call that switches to `layout`. Windows with major version 4
// (95, 98, Me, NT 4) activates a layout handle; later versions load a
// layout by its identifier.
struct LayoutCall {
    bool load = false;             // LoadKeyboardLayout, else ActivateKeyboardLayout
    std::uint32_t handle = 0;      // ActivateKeyboardLayout's layout handle
    std::string klid;              // LoadKeyboardLayout's layout identifier
    std::uint32_t flags = 0;
};
LayoutCall layout_call(Layout layout, unsigned windows_major);

// The X11 side: which group of the current XKB keymap to lock, given the
// keymap's group names as symbols ("us", "ir", "de(nodeadkeys)"...). Persian
// is the group "ir" (or one named Persian/Farsi), English "us"/"gb" (or
// English); no such group gives nothing, and nothing is switched.
std::optional<int> xkb_group_for(Layout layout, const std::string* groups, int count);

// ---- minimise --------------------------------------------------------------

// The walk of `minimize` over the windows of the active window's level, from
// the top of the z-order down: the first window is ops.first(active), each
// next ops.next(current); the walk stops after the window ops.last(active)
// names has been tested, or when there is no next window. The first window
// with a title (ops.title_length > 0) that is a window and visible is
// returned; the tests run in that order and stop at the first that fails.
// W is a handle type whose default value means "no window".
template <class W, class Ops>
std::optional<W> minimize_target(W active, Ops& ops) {
    W current = ops.first(active);
    const W last = ops.last(active);
    while (current != W{}) {
        if (ops.title_length(current) > 0 && ops.is_window(current) && ops.visible(current)) return current;
        if (current == last) break;
        current = ops.next(current);
    }
    return std::nullopt;
}

}  // namespace kcore
