#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "core/cp1256.h"
#include "core/fulltext.h"
#include "core/table/table.h"
#include "medium.h"
#include "table/book_entries.h"

namespace {

std::string cp(std::string_view utf8) { return kcore::utf8_to_cp1256(utf8); }
// The publisher's form: Keheh as Kaf.
std::string stored(std::string_view utf8) {
    std::string s = cp(utf8);
    for (char& c : s)
        if (c == '\x98') c = '\xDF';
    return s;
}
std::string rtrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

const char* kBook =
    "# کتاب\n"
    "- سرآغاز\n"          // a page before any chapter: under the book
    "سطر یک\r\n"
    "\n"
    "سطر <b>دو</b>\n"
    "\n"
    "= فصل\n"
    "- صفحه\n"
    "متن\n"
    "^ پانویس\n"
    "@ pic1.jpg\n"
    "= فصل دو\n";

TEST(ContentTable, EntriesInOrderWithTheirParents) {
    int64_t code = 10;
    auto e = demo::book_entries(demo::parse_book(kBook), 7, code);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(code, 15);
    struct Want { int64_t code, parent; const char* name; };
    Want want[] = {{10, 0, "کتاب"}, {11, 10, "سرآغاز"}, {12, 10, "فصل"}, {13, 12, "صفحه"}, {14, 10, "فصل دو"}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(e[i].code, want[i].code) << i;
        EXPECT_EQ(e[i].parent, want[i].parent) << i;
        EXPECT_EQ(e[i].name, stored(want[i].name)) << i;
        EXPECT_EQ(e[i].idbook, 7);
    }
    EXPECT_EQ(e[1].dsc, stored("سطر یک\r\n\r\nسطر <b>دو</b>"));  // CR LF joined, the trailing blank line dropped
    EXPECT_EQ(e[3].dsc, cp("متن"));
    EXPECT_EQ(e[3].subdsc, cp("پانویس"));
    EXPECT_EQ(e[3].attach, "pic1.jpg");
    EXPECT_EQ(e[4].dsc, "");
}

TEST(ContentTable, ContentTableReadsBack) {
    int64_t code = 1;
    auto entries = demo::book_entries(demo::parse_book(kBook), 3, code);
    auto w = demo::content_table(entries);
    kcore::Table t;
    std::string memo = w.fpt();
    ASSERT_TRUE(t.open_bytes(w.dbf(), &memo));
    EXPECT_EQ(t.kind(), kcore::TableKind::visual_foxpro);
    EXPECT_EQ(t.code_page_mark(), 0x7E);
    ASSERT_EQ(t.record_count(), entries.size());
    for (uint32_t n = 1; n <= t.record_count(); ++n) {
        const auto& e = entries[n - 1];
        auto r = t.record(n);
        EXPECT_EQ(r.code(), e.code);
        EXPECT_EQ(r.parent(), e.parent);
        EXPECT_EQ(r.idbook(), 3);
        EXPECT_EQ(rtrim(r.name()), e.name);
        EXPECT_EQ(r.dsc(), e.dsc);
        EXPECT_EQ(r.subdsc(), e.subdsc);
        EXPECT_EQ(rtrim(r.attach()), e.attach);
    }
    // An empty memo has no block.
    EXPECT_EQ(t.record(5).raw(*t.content_fields().dsc), std::string(4, '\0'));
    EXPECT_TRUE(t.last_error());
}

// python3-dbf, a reader independent of ours, reads what we write.
TEST(ContentTable, Python3DbfReadsTheTable) {
    int64_t code = 1;
    std::string big(70000, 'x');
    auto entries = demo::book_entries(demo::parse_book(kBook), 2, code);
    entries[2].dsc = big;  // a memo over 64 KiB
    auto dir = std::filesystem::temp_directory_path() / ("kestorin-vfp-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    demo::content_table(entries).save(dir / "list");
    std::string cmd = "/usr/bin/python3 -c \"import dbf,sys; t=dbf.Table(sys.argv[1]); t.open(); "
                      "print(len(t), t[0].code, t[1].parent, len(t[2].dsc), t[3].attach.strip(), t[3].subdsc == '" +
                      std::string("\\u067e\\u0627\\u0646\\u0648\\u064a\\u0633") + "', t.codepage.code)\" '" +
                      (dir / "list.dbf").string() + "'";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, p);
    int rc = ::pclose(p);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(rc, 0) << cmd;
    EXPECT_EQ(std::string(buf, n), "5 1 1 70000 pic1.jpg True 126\n");
}

// Texts as the publisher's tables hold them: the letters a search query is
// normalised to (Kaf, Yeh), whichever of the look-alike letters the book used.
TEST(ContentTable, StoredTextHasTheLettersTheSearchesLookFor) {
    struct Case { const char* utf8; const char* bytes; } cases[] = {
        {"کتاب", "\xDF\xCA\xC7\xC8"},          // Keheh
        {"كتاب", "\xDF\xCA\xC7\xC8"},          // Arabic Kaf stays
        {"یک", "\xED\xDF"},                    // Persian Yeh
        {"ي ى", "\xED \xED"},                   // Arabic Yeh, Alef Maksura
        {"گل‌ها <b>x</b>", "\x90\xE1\x9D\xE5\xC7 <b>x</b>"},  // everything else as it was
    };
    for (const auto& c : cases) EXPECT_EQ(demo::stored_text(c.utf8), c.bytes) << c.utf8;
}

// The demo's own books make a table the library screen can use.
TEST(ContentTable, DemoBooksFollowTheTableRules) {
    auto entries = demo::load_books(demo::source_dir() / "books");
    ASSERT_FALSE(entries.empty());
    std::set<int64_t> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        EXPECT_EQ(e.code, static_cast<int64_t>(i + 1));
        EXPECT_TRUE(e.parent == 0 || seen.count(e.parent)) << "entry " << e.code << " before its parent";
        EXPECT_GE(e.idbook, 1);
        EXPECT_LE(e.idbook, 18);
        EXPECT_FALSE(e.name.empty());
        EXPECT_LE(e.name.size(), static_cast<size_t>(demo::kNameLength)) << e.code;
        EXPECT_LE(e.attach.size(), static_cast<size_t>(demo::kAttachLength)) << e.code;
        seen.insert(e.code);
    }
}

// The demo table, read back, holds no Keheh and no Alef Maksura, which no
// query can find; common words typed on a Persian keyboard (Keheh, Persian
// Yeh) are found in most pages.
TEST(ContentTable, DemoTableTextsAreFoundByTypedQueries) {
    auto w = demo::content_table(demo::load_books(demo::source_dir() / "books"));
    kcore::Table t;
    std::string memo = w.fpt();
    ASSERT_TRUE(t.open_bytes(w.dbf(), &memo));
    std::map<std::string, int> hits;
    const char* typed[] = {"که", "ملک", "یک", "کتاب"};
    int pages = 0;
    for (uint32_t n = 1; n <= t.record_count(); ++n) {
        auto r = t.record(n);
        for (std::string_view text : {r.name(), r.dsc(), r.subdsc()}) {
            EXPECT_EQ(text.find('\x98'), std::string_view::npos) << "record " << n;
            EXPECT_EQ(text.find('\xEC'), std::string_view::npos) << "record " << n;
        }
        if (r.dsc().empty()) continue;
        ++pages;
        for (const char* q : typed)
            if (r.dsc().find(kcore::normalise_query(cp(q))) != std::string_view::npos) ++hits[q];
    }
    EXPECT_GT(pages, 100);
    EXPECT_GT(hits["که"], pages / 2);
    for (const char* q : typed) EXPECT_GT(hits[q], 0) << q;
}

}  // namespace
