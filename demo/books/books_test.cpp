/*
 * Tests the book parser in two ways. Short in-memory texts pin down the line format and the
 * errors, then the files listed by book_files() are read from disk and checked for size, for
 * conversion to windows-1256 and for picture names that don't repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "books/bookfile.h"
#include "core/cp1256.h"

namespace {

using demo::parse_book;

TEST(BookFile, ParsesTheLineFormat) {
    const demo::BookFile b = parse_book(
        "# Book\n- Opening\nfirst line\n\nafter a blank\n\n= One\n- P1\n<b>x</b>\n^ note\n@ b01p01.jpg\n"
        "- P2\ntext\n= Two\n- P3\nlast\n\n\n");
    EXPECT_EQ(b.title, "Book");
    ASSERT_EQ(b.pages.size(), 1u);
    // The blank line between paragraphs stays, while the one before "= One" is dropped as
    // trailing.
    EXPECT_EQ(b.pages[0].text, "first line\n\nafter a blank");
    ASSERT_EQ(b.chapters.size(), 2u);
    ASSERT_EQ(b.chapters[0].pages.size(), 2u);
    EXPECT_EQ(b.chapters[0].pages[0].text, "<b>x</b>");
    EXPECT_EQ(b.chapters[0].pages[0].footnote, "note");
    EXPECT_EQ(b.chapters[0].pages[0].picture, "b01p01.jpg");
    EXPECT_EQ(b.chapters[0].pages[1].footnote, "");
    EXPECT_EQ(b.chapters[1].pages[0].text, "last");
}

TEST(BookFile, RejectsMalformedFiles) {
    // Each text breaks one rule: no title, a chapter before the title, a second title, text or a
    // footnote with no page open, a path in a picture name, a second footnote, an empty chapter
    // title.
    for (const char* bad : {"", "= chapter first\n", "# A\n# B\n", "# A\ntext before a page\n", "# A\n^ note\n",
                            "# A\n- p\n@ ../x.jpg\n", "# A\n- p\n^ a\n^ b\n", "# A\n= \n"})
        EXPECT_THROW(parse_book(bad), demo::BookFileError) << bad;
}

// Every demo book parses, has the shape the library screen expects and
// survives the conversion to windows-1256 without a lost character.
TEST(DemoBooks, ParseAndConvert) {
    std::set<std::string> pictures;
    std::size_t longest = 0;
    for (const auto& file : demo::book_files()) {
        SCOPED_TRACE(file.filename().string());
        demo::BookFile book;
        ASSERT_NO_THROW(book = demo::read_book(file));
        EXPECT_GE(book.chapters.size(), 2u);
        EXPECT_LE(book.chapters.size(), 4u);
        auto check = [&](const std::string& text) {
            // 0x7F is the replacement for what cannot be converted, so finding it in the result
            // means a lost character.
            const std::string bytes = kcore::utf8_to_cp1256(text, '\x7f');
            EXPECT_EQ(bytes.find('\x7f'), std::string::npos) << text;
        };
        check(book.title);
        for (const auto& chapter : book.chapters) {
            check(chapter.title);
            EXPECT_GE(chapter.pages.size(), 2u) << chapter.title;
            EXPECT_LE(chapter.pages.size(), 4u) << chapter.title;
            for (const auto& page : chapter.pages) {
                check(page.title);
                check(page.text);
                check(page.footnote);
                // size() counts UTF-8 bytes; Persian letters take two each, so 200 bytes is about
                // 100 letters.
                EXPECT_GT(page.text.size(), 200u) << page.title;
                longest = std::max(longest, page.text.size());
                if (!page.picture.empty()) {
                    // insert().second is false for a name seen before. Picture files are written
                    // under this name, so a repeat would overwrite the earlier one.
                    EXPECT_TRUE(pictures.insert(page.picture).second) << page.picture;
                }
            }
        }
    }
    EXPECT_GE(pictures.size(), 8u);
    EXPECT_GT(longest, 2000u);
}

}  // namespace
