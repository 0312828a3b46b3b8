/*
 * Flattens books into one list of entries, numbering them from a counter that the caller passes by
 * reference, so that CODEs run on from one book to the next.
 */
#include "table/book_entries.h"

#include <cstdio>
#include <stdexcept>

#include "core/cp1256.h"

namespace demo {

namespace {

// Lines joined with CR LF, as the table stores text.
std::string page_text(std::string_view utf8) {
    std::string crlf;
    crlf.reserve(utf8.size() + utf8.size() / 32);
    for (char c : utf8) {
        // Expects LF alone: a CR already in front of it would be doubled.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return stored_text(crlf);
}

}  // namespace

std::vector<ContentEntry> book_entries(const BookFile& book, int idbook, int64_t& next_code) {
    std::vector<ContentEntry> out;
    // The reference returned points into `out` and holds only until the next add, which may move
    // the entries.
    auto add = [&](int64_t parent, const std::string& title) -> ContentEntry& {
        ContentEntry e;
        e.code = next_code++;
        e.parent = parent;
        e.name = stored_text(title);
        e.idbook = idbook;
        out.push_back(std::move(e));
        return out.back();
    };
    auto add_page = [&](int64_t parent, const BookPage& p) {
        ContentEntry& e = add(parent, p.title);
        e.dsc = page_text(p.text);
        e.subdsc = stored_text(p.footnote);
        e.attach = kcore::utf8_to_cp1256(p.picture);
    };
    // The code is copied out because the adds below can move the root entry. With next_code 10,
    // one page and a chapter of one page, the book is 10, the page 11, the chapter 12 and its page
    // 13.
    const int64_t root = add(0, book.title).code;
    for (const auto& p : book.pages) add_page(root, p);
    for (const auto& c : book.chapters) {
        const int64_t chapter = add(root, c.title).code;
        for (const auto& p : c.pages) add_page(chapter, p);
    }
    return out;
}

std::vector<ContentEntry> load_books(const std::filesystem::path& dir) {
    std::vector<ContentEntry> all;
    int64_t code = 1;
    for (int n = 1; n <= 18; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "book%02d.txt", n);
        auto p = dir / name;
        // A gap in the numbers is allowed: IDBOOK stays the file's number while CODEs go on
        // without a hole.
        if (!std::filesystem::exists(p)) continue;
        auto book = book_entries(read_book(p), n, code);
        all.insert(all.end(), std::make_move_iterator(book.begin()), std::make_move_iterator(book.end()));
    }
    if (all.empty()) throw std::runtime_error("no book files in " + dir.string());
    return all;
}

}  // namespace demo
