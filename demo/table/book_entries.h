#pragma once
// The demo books: text files demo/books/bookNN.txt (UTF-8) turned into the
// entries of the content table, in windows-1256.
//
//   # <book title>        the book (first line)
//   = <chapter title>     a child of the book
//   - <page title>        a child of the last chapter, or of the book before any '='
//   <text lines>          the text of the entry above, lines joined with CR LF
//   ^ <footnote>          the footnote (SUBDSC) of the entry above
//   @ <picture file>      the picture (ATTACH) of the entry above, in image_user
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "table/content_table.h"

namespace demo {

// One book's entries, in file order (parents before children), with CODEs
// from `next_code` on (advanced).
std::vector<ContentEntry> book_entries(std::string_view utf8, int idbook, int64_t& next_code);

// book01.txt .. book18.txt of `dir` (the sample book as book 1 when there
// are none), in book order.
std::vector<ContentEntry> load_books(const std::filesystem::path& dir);

}  // namespace demo
