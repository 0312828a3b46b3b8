#pragma once
// The display settings (`_printer`, FONT\PRINTER.CFG), the style sheet
// html\main.css made from them, and the colour texts RGB(r,g,b).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kcore {

// The eight default lines of the settings file.
const std::vector<std::string>& default_settings();

// Fills globals().printer from FONT\PRINTER.CFG, as many texts as lines; when
// the file is missing, the defaults, written to the file when it can be made.
// A file that exists but cannot be read, or is no plain file (a FIFO, a
// device, a folder), is never written over: the defaults fill the list and
// the read failure is thrown (for the error hook). Only the first
// kSettingsFileLimit bytes are read.
void load_settings();
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

// Writes the first eight lines of globals().printer to FONT\PRINTER.CFG, each
// ended by CR LF. False when the file cannot be written whole; the old file
// then stays as it was.
bool save_settings();

// A font text "name,size,styles", as the style sheet reads it.
struct FontText {
    std::string name;  // before the first comma, unchanged
    std::string size;  // between the first and second comma, unchanged
    bool bold = false; // a B or b after the second comma
    bool italic = false;
};
FontText parse_font(std::string_view font_text);

// The whole part of the number at the start of `size`, plus 2 ("10.5" -> "12").
std::string size_plus_2(std::string_view size);

// "RGB(r,g,b)" of a colour number r + 256g + 65536b, given as a number or as
// its text (the number at the start of the text, its whole part).
std::string code_color(long long colour);
std::string code_color(std::string_view colour);
// The same from the colour's three low bytes (32-bit two's complement).
std::string codecolor2rgb(long long colour);
std::string codecolor2rgb(std::string_view colour);

// The 35 lines of the style sheet for a settings list, CR LF after each.
std::string css_text(const std::vector<std::string>& printer);

// Writes html\main.css from globals().printer. When the file cannot be
// created, written or closed it shows its message (type 16, caption
// "warning"), leaves the old sheet (if any) as it was and returns false.
bool write_css();

// The message shown when main.css cannot be created, windows-1256.
extern const char* const kCssFailed;
extern const char* const kCssFailedCaption;

}  // namespace kcore
