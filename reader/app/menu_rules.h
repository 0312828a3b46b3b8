#pragma once
// Rules of the main menu and the start-up files, free of Qt and of any
// screen: the FSCommand dispatch table, the book number, the splash time of
// timer.txt, the caption of title.txt. Texts are windows-1256 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace kreader {

// Exact comparison of the run time: equal when the same characters, case
// counting, trailing blanks aside.
bool same_text(std::string_view a, std::string_view b);

// The number at the start of a text (leading blanks skipped, an optional
// sign, digits and one decimal point), cut to its whole part; 0 when the text
// does not begin with a number. Clamped to the range of int.
long long leading_whole(std::string_view text);

// The book number of a menu argument: every "menu" (case counts) removed,
// then the whole part of the number at the start of what is left.
long long book_number(std::string_view args);

// What one FSCommand of the menu movie asks for, by the table's order.
enum class MenuAction { none, exit, mini, about_software, about_publisher, settings, book };
MenuAction menu_action(std::string_view command, std::string_view args);

// The splash time from timer.txt's whole text: the whole part of the number
// at its start; 0 (or less) means the timer never fires.
long long splash_interval(std::string_view timer_text);
inline constexpr int kSplashDefaultMs = 1500;

// How much of title.txt and timer.txt is read, once the leading bytes that
// cannot matter are passed over.
inline constexpr std::size_t kStartFileLimit = 4096;
// Those leading bytes: blanks and line breaks before a title, blanks
// before the number of timer.txt (the number is read after blanks only).
inline constexpr std::string_view kTitleLeading = " \r\n";
inline constexpr std::string_view kTimerLeading = " ";

// The main window's caption from title.txt's text: the whole text without
// its leading and trailing blanks and line breaks, each line break inside
// it (CR LF, CR or LF) shown as one blank: a title bar holds one line.
std::string caption_from_title(std::string_view title_text);

// The start of title.txt or timer.txt: the bytes of `leading` it begins
// with passed over, then at most `limit` bytes; a huge file is never read
// whole. Throws the failure for the error hook when the file cannot be read
// or is no plain file (a FIFO, a device, a folder).
std::string read_head(const std::string& path, std::string_view leading, std::size_t limit = kStartFileLimit);

}  // namespace kreader
