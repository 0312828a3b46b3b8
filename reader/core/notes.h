#pragma once
// Notes export and import: the default file name, the notes cut into lines,
// the HTML page, and which kind of file a path names. Texts are windows-1256.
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

// The path with its file name (the part after the last '/' or '\\')
// upper-cased. The folders stay as chosen: on a file system that tells
// letter cases apart an upper-cased folder is another (usually missing) one.
std::string upper_file_name(std::string_view path);

}  // namespace kcore::notes
