#pragma once
// The pages of the library screen: the page header (`Cls`), the initial page
// `main.html`, the page fragment a contents entry shows, and the book's
// background picture. All texts are windows-1256 bytes, put together byte for
// byte. `workdir` is the working folder as drive and folder without a
// trailing backslash (C:\Kestorin); paths below it are joined with "\".
#include <string>
#include <string_view>

#include "core/page_links.h"

namespace kcore {

// The page header: six pieces joined by CR alone, ending right after the
// body's opening tag.
std::string page_header(std::string_view workdir);

// Text of `main.html`: the header, CR, "</body></html>".
std::string initial_page(std::string_view workdir);

// A memo as the page shows it: every CR becomes CR "<BR>", then leading and
// trailing blanks are stripped (blanks only: CR and LF at the ends stay).
std::string page_text(std::string_view memo);

// SUBDSC and ATTACH count as empty when they hold only blanks, tabs, CR, LF.
bool blank_field(std::string_view text);

struct PageEntry {
    std::string_view name;    // NAME as stored (blank-padded)
    std::string_view dsc;     // page text
    std::string_view subdsc;  // footnote
    std::string_view attach;  // picture in image_user
};

// The fragment put into the body: title, text, footnote, picture.
std::string page_fragment(const PageEntry& entry, std::string_view workdir);

// "image\m" + IDBOOK in two places (blanks as "0", a longer number keeps its
// last two digits) + ".jpg", relative to the working folder.
std::string book_picture(double idbook);

}  // namespace kcore
