/*
 * Turns a marked-up text file into a book of chapters and pages, reading line by line. A line
 * opening with one of # = - ^ @ and a space is a marker; other lines are text of the current page.
 * The parser's state is that page, whether the title has come, and the line number, which goes
 * into each parse error. The first fault throws, so a caller gets a whole book or none. read_book
 * loads a file and hands it to parse_book.
 */
#include "books/bookfile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "medium.h"

namespace demo {

namespace {

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Each text line is stored with a newline after it, so a page's end is trimmed once it is
// complete. Null means no page is open.
void finish(BookPage* page) {
    if (!page) return;
    while (!page->text.empty() && (page->text.back() == '\n' || page->text.back() == ' '))
        page->text.pop_back();
}

}  // namespace

BookFile parse_book(std::string_view utf8, std::string_view name) {
    BookFile book;
    BookPage* page = nullptr;
    bool has_title = false;
    int number = 0;
    auto fail = [&](const std::string& what) {
        throw BookFileError(std::string(name) + ":" + std::to_string(number) + ": " + what);
    };
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    std::size_t pos = 0;
    // With <=, the piece after a final newline is read as one more empty line: "# A\n" takes two
    // rounds, and pos then stands at 5, past the size of 4. An empty file takes one round and
    // fails below for want of a title.
    while (pos <= utf8.size()) {
        std::size_t end = utf8.find('\n', pos);
        if (end == std::string_view::npos) end = utf8.size();
        std::string line(utf8.substr(pos, end - pos));
        pos = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The space is required, so "-5" or an indented "- x" is plain text.
        const bool marker = line.size() >= 2 && line[1] == ' ' && std::string_view("#=-^@").find(line[0]) != std::string_view::npos;
        if (!has_title) {
            if (trim(line).empty()) continue;
            if (!marker || line[0] != '#') fail("the file must open with \"# <book title>\"");
        }
        if (!marker) {
            if (!page) {
                if (trim(line).empty()) continue;
                fail("text outside a page");
            }
            // Blank lines before a page's first text are dropped; later ones stay as paragraph
            // breaks.
            if (page->text.empty() && trim(line).empty()) continue;
            page->text += trim(line);
            page->text += '\n';
            continue;
        }
        const std::string value = trim(std::string_view(line).substr(2));
        switch (line[0]) {
        case '#':
            if (has_title) fail("a second book title");
            if (value.empty()) fail("an empty book title");
            book.title = value;
            has_title = true;
            break;
        case '=':
            if (value.empty()) fail("an empty chapter title");
            finish(page);
            // The page pointer must be dropped before chapters grows. It also makes text between a
            // chapter title and its first page an error.
            page = nullptr;
            book.chapters.push_back({value, {}});
            break;
        case '-': {
            if (value.empty()) fail("an empty page title");
            finish(page);
            // Pages that come before the first chapter belong to the book itself.
            auto& pages = book.chapters.empty() ? book.pages : book.chapters.back().pages;
            pages.push_back({value, {}, {}, {}, number});
            // Taken after push_back, which may move the vector's elements and leave an older
            // pointer dangling; finish(page) has to run before it for the same reason.
            page = &pages.back();
            break;
        }
        case '^':
            if (!page) fail("a footnote outside a page");
            if (!page->footnote.empty()) fail("a second footnote on one page");
            page->footnote = value;
            break;
        case '@':
            if (!page) fail("a picture outside a page");
            if (!page->picture.empty()) fail("a second picture on one page");
            if (value.empty() || value.find_first_of("/\\") != std::string::npos) fail("a bad picture name");
            page->picture = value;
            break;
        }
    }
    // No marker follows the last page, so it is trimmed here.
    finish(page);
    if (!has_title) fail("no book title");
    return book;
}

BookFile read_book(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BookFileError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse_book(text.str(), file.filename().string());
}

// Gives book01.txt to book18.txt in order, without checking that they exist; read_book throws for
// one it cannot open.
std::vector<std::filesystem::path> book_files() {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i <= 18; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "book%02d.txt", i);
        files.push_back(source_dir() / "books" / name);
    }
    return files;
}

}  // namespace demo
