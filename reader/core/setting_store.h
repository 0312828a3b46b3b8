#pragma once
// What the settings screen chooses and stores: the font texts of its three
// font pickers, the colour numbers of its two colour pickers, and the store
// step of its ok button (the settings list, FONT\PRINTER.CFG, html\main.css).
#include <string>
#include <string_view>
#include <vector>

namespace kcore {

// A font as the font dialog is preset with it and as a preview shows it.
struct PickerFont {
    std::string name;  // before the first comma, unchanged
    double size = 0;   // the number after the first comma (0 when none)
    bool bold = false;   // B or b from the second comma on
    bool italic = false; // I or i from the second comma on
};
// Parses a font text "name,size,styles". The style letters are looked for
// only from the second comma on, so "B Lotus,14,N" is neither bold nor italic.
PickerFont parse_picker_font(std::string_view font_text);

// The font text the font dialog returns: name, size and style letters
// separated by commas; the letters are "B", "I", "BI", or "N" for neither.
// A whole size is written without decimals ("14"), another with them ("10.5").
std::string font_text(std::string_view name, double size, bool bold, bool italic);

// The colour number of a settings line: the whole part of the number at the
// start of the text; an empty or non-numeric line gives 0 (black).
long long colour_value(std::string_view line);
// The colour number r + 256g + 65536b of three parts 0..255.
long long colour_number(int r, int g, int b);

// The choices of the settings screen.
struct SettingChoices {
    std::string list_font;  // line 1 (empty: the picker has no font text)
    std::string text_font;  // line 4
    long long text_colour = 0;  // line 5
    std::string foot_font;  // line 7
    long long foot_colour = 0;  // line 8
};

// The choices as the screen takes them from a settings list when it opens.
SettingChoices read_choices(const std::vector<std::string>& printer);

// Sets lines 1, 2 ("0"), 4, 5, 7 and 8 of `printer` from the choices; lines 3
// and 6 stay. A list of fewer than eight lines is first filled up with empty
// lines; lines beyond the eighth stay in memory.
void apply_choices(std::vector<std::string>& printer, const SettingChoices& choices);

// What the store step managed.
struct StoreResult {
    bool settings_written = false;  // FONT\PRINTER.CFG
    bool css_written = false;       // html\main.css
};

// The ok button's store step, in order: the choices into globals().printer;
// the folder FONT created when missing; FONT\PRINTER.CFG written anew (eight
// lines, CR LF after each), or else the message kSettingsFailed (type 16,
// caption "warning") and on; the folder html created when missing; then
// html\main.css written anew by write_css, which shows its own message when
// it cannot.
StoreResult store_settings(const SettingChoices& choices);

// The message shown when PRINTER.CFG cannot be created, windows-1256, and its caption.
extern const char* const kSettingsFailed;
extern const char* const kSettingsFailedCaption;

}  // namespace kcore
