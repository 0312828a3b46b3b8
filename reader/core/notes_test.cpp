/*
 * Tests of the notes: the export's file name, wrapping into print lines, the HTML page, the file
 * kinds, the line breaks and the import's bounds. Most tests are tables of input and wanted result
 * run through one loop, and the failure message names the case. The line-break tests join three
 * functions in a circle: notes_for_edit gives the box's text, notes_breaks keeps the breaks the
 * box cannot hold, and notes_from_lines puts both together again. Texts are windows-1256 bytes, so
 * letters outside ASCII stand as escapes.
 */
#include "core/notes.h"

#include <gtest/gtest.h>

#include "core/date.h"
#include "core/notes_edit.h"
#include "core/resultpage.h"

namespace n = kcore::notes;

TEST(NotesExportName, FromThePersianDate) {
    // The year loses its first two digits, and a blank that pads a month or day becomes a zero:
    // "1387/ 1/ 1" gives 87-01-01.
    struct Case { const char* date; const char* want; } cases[] = {
        {"1385/10/11", "notepad_85-10-11"},
        {"1387/ 1/ 1", "notepad_87-01-01"},
        {"1390/12/ 9", "notepad_90-12-09"},
    };
    for (const auto& c : cases) EXPECT_EQ(n::export_name(c.date), c.want) << c.date;
    // The same names reached from Gregorian days: 1 January 2007 is 1385/10/11, and 20 March 2008
    // is the Persian new year's day 1387/1/1, so a conversion that is off by one day would change
    // the year as well.
    EXPECT_EQ(n::export_name(kcore::m2sh(2007, 1, 1)), "notepad_85-10-11");
    EXPECT_EQ(n::export_name(kcore::m2sh(2008, 3, 20)), "notepad_87-01-01");
}

// A break ends a line and does not open a new one, so "one\r" is one line, while two CRs in a row
// keep the empty line between them. With three words of 20, the first two and their blank take 41
// characters; the third would make 62, so the cut falls at the second blank, which is dropped.
TEST(NotesLines, BreaksAndWrapping) {
    const std::string w50(50, 'x');
    const std::string a20(20, 'a'), b20(20, 'b'), c20(20, 'c');
    struct Case {
        std::string text;
        std::vector<std::string> want;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\rtwo", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\rtwo", {"one", "", "two"}},
        {"one\r", {"one"}},
        {w50, {w50}},
        {w50 + "y", {w50, "y"}},                                 // a long word is cut at 50
        {std::string(120, 'z'), {std::string(50, 'z'), std::string(50, 'z'), std::string(20, 'z')}},
        {a20 + " " + b20 + " " + c20, {a20 + " " + b20, c20}},  // wraps at the last blank within 50
        {w50 + " next", {w50, "next"}},                           // a blank right after 50 characters
        {"---------------------------\r", {"---------------------------"}},
    };
    for (const auto& c : cases) EXPECT_EQ(n::lines(c.text), c.want) << c.text;
}

TEST(NotesLines, NoLineLongerThanTheWidth) {
    std::string text;
    // Words of 1 to 13 bytes, each followed by a blank, 1580 bytes in all. The letters lie above
    // 0x7F, where a plain char may be negative, so the width has to be counted in bytes whatever
    // their sign.
    for (int i = 0; i < 200; ++i) text += std::string(1 + i % 13, static_cast<char>('\xc7' + i % 5)) + " ";
    const auto got = n::lines(text);
    // Without this check an empty result would let the loop below pass without testing a line.
    ASSERT_GT(got.size(), 3u);
    for (const auto& l : got) EXPECT_LE(l.size(), 50u);
}

// The whole page is compared, so a changed blank or line end anywhere in it fails. Each notes line
// stands behind its own <BR> and ends with CR LF, though the notes separate the lines with a bare
// CR.
TEST(NotesHtml, PageBytes) {
    const std::string page = n::html_page(n::lines("\xc7\xe1\xdd\rb<i>&"));
    const std::string want =
        "<HTML>\r\n<HEAD>\r\n"
        "<META http-equiv=\"content-type\"content=\"text/html; charset=windows-1256\">\r\n"
        "<style>\r\n"
        "a,a:link, A:visited, A:active,A:hover {text-decoration: none; color: blue; font: bold;}\r\n"
        "</style>\r\n"
        "<title>\xed\xc7\xcf\xcf\xc7\xd4\xca</title>\r\n"
        "</HEAD>\r\n"
        "<BODY dir=rtl STYLE=\"font-family: Tahoma\">\r\n"
        "<BR>\xc7\xe1\xdd\r\n"
        "<BR>b<i>&\r\n"
        "</BODY>\r\n</HTML>\r\n";
    EXPECT_EQ(page, want);
}

TEST(NotesHtml, LongParagraphGivesSeveralLines) {
    // 30 + 1 + 30 makes 61 characters, over the width of 50, so the blank becomes the cut. The
    // sought text runs on to </BODY>, which also proves that no third line follows.
    const std::string page = n::html_page(n::lines(std::string(30, 'a') + " " + std::string(30, 'b')));
    EXPECT_NE(page.find("<BR>" + std::string(30, 'a') + "\r\n<BR>" + std::string(30, 'b') + "\r\n</BODY>"),
              std::string::npos);
}

TEST(NotesKinds, TestedInOrderAnywhereInThePath) {
    using K = n::Kind;
    // The kind is sought as a piece of the path, so ".xlsx" counts as xls and a folder's name can
    // decide. Import knows no xls: for "a.doc.d/notes.xls" export finds xls before doc, while
    // import passes over it and finds the folder's ".doc".
    struct Case { const char* path; K exp; K imp; } cases[] = {
        {"/home/u/notes.txt", K::txt, K::txt},
        {"/home/u/notes.xls", K::xls, K::none},
        {"/home/u/notes.xlsx", K::xls, K::none},
        {"/home/u/notes.doc", K::doc, K::doc},
        {"/home/u/notes.docx", K::doc, K::doc},
        {"/home/u/notes.htm", K::htm, K::htm},
        {"/home/u/notes.HTML", K::htm, K::htm},
        {"/home/u/a.txt.d/notes.doc", K::txt, K::txt},  // .TXT is sought first
        {"/home/u/a.doc.d/notes.xls", K::xls, K::doc},
        {"/home/u/notes.pdf", K::none, K::none},
        {"/home/u/notes", K::none, K::none},
        {"C:\\Notes\\x.Txt", K::txt, K::txt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(n::export_kind(c.path), c.exp) << c.path;
        EXPECT_EQ(n::import_kind(c.path), c.imp) << c.path;
    }
}

TEST(NotesKinds, UpperCasesOnlyTheFileName) {
    // The file name starts after the last slash or backslash; with neither, as in "x.doc", the
    // whole text is the name. The folders must keep their case, since they name existing places on
    // a case-sensitive file system.
    EXPECT_EQ(n::upper_file_name("/home/u/my notes/notepad_85-10-11.txt"), "/home/u/my notes/NOTEPAD_85-10-11.TXT");
    EXPECT_EQ(n::upper_file_name("x.doc"), "X.DOC");
    EXPECT_EQ(n::upper_file_name("C:\\a\\b.htm"), "C:\\a\\B.HTM");
    // Only ASCII letters change. Raising 0xE9 to 0xC9, as Latin-1 rules would, gives an Arabic
    // letter in windows-1256.
    EXPECT_EQ(n::upper("a\xe9z"), "A\xe9Z");
}

TEST(NotesLineBreaks, TextComingInGetsCrLf) {
    // The browser gives a page's text and a selection with LF breaks.
    struct Case { const char* in; const char* want; } cases[] = {
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"\n\r\n\r", "\r\n\r\n\r\n"},
        {"", ""},
        {"ab", "ab"},
    };
    // A CR LF pair has to be taken as one break before its halves are looked at: "\n\r\n\r" is LF,
    // CR LF, CR, thus three breaks and not four.
    for (const auto& c : cases) EXPECT_EQ(kcore::notes_crlf(c.in), c.want) << c.in;
    // A move to the notes: the page's breaks CR LF, the separator's own CRs bare.
    EXPECT_EQ(kcore::notes_after_move("", "", "line 1\nline 2\n"),
              "line 1\r\nline 2\r\n\r---------------------------\r");
    // A selection takes the place of the page's text, so "body" does not appear, and it is joined
    // straight to the old notes without a break.
    EXPECT_EQ(kcore::notes_after_move("x", "sel\none", "body"), "xsel\r\none\r---------------------------\r");
}

TEST(NotesLineBreaks, LinesComeBackWithTheirBreaks) {
    // Stands in for the edit box: splitting at LF alone, it gives one line more than there are
    // breaks, and a text without a break, even an empty one, gives one line. notes_from_lines
    // relies on that relation.
    auto lines = [](const std::string& box) {
        std::vector<std::string> out(1);
        for (char c : box) {
            if (c == '\n') out.emplace_back();
            else out.back().push_back(c);
        }
        return out;
    };
    // The views point into the strings of `v`, so the vector passed in must outlive their use; the
    // callers below pass named vectors and no temporaries.
    auto views = [](const std::vector<std::string>& v) { return std::vector<std::string_view>(v.begin(), v.end()); };
    // The box's lines with the notes' own breaks are the notes.
    for (const std::string notes : {"", "a", "a\r\nb", "a\rb\nc\r\n", "\r\n\r\r\n\n", "x\r---------------------------\r"}) {
        // Unedited notes must come back byte for byte. "\r\n\r\r\n\n" holds CR LF, CR, CR LF and
        // LF, so the box shows five empty lines and the four breaks go back between them in that
        // order.
        const auto l = lines(kcore::notes_for_edit(notes));
        EXPECT_EQ(kcore::notes_from_lines(views(l), kcore::notes_breaks(notes)), notes) << notes;
    }
    struct Case { const char* what; std::vector<std::string> lines; std::vector<std::string_view> breaks; const char* want; };
    // With the middle line emptied, CR and LF would meet and read back as one CR LF, losing a
    // line; the LF is therefore written CR LF. With two lines emptied only the first LF changes,
    // because the second follows an LF.
    const Case cases[] = {
        {"breaks made by the user", {"a", "b", "c"}, {"\r", ""}, "a\rb\r\nc"},
        {"more lines than breaks", {"a", "b", "c"}, {"\n"}, "a\nb\r\nc"},
        {"a line emptied between a CR and an LF", {"a", "", "c"}, {"\r", "\n"}, "a\r\r\nc"},
        {"two lines emptied", {"a", "", "", "c"}, {"\r", "\n", "\n"}, "a\r\r\n\nc"},
        {"an LF after a CR that ends a line", {"a", "b"}, {"\r"}, "a\rb"},
    };
    for (const auto& c : cases) {
        const std::string out = kcore::notes_from_lines(views(c.lines), c.breaks);
        EXPECT_EQ(out, c.want) << c.what;
        // Read back, the notes have the same lines.
        EXPECT_EQ(lines(kcore::notes_for_edit(out)), c.lines) << c.what;
    }
}

TEST(NotesImport, WhatTheEditBoxCanTake) {
    using kcore::notes::kImportMaxBytes;
    using kcore::notes::kImportMaxLine;
    // The longest line allowed; one more byte must fail wherever the line stands and whichever
    // break comes before it.
    const std::string line(kImportMaxLine, 'a');
    // Short lines up to the whole bound (each 999 bytes and a CR LF).
    std::string many;
    while (many.size() + 1001 <= kImportMaxBytes) many += std::string(999, 'b') + "\r\n";
    // The line bound counts the bytes between breaks, and the whole bound counts the breaks too.
    // The filler of 'c' takes up what the 1001-byte pieces leave, so the text ends exactly on the
    // bound or one byte past it. The NULs count like other bytes, which needs a text with a length
    // and not a C string.
    struct Case { const char* what; std::string text; bool fits; } cases[] = {
        {"empty", "", true},
        {"a line at the bound", line, true},
        {"a line past the bound", line + "a", false},
        {"the long line last, after an LF", "x\n" + line + "a", false},
        {"the long line after a CR", "x\r" + line + "a\ry", false},
        {"lines at the bound, every break", line + "\r\n" + line + "\r" + line + "\n" + line, true},
        {"short lines up to the whole bound", many + std::string(kImportMaxBytes - many.size(), 'c'), true},
        {"one byte past the whole bound", many + std::string(kImportMaxBytes - many.size() + 1, 'c'), false},
        {"NULs without a break", std::string(kImportMaxLine + 1, '\0'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(kcore::notes::import_fits(c.text), c.fits) << c.what;
}
