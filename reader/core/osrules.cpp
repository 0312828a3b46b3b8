/*
 * Answers the OS layer's questions by plain calculation, without calling the system: when to ask
 * about the resolution or centre the window, what bytes the display-mode change gets, and which
 * keyboard layout call or XKB group fits. The functions share no state; devmode_buffer builds on
 * change_res_size and LongToStr, and both keyboard lookups compare through lower.
 */
#include "core/osrules.h"

#include <algorithm>
#include <cctype>

namespace kcore {

bool display_question(int screen_width, int screen_height) { return screen_width < 1024 && screen_height < 768; }

bool centre_after_setup(int screen_width) { return screen_width > 1024; }

bool centre_on_load(int screen_width, int screen_height) { return screen_width != 1024 && screen_height != 768; }

std::string LongToStr(std::uint32_t value) {
    std::string out;
    std::uint64_t rest = value;
    // Divides from the highest power down but inserts each byte at the front, so the lowest ends
    // up first: 1572864 is 24 * 65536, the digits come as 0, 24, 0, 0 and the result is 00 00 18
    // 00.
    for (std::uint64_t power : {1ull << 24, 1ull << 16, 1ull << 8, 1ull}) {
        out.insert(out.begin(), static_cast<char>(static_cast<unsigned char>(rest / power)));
        rest %= power;
    }
    return out;
}

Resolution change_res_size(int width, int height) { return {width > 0 ? width : 800, height > 0 ? height : 600}; }

std::string devmode_buffer(std::string_view last_mode, int width, int height) {
    std::string buf(kDevmodeSize, '\0');
    std::copy_n(last_mode.begin(), std::min(last_mode.size(), kDevmodeSize), buf.begin());
    const Resolution r = change_res_size(width, height);
    // The two flags are separate bits, so their sum equals their OR, 0x180000. Each replacement
    // swaps four bytes for four, which keeps the size and the later offsets right.
    buf.replace(kDevmodeFieldsOffset, 4, LongToStr(kDmPelsWidth + kDmPelsHeight));
    buf.replace(kDevmodeWidthOffset, 4, LongToStr(static_cast<std::uint32_t>(r.width)));
    buf.replace(kDevmodeHeightOffset, 4, LongToStr(static_cast<std::uint32_t>(r.height)));
    return buf;
}

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<Layout> keymode_layout(std::string_view mode) {
    const std::string m = lower(mode);
    if (m == "fa") return Layout::Persian;
    if (m == "en") return Layout::English;
    return std::nullopt;
}

LayoutCall layout_call(Layout layout, unsigned windows_major) {
    LayoutCall call;
    const bool persian = layout == Layout::Persian;
    if (windows_major == 4) {
        call.handle = persian ? 1025 : 1033;  // 0x0401 Arabic, 0x0409 US English
        call.flags = persian ? 8 : 0;         // KLF_REORDER
    } else {
        call.load = true;
        call.klid = persian ? "00000429" : "00000409";
        call.flags = 1;  // KLF_ACTIVATE
    }
    return call;
}

std::optional<int> xkb_group_for(Layout layout, const std::string* groups, int count) {
    // Drops a variant: "de(nodeadkeys)" becomes "de". Without a bracket, find gives npos and the
    // whole name stays.
    auto base = [](const std::string& g) { return lower(g.substr(0, g.find('('))); };
    const char* const persian[] = {"ir", "persian", "farsi"};
    const char* const english[] = {"us", "gb", "english"};
    for (int i = 0; i < count; ++i) {
        // "English (US)" leaves "english " with its blank, which the prefix test accepts; "usa"
        // would not match "us". The lowest matching index wins.
        const std::string name = base(groups[i]);
        for (const char* want : layout == Layout::Persian ? persian : english)
            if (name == want || name.rfind(std::string(want) + " ", 0) == 0) return i;
    }
    return std::nullopt;
}

}  // namespace kcore
