/*
 * Checks the result page, its marking, the page files, the notes text and the zoom steps against
 * exact expected bytes. Most tests run a query from make_fulltext_query through highlight_hits or
 * result_fragment, with a small in-memory table standing in for the ancestor lookup. The anchor
 * and the marking are spelled out again here, so a changed byte in the markup fails a test.
 */
#include "core/resultpage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

#include "core/errors.h"

#include "core/paths.h"

namespace kcore {
namespace {

const std::string A = "<A name=\"TOP\"> </A>";
std::string hl(const std::string& s) { return "<span style=\"background-color: yellow;\"><b>" + s + "</b></span>"; }

// A small table: book 1 > chapter 10 > page 100, and a lone book 2.
struct Table {
    // The blanks around the names are deliberate: the expected headings hold them trimmed.
    std::map<std::int64_t, Ancestor> by_code{
        {1, {"  Book  ", 0}}, {10, {" Chapter ", 1}}, {100, {"Page", 10}}, {2, {"Other", 0}}};
    FindByCode find() const {
        // The function keeps a pointer to this table, so the table must outlive it; the tests hold
        // it in a local variable.
        return [this](std::int64_t code) -> std::optional<Ancestor> {
            const auto it = by_code.find(code);
            if (it == by_code.end()) return std::nullopt;
            return it->second;
        };
    }
};

TEST(ResultPage, AnchorPosition) {
    struct Case {
        const char* what;
        std::string dsc, term;
        std::size_t want;
    };
    // Positions count from 1. In "one cat dog" the term starts at 5 and the blank before it is 4;
    // in "xxcat dog" there is no blank to go back to, so the term's own position 3 stands.
    const Case cases[] = {
        {"back to the blank before the word", "one cat dog", "cat", 4},
        {"inside a word: back to the word's blank", "one concat", "cat", 4},
        {"free-mode term starts at its blank", "one cat dog", " cat ", 4},
        {"term missing", "one dog", "cat", 1},
        {"term at the start", "cat dog", "cat", 1},
        {"no blank before the term", "xxcat dog", "cat", 3},
        {"the first occurrence counts", "a cat b cat", "cat", 2},
        {"empty page", "", "cat", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(anchor_position(c.dsc, c.term), c.want) << c.what;
}

TEST(ResultPage, CombinedSearchThenExactOptionHighlightsThePhrase) {
    // Made with option 1 but displayed with 2 and then 1 below: the query holds both the words and
    // the phrase, and the choice falls only at display.
    const FullTextQuery last = make_fulltext_query("cat dog", 1);
    Table t;
    const ResultEntry e{100, 10, " Page ", "one cat dog two, cat", "", ""};
    // The anchor stands before the first word's first occurrence; option 2 at
    // click time marks the whole phrase.
    EXPECT_EQ(result_fragment(e, last, 2, t.find(), 4, "/w"),
              "<center><b><font color=red>Chapter</font></b>"
              "<center><b><font color=red>Book</font></b>"
              "<BR> <font color=Green>Page</font></center>"
              "<BR><p align=justify>one" + A + " " + hl("cat dog") + " two, cat</p>");
    // Any other option marks each word, everywhere.
    EXPECT_EQ(result_fragment(e, last, 1, t.find(), 4, "/w"),
              "<center><b><font color=red>Chapter</font></b>"
              "<center><b><font color=red>Book</font></b>"
              "<BR> <font color=Green>Page</font></center>"
              "<BR><p align=justify>one" + A + " " + hl("cat") + " " + hl("dog") + " two, " + hl("cat") + "</p>");
}

TEST(ResultPage, HeadingOfBookAndOfAMissingParent) {
    Table t;
    const FullTextQuery last = make_fulltext_query("x", 1);
    // Parent 0 asks for no ancestor, so the heading starts with the entry's own name.
    EXPECT_EQ(result_heading({1, 0, "  Book  ", "", "", ""}, t.find(), 4),
              "<BR> <font color=Green>Book</font></center>");
    // The chain ends at a code no record holds.
    EXPECT_EQ(result_heading({7, 55, "Lost", "", "", ""}, t.find(), 4),
              "<BR> <font color=Green>Lost</font></center>");
    // Follows 8 to 10 to 1, whose parent 0 ends the chain; the nearest ancestor comes first.
    EXPECT_EQ(result_heading({8, 10, "Deep", "", "", ""}, t.find(), 4),
              "<center><b><font color=red>Chapter</font></b><center><b><font color=red>Book</font></b>"
              "<BR> <font color=Green>Deep</font></center>");
    // A damaged table whose chain loops is cut, not followed for ever.
    Table loop;
    // 3 and 4 are each other's parent. After "Three" and "Four" code 3 comes up again and ends the
    // heading, before the limit on steps is reached.
    loop.by_code = {{3, {"Three", 4}}, {4, {"Four", 3}}};
    EXPECT_EQ(result_heading({5, 3, "Five", "", "", ""}, loop.find(), 3),
              "<center><b><font color=red>Three</font></b><center><b><font color=red>Four</font></b>"
              "<BR> <font color=Green>Five</font></center>");
}

TEST(ResultPage, BodyPictureBeforeFootnote) {
    Table t;
    const FullTextQuery last = make_fulltext_query("cat", 0);  // free: anchor term " cat "
    // The two leading blanks count when the anchor is placed, at 8 in the raw text, and are
    // trimmed only later. Trimming first would put the anchor inside the word "cat".
    const ResultEntry e{2, 0, "Other", "  first cat \r\nline  ", " note\r\nmore ", "  pic.jpg "};
    EXPECT_EQ(result_fragment(e, last, 0, t.find(), 4, "/w"),
              "<BR> <font color=Green>Other</font></center>"
              "<BR><p align=justify>first" + A + " " + hl("cat") + " \r<BR>\nline</p>"
              "<BR><center> <img src=\"/w/image_user/pic.jpg\"> </center>"
              "<BR> <hr> <h6>note\r<BR>\nmore</h6>");
    // Blank, tab, CR and LF alone count as empty.
    const ResultEntry bare{2, 0, "Other", "cat", " \t\r\n", "  "};
    // The term " cat " with its blanks does not occur in a text that is just "cat", so the anchor
    // falls back to the front, while the word itself is still marked.
    EXPECT_EQ(result_fragment(bare, last, 0, t.find(), 4, "/w"),
              "<BR> <font color=Green>Other</font></center><BR><p align=justify>" + A + hl("cat") + "</p>");
}

TEST(ResultPage, WordsAreMarkedOneAfterTheOtherOverEarlierMarking) {
    // The second word "b" also occurs in the <b> of the first word's marking:
    // each word replaces every occurrence in the text made so far.
    const FullTextQuery last = make_fulltext_query("x b", 1);
    const std::string once = highlight_hits("x", last, 0);
    // The marking of "x" holds three b, in "background", "<b>" and "</b>", and each gets a marking
    // of its own.
    EXPECT_EQ(once, "<span style=\"" + hl("b") + "ackground-color: yellow;\"><" + hl("b") + ">x</" + hl("b") + "></span>");
}

// The marking word by word, without any bound: what the page must hold
// while it stays under the bound.
std::string marked_unbounded(std::string text, const std::vector<std::string>& words) {
    // The words must not be empty: an empty one would be found at the same place without end.
    for (const std::string& w : words) {
        std::string out;
        std::size_t at = 0;
        for (std::size_t hit; (hit = text.find(w, at)) != std::string::npos; at = hit + w.size())
            out += text.substr(at, hit - at) + hl(w);
        text = out + text.substr(at);
    }
    return text;
}

TEST(ResultPage, RepeatedLettersStopAtTheBoundBeforeBuilding) {
    struct Case {
        const char* what;
        std::string query;
        std::string dsc;
        bool too_large;
    };
    // Joins n copies with single blanks, so 3 times "b" gives "b b b".
    auto repeat = [](const char* w, int n) {
        std::string q;
        for (int i = 0; i < n; ++i) q += (q.empty() ? "" : " ") + std::string(w);
        return q;
    };
    // A marking adds 54 bytes and leaves four b where one was, so n words add 18 * (4^n - 1)
    // bytes. Six add 73,710 and ten about 18.9 million; the eleventh would bring some 75.5
    // million, past the 67,108,864 allowed.
    const Case cases[] = {
        // Each "b" marks the four b of the marking before it: 4^n pieces.
        {"six single b words stay small", repeat("b", 6), "a b c", false},
        {"sixteen single b words would pass 4 GB", repeat("b", 16), "a b c", true},
        {"eleven would pass 64 MB", repeat("b", 11), "a b c", true},
        {"repeated a: the marking holds a too", repeat("a", 14), "a", true},
        {"ordinary words of a page", "cat dog cat", std::string(20000, 'x') + " cat dog", false},
    };
    for (const Case& c : cases) {
        const FullTextQuery last = make_fulltext_query(c.query, 1);
        if (c.too_large) {
            // Caught by hand rather than with EXPECT_THROW, because the error number matters too.
            // The refusal comes before the oversized text is built, so these cases need little
            // memory.
            try {
                highlight_hits(c.dsc, last, 1);
                ADD_FAILURE() << c.what << ": built";
            } catch (const Failure& f) {
                EXPECT_EQ(f.number(), err::no_memory) << c.what;
            }
        } else {
            EXPECT_EQ(highlight_hits(c.dsc, last, 1), marked_unbounded(c.dsc, last.words)) << c.what;
        }
    }
    // A long page may grow to a fixed multiple of itself.
    EXPECT_EQ(highlight_limit(1000), kResultPageLimit);
    EXPECT_EQ(highlight_limit(kResultPageLimit), kResultPageGrowth * kResultPageLimit);
    // 32 MB of hits may grow to 128 MB, but marking each one would add about 1.8 GB.
    const std::string big(kResultPageLimit / 2, 'q');
    const FullTextQuery q = make_fulltext_query("q", 1);
    EXPECT_THROW(highlight_hits(big, q, 1), Failure);  // 50 bytes for each byte
}

TEST(ResultPage, WholePageAndEnlargedViewFile) {
    EXPECT_EQ(result_page("HEAD", "FRAG"), "HEADFRAG\r</body></html>");
    // Unlike the result page, this one has no CR before the closing tags, and their letter case
    // differs.
    EXPECT_EQ(enlarged_view_page("HEAD", "<p>b</p>"), "HEAD<p>b</p></Body></Html>");
}

TEST(ResultPage, EachClickWritesANewFileAndErasesTheOld) {
    const std::string first = replace_result_file("", "one");
    ASSERT_TRUE(paths::exists(first));
    // A CR without LF and a byte above 7F show that the file is written without any translation.
    const std::string second = replace_result_file(first, "two\r\xC7");
    EXPECT_NE(second, first);
    EXPECT_FALSE(paths::exists(first));
    std::FILE* f = std::fopen(second.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[16] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    // Compares the n bytes read and not buf as a C string, so an extra byte in the file would
    // show.
    EXPECT_EQ(std::string(buf, n), "two\r\xC7");
    EXPECT_EQ(second.substr(second.size() - 4), ".htm");
    // Only a further replace_result_file call would erase the last page, so the test removes it
    // itself.
    paths::remove_file(second);
}

TEST(MoveToNotes, SelectionElseBodyTwice) {
    const std::string sep = "\r---------------------------\r";
    std::string notes = notes_after_move("", "picked", "whole body");
    EXPECT_EQ(notes, "picked" + sep);
    // The literal is split because a hex escape takes in every hex digit that follows: "\xFEb"
    // would be read as one number. The expected text shows both bytes turned into blanks.
    notes = notes_after_move(notes, " \r\n\t", "whole\xFE" "bo\x9D" "dy");
    // The earlier notes stay in front unchanged. The selection of blanks and line breaks counts as
    // none, so the body is moved.
    EXPECT_EQ(notes, "picked" + sep + "whole bo dy" + sep);
    // An empty page moves an empty text: the separator comes all the same.
    EXPECT_EQ(notes_after_move("n", "", ""), "n" + sep);
}

TEST(Zoom, StepsWithoutBounds) {
    ZoomPercent z;
    std::vector<int> sent;
    // Plays the caller's part: larger and smaller only work out a percentage, and nothing changes
    // until store is called.
    auto send = [&](int p) { sent.push_back(p); z.store(p); };
    send(z.larger());
    send(z.larger());
    send(z.larger());
    send(ZoomPercent::normal());
    send(z.smaller());
    EXPECT_EQ(sent, (std::vector<int>{110, 120, 130, 100, 90}));
    ZoomPercent down;
    // Ten steps of 10 lead from 100 to 0, and the next one goes below zero: any limit is the
    // caller's to set.
    for (int i = 0; i < 10; ++i) down.store(down.smaller());
    EXPECT_EQ(down.value(), 0);
    down.store(down.smaller());
    EXPECT_EQ(down.value(), -10);
}

}  // namespace
}  // namespace kcore
