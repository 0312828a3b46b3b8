#pragma once
// The demo books' text files (demo/books/bookNN.txt, UTF-8), one book a file:
//   # <book title>          first line, once
//   = <chapter title>       a chapter of the book
//   - <page title>          a page of the last chapter (of the book before any chapter)
//   <text lines>            the page's text; blank lines inside it are kept
//   ^ <footnote>            the page's footnote (one line)
//   @ <picture file name>   the page's picture in image_user
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct BookPage {
    std::string title;
    std::string text;      // lines joined with "\n", trailing blank lines dropped
    std::string footnote;  // may be empty
    std::string picture;   // may be empty
    int line = 0;          // line of its "-" marker
};

struct BookChapter {
    std::string title;
    std::vector<BookPage> pages;
};

struct BookFile {
    std::string title;
    std::vector<BookPage> pages;  // pages directly under the book
    std::vector<BookChapter> chapters;
};

struct BookFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses one book file's text; throws BookFileError naming the line.
BookFile parse_book(std::string_view utf8, std::string_view name = "book");
BookFile read_book(const std::filesystem::path& file);

// demo/books/book01.txt ... book18.txt of the source tree, in order.
std::vector<std::filesystem::path> book_files();

}  // namespace demo
