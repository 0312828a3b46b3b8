/*
 * Checks the OS rules with fixed numbers and a fake window list, so it runs without a display or a
 * keyboard. The first tests cover the byte order and the display-mode buffer, the next the screen
 * limits and the keyboard choice, and the last ones the minimise walk. FakeWindows supplies the
 * operations minimize_target asks for and counts the windows tested, which shows where the walk
 * stopped as well as what it returned.
 */
#include "core/osrules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kcore;

// Builds the wanted text from numbers, because a C string literal would end at its first zero byte
// when turned into a std::string.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

TEST(LongToStr, LeastSignificantByteFirst) {
    EXPECT_EQ(LongToStr(1572864), bytes({0x00, 0x00, 0x18, 0x00}));
    EXPECT_EQ(LongToStr(0), bytes({0, 0, 0, 0}));
    EXPECT_EQ(LongToStr(1024), bytes({0x00, 0x04, 0x00, 0x00}));
    EXPECT_EQ(LongToStr(0x01020304), bytes({0x04, 0x03, 0x02, 0x01}));
    // The largest value fills all four bytes, so nothing may be lost to a sign or an overflow on
    // the way.
    EXPECT_EQ(LongToStr(4294967295u), bytes({0xff, 0xff, 0xff, 0xff}));
}

TEST(DevmodeBuffer, WritesThreeFieldsOverTheLastMode) {
    std::string last(kDevmodeSize, '\0');
    // Since 7 is odd, the 156 bytes all differ modulo 256; a byte that was moved, cleared or taken
    // from elsewhere therefore shows up below.
    for (std::size_t i = 0; i < last.size(); ++i) last[i] = static_cast<char>(i * 7 + 1);
    const std::string buf = devmode_buffer(last, 1024, 768);
    ASSERT_EQ(buf.size(), 156u);
    EXPECT_EQ(buf.substr(40, 4), bytes({0x00, 0x00, 0x18, 0x00}));
    EXPECT_EQ(buf.substr(108, 4), bytes({0x00, 0x04, 0x00, 0x00}));
    EXPECT_EQ(buf.substr(112, 4), bytes({0x00, 0x03, 0x00, 0x00}));
    // Colour depth, frequency and the rest stay as the enumeration left them.
    for (std::size_t i = 0; i < buf.size(); ++i) {
        // Width and height lie side by side, so 108 up to 116 covers both, four bytes each.
        const bool written = (i >= 40 && i < 44) || (i >= 108 && i < 116);
        if (!written) {
            EXPECT_EQ(buf[i], last[i]) << "byte " << i;
        }
    }
}

TEST(DevmodeBuffer, EmptySizesAndShortInput) {
    const std::string buf = devmode_buffer("", 0, 0);
    ASSERT_EQ(buf.size(), 156u);
    EXPECT_EQ(buf.substr(108, 4), LongToStr(800));
    EXPECT_EQ(buf.substr(112, 4), LongToStr(600));
    EXPECT_EQ(buf.substr(0, 40), std::string(40, '\0'));
    // Longer input is cut to the structure's size, just as the empty input above was filled up to
    // it.
    EXPECT_EQ(devmode_buffer(std::string(300, 'x'), 1024, 0).size(), 156u);
    EXPECT_EQ(change_res_size(1024, 0).height, 600);
    EXPECT_EQ(change_res_size(0, 768).width, 800);
}

TEST(DisplayCheck, AskedOnlyWhenSmallBothWays) {
    // Both sides must be below their limit: 1023x767 is the largest screen that asks, while
    // 1280x720 is wide enough and 640x900 high enough not to.
    struct Case {
        int w, h;
        bool ask;
    } cases[] = {{800, 600, true}, {1023, 767, true}, {1024, 600, false}, {1280, 720, false},
                 {1024, 768, false}, {640, 900, false}};
    for (const auto& c : cases) EXPECT_EQ(display_question(c.w, c.h), c.ask) << c.w << "x" << c.h;
    EXPECT_TRUE(centre_after_setup(1280));
    EXPECT_FALSE(centre_after_setup(1024));
    // One matching side is enough to keep the window uncentred, as 1024x900 and 1366x768 show;
    // only a screen that differs in both is centred.
    EXPECT_FALSE(centre_on_load(1024, 768));
    EXPECT_FALSE(centre_on_load(1024, 900));
    EXPECT_FALSE(centre_on_load(1366, 768));
    EXPECT_TRUE(centre_on_load(1280, 1024));
}

TEST(Keymode, ArgumentRule) {
    EXPECT_EQ(keymode_layout("FA"), Layout::Persian);
    EXPECT_EQ(keymode_layout("fa"), Layout::Persian);
    EXPECT_EQ(keymode_layout("Fa"), Layout::Persian);
    EXPECT_EQ(keymode_layout("EN"), Layout::English);
    EXPECT_EQ(keymode_layout("En"), Layout::English);
    EXPECT_EQ(keymode_layout("de"), std::nullopt);
    EXPECT_EQ(keymode_layout(""), std::nullopt);
    // The argument is compared whole, so a trailing blank makes it an unknown mode.
    EXPECT_EQ(keymode_layout("FA "), std::nullopt);
}

TEST(Keymode, LayoutByWindowsVersion) {
    // Major version 4 is the only one that takes the handle; the other versions are told by `load`
    // and carry the identifier in `klid`.
    const LayoutCall fa98 = layout_call(Layout::Persian, 4);
    EXPECT_FALSE(fa98.load);
    EXPECT_EQ(fa98.handle, 0x0401u);
    EXPECT_EQ(fa98.flags, 8u);
    const LayoutCall en98 = layout_call(Layout::English, 4);
    EXPECT_FALSE(en98.load);
    EXPECT_EQ(en98.handle, 0x0409u);
    EXPECT_EQ(en98.flags, 0u);
    for (unsigned major : {5u, 6u, 10u}) {
        const LayoutCall fa = layout_call(Layout::Persian, major);
        EXPECT_TRUE(fa.load);
        EXPECT_EQ(fa.klid, "00000429");
        EXPECT_EQ(fa.flags, 1u);
        const LayoutCall en = layout_call(Layout::English, major);
        EXPECT_TRUE(en.load);
        EXPECT_EQ(en.klid, "00000409");
        EXPECT_EQ(en.flags, 1u);
    }
}

TEST(Keymode, XkbGroups) {
    const std::string symbols[] = {"us", "ir"};
    EXPECT_EQ(xkb_group_for(Layout::Persian, symbols, 2), 1);
    EXPECT_EQ(xkb_group_for(Layout::English, symbols, 2), 0);
    // Full names count as well as symbols. "German" must not be taken for either layout, and
    // "English (US)" matches although a blank stays in front of its bracket.
    const std::string names[] = {"German", "Persian", "English (US)"};
    EXPECT_EQ(xkb_group_for(Layout::Persian, names, 3), 1);
    EXPECT_EQ(xkb_group_for(Layout::English, names, 3), 2);
    const std::string german[] = {"de(nodeadkeys)"};
    EXPECT_EQ(xkb_group_for(Layout::Persian, german, 1), std::nullopt);
    EXPECT_EQ(xkb_group_for(Layout::English, german, 1), std::nullopt);
    const std::string variant[] = {"ir(pes_keypad)"};
    EXPECT_EQ(xkb_group_for(Layout::Persian, variant, 1), 0);
    // With a count of zero the array is not read, so a null pointer is allowed.
    EXPECT_EQ(xkb_group_for(Layout::Persian, nullptr, 0), std::nullopt);
}

// A z-order of fake windows: handle = index + 1, 0 = no window.
struct FakeWindows {
    // One window's answers to the three tests; `title` is the length of its title, 0 for none.
    struct W {
        int title;
        bool exists, visible;
    };
    std::vector<W> z;   // top first
    // Zero means not set, and the bottom window of `z` is then the last one.
    int last_override = 0;  // GW_HWNDLAST's answer when set
    int tested = 0;
    int first(int active) { return active ? 1 : 0; }
    int last(int active) { return active ? (last_override ? last_override : static_cast<int>(z.size())) : 0; }
    int next(int w) { return w < static_cast<int>(z.size()) ? w + 1 : 0; }
    int title_length(int w) {
        // The title is the walk's first test on a window, so counting here counts every window
        // visited, even one that fails at once.
        ++tested;
        return z[static_cast<std::size_t>(w - 1)].title;
    }
    bool is_window(int w) { return z[static_cast<std::size_t>(w - 1)].exists; }
    bool visible(int w) { return z[static_cast<std::size_t>(w - 1)].visible; }
};

TEST(MinimizeWalk, FirstVisibleTitledWindow) {
    // Windows 1 to 3 each fail a different test: no title, not visible, no longer a window. The
    // fourth passes all three, and the count of 4 shows that the fifth, which would pass too, was
    // not looked at.
    FakeWindows f{{{0, true, true}, {5, true, false}, {5, false, true}, {3, true, true}, {4, true, true}}};
    EXPECT_EQ(minimize_target(1, f), 4);
    EXPECT_EQ(f.tested, 4);
}

TEST(MinimizeWalk, StopsAfterTheLastWindowAndWithoutActive) {
    FakeWindows f{{{0, true, true}, {0, true, true}, {7, true, true}}};
    // Window 3 would qualify, but the walk ends once window 2 has been tested.
    f.last_override = 2;  // the level's last window comes before the titled one
    EXPECT_EQ(minimize_target(1, f), std::nullopt);
    EXPECT_EQ(f.tested, 2);
    FakeWindows none{{{0, true, true}, {2, true, false}}};
    EXPECT_EQ(minimize_target(1, none), std::nullopt);
    FakeWindows g{{{3, true, true}}};
    // Without an active window `first` gives 0, the "no window" value, so the loop does not start.
    EXPECT_EQ(minimize_target(0, g), std::nullopt);
    EXPECT_EQ(g.tested, 0);
}

}  // namespace
