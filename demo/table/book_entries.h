#pragma once
// The demo books (demo/books/bookNN.txt, read by books/bookfile.h) turned
// into the entries of the content table, their texts as the publisher
// stores them (stored_text): a book, then its pages and chapters depth-first
// (parents before children), CODEs in order, PARENT 0 for the book, IDBOOK
// the book's number, text lines joined with CR LF.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "books/bookfile.h"
#include "table/content_table.h"

namespace demo {

// One book's entries, with CODEs from `next_code` on (advanced).
std::vector<ContentEntry> book_entries(const BookFile& book, int idbook, int64_t& next_code);

// book01.txt .. book18.txt of `dir` that exist, in book order.
std::vector<ContentEntry> load_books(const std::filesystem::path& dir);

}  // namespace demo
