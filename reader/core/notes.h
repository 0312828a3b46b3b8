#pragma once
// Notes export and import: the default file name, the notes cut into lines,
// the HTML page, and which kind of file a path names. Texts are windows-1256.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kcore::notes {

// The window caption and page title "يادداشت".
extern const char* const kTitle;

// The default export name from an m2sh date text: "notepad_" + its last eight
// characters with blanks made "0" and "/" made "-" (1387/ 1/ 1 -> notepad_87-01-01).
std::string export_name(std::string_view m2sh_date);

// The text cut into lines of at most `width` characters: a line ends at each
// line break (CR, CR LF or LF) and a longer paragraph wraps at the last blank
// that keeps it within the width (that blank is dropped); a longer word is cut
// at the width. A text ending in a line break gives no last, empty line.
std::vector<std::string> lines(std::string_view text, std::size_t width = 50);

// The HTML page of the notes, every line ending in CR LF.
std::string html_page(const std::vector<std::string>& lines);

// Only the letters a-z made capitals; other bytes stay.
std::string upper(std::string_view path);

enum class Kind { none, txt, xls, doc, htm };

// The export kind of a path: the first of .TXT, .XLS, .DOC, .HTM found
// anywhere in the upper-cased path.
Kind export_kind(std::string_view path);
// The import kind: the first of .TXT, .DOC, .HTM (never xls).
Kind import_kind(std::string_view path);

// How much text an import may put into the notes edit box. Measured on the
// box (Tahoma 12, right to left): its layout cost grows with the length of a
// line, about 0.45 us a character for each keystroke in that line, so a line
// of 100,000 characters still takes a key in about 45 ms, one of a million in
// half a second (and a line of 150 MB brings the layout down); a text of
// 10 MB in short lines fills the box in about 0.4 s with some 60 MB
// (scripts/bench: notes_long_line_fill_s, notes_long_line_key_s,
// notes_whole_bound_fill_s).
inline constexpr std::size_t kImportMaxBytes = 10'000'000;
inline constexpr std::size_t kImportMaxLine = 100'000;
// True when the box can take `text`: at most kImportMaxBytes in all, and no
// line (up to a CR or LF) longer than kImportMaxLine.
bool import_fits(std::string_view text);
// The refusal of a larger import: "حجم متن اين فايل براي يادداشت بيش از اندازه است".
extern const char* const kImportTooLarge;

// The path with its file name (the part after the last '/' or '\\')
// upper-cased. The folders stay as chosen: on a file system that tells
// letter cases apart an upper-cased folder is another (usually missing) one.
std::string upper_file_name(std::string_view path);

}  // namespace kcore::notes
