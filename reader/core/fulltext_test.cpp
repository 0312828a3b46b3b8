/*
 * Checks the query, the matcher, the scan and the result node against pages held in memory,
 * without a table file. search_matches takes one box text through the whole chain from
 * normalisation to match. For the scan, VectorSource hands out the pages and Recorder logs the
 * hook calls; a raised flag in the recorder plays the part of Escape. Each test that scans makes
 * its own source and recorder, so the tests do not depend on their order.
 */
#include "core/fulltext.h"

#include <gtest/gtest.h>

#include "core/cp1256.h"

namespace kcore {
namespace {

// The matcher compares bytes, so Persian words written here as UTF-8 must become windows-1256
// before they go into a query or a page.
std::string fa(std::string_view utf8) { return utf8_to_cp1256(utf8); }

// The box text must hold more than blanks, since make_fulltext_query takes no empty query.
bool search_matches(int option, std::string_view box, std::string_view dsc) {
    const std::string q = normalise_query(box);
    return FullTextMatcher(make_fulltext_query(q, option)).matches(dsc);
}

TEST(FullTextQuery, Normalisation) {
    struct Case {
        std::string box, want;
    };
    // In the last case sp2 turns EC into ED and 98 into DF. The y after the escape is no hex
    // digit, so it ends the escape instead of joining it.
    const Case cases[] = {
        {"abc", "abc"},
        {"   a    b  c   ", "a b c"},
        {"      ", ""},
        {"", ""},
        {"\tab\t", "\tab\t"},  // only blanks are trimmed and reduced
        {std::string("x\xEC\x98y"), std::string("x\xED\xDFy")},
    };
    for (const Case& c : cases) EXPECT_EQ(normalise_query(c.box), c.want) << c.box;
}

TEST(FullTextQuery, WordsAndAnchorTermsPerMode) {
    const FullTextQuery free = make_fulltext_query(normalise_query("  one   two three "), 0);
    EXPECT_EQ(free.mode, SearchMode::free);
    EXPECT_EQ(free.phrase, "one two three");
    EXPECT_EQ(free.words, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(free.anchor_term, " one ");

    const FullTextQuery combined = make_fulltext_query("one two", 1);
    EXPECT_EQ(combined.mode, SearchMode::combined);
    EXPECT_EQ(combined.anchor_term, "one");

    const FullTextQuery exact = make_fulltext_query("one two", 2);
    EXPECT_EQ(exact.mode, SearchMode::exact);
    EXPECT_EQ(exact.anchor_term, "one two");

    // Without a blank the splitting loop never runs and the whole text is the one word, filled in
    // for exact mode too.
    const FullTextQuery single = make_fulltext_query("word", 2);
    EXPECT_EQ(single.words, (std::vector<std::string>{"word"}));
}

TEST(FullTextMatcher, MatchConditions) {
    const std::string book = fa("دانش");
    const std::string good = fa("خوب");
    struct Case {
        const char* what;
        int option;
        std::string box, dsc;
        bool want;
    };
    // A free needle carries its two blanks: " w " is not in "w y", which lacks the blank in front,
    // nor in "x w\r\ny", where a line break follows. Exact needs no word borders, so "a b" is
    // found in "xa by" from its second byte. The last case does not match because the query's EC
    // becomes ED while the page keeps EC.
    const Case cases[] = {
        // free: each word between blanks
        {"free, between blanks", 0, book, "x " + book + " y", true},
        {"free, start of text", 0, book, book + " y", false},
        {"free, end of text", 0, book, "x " + book, false},
        {"free, before a line break", 0, book, "x " + book + "\r\ny", false},
        {"free, after a line break", 0, book, "x\r\n" + book + " y", false},
        {"free, before punctuation", 0, book, "x " + book + fa("، ") + "y", false},
        {"free, inside a longer word", 0, book, "x " + book + fa("ها") + " y", false},
        {"free, both words, any order", 0, book + " " + good, "a " + good + " b " + book + " c", true},
        {"free, one word missing", 0, book + " " + good, "a " + good + " b", false},
        // combined: each word anywhere
        {"combined, inside a word", 1, book, book + fa("ها"), true},
        {"combined, start and end", 1, "ab cd", "cd ab", true},
        {"combined, inside markup", 1, "face", "<font face=Tahoma>x</font>", true},
        {"combined, one word missing", 1, "ab cd", "ab only", false},
        // exact: the whole query with single blanks
        {"exact, phrase", 2, "a b", "xa by", true},
        {"exact, double blank in text", 2, "a b", "a  b", false},
        {"exact, blanks of the box reduced", 2, "  a    b ", "xa by", true},
        {"exact, words apart", 2, "a b", "a c b", false},
        {"exact, line break between", 2, "a b", "a\r\nb", false},
        // literal and case-sensitive
        {"case counts", 1, "Abc", "abc", false},
        {"no patterns", 1, "a.*b", "axxb", false},
        {"quotes are plain", 2, "\"a\"", "x\"a\"y", true},
        // Alef Maksura and Keheh in the query find Yeh and Kaf in the text
        {"alef maksura finds yeh", 1, "x\xECy", "__x\xEDy__", true},
        {"keheh finds kaf", 1, "\x98z", "__\xDFz__", true},
        {"text is not normalised", 1, "x\xECy", "__x\xECy__", false},
    };
    for (const Case& c : cases) EXPECT_EQ(search_matches(c.option, c.box, c.dsc), c.want) << c.what;
}

class VectorSource : public FullTextSource {
public:
    explicit VectorSource(std::vector<std::string> pages) : pages_(std::move(pages)) {}
    std::uint32_t record_count() const override { return static_cast<std::uint32_t>(pages_.size()); }
    // Record 1 is index 0. A number outside the table makes at() throw, 0 included, as the
    // unsigned subtraction wraps. The view lasts as long as the source, because the pages never
    // change.
    std::string_view dsc(std::uint32_t recno) override { return pages_.at(recno - 1); }

private:
    std::vector<std::string> pages_;
};

struct Recorder {
    std::vector<std::pair<int, std::string>> progress;
    std::vector<std::string> status;  // every text the window holds, in order
    std::vector<std::uint32_t> hits;
    int polls = 0;
    bool flag = false;
    // The hooks hold a pointer to this recorder, so it must stay in place and outlive them.
    FullTextScanHooks hooks() {
        FullTextScanHooks h;
        // The scan calls either progress or status for a hit, so adding the text in both keeps one
        // entry per hit, in order.
        h.progress = [this](int p, const std::string& s) {
            progress.emplace_back(p, s);
            status.push_back(s);
        };
        h.status = [this](const std::string& s) { status.push_back(s); };
        h.hit = [this](std::uint32_t r) { hits.push_back(r); };
        h.poll = [this] { ++polls; };
        h.cancelled = [this] { return flag; };
        return h;
    }
};

// Must equal, byte for byte, what progress_status appends to the count.
const std::string kStatus = "\x20\x3A\xCA\xDA\xCF\xC7\xCF\x20\xCC\xE6\xC7\xC8\x20";

TEST(FullTextScan, HitsInRecordOrderToTheEnd) {
    std::vector<std::string> pages(200, "nothing here");
    pages[0] = "the word";      // record 1: 0 %
    pages[1] = "word again";    // record 2: 1 %
    pages[2] = "word thrice";   // record 3: 1 %, not shown again
    pages[199] = "last word";   // record 200: 100 %
    VectorSource src(pages);
    Recorder rec;
    const FullTextScanResult r =
        fulltext_scan(src, FullTextMatcher(make_fulltext_query("word", 1)), rec.hooks());
    EXPECT_EQ(r.hits, 4u);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.stop_record, 201u);  // one past the last record
    EXPECT_EQ(rec.hits, (std::vector<std::uint32_t>{1, 2, 3, 200}));
    // The first update shows 0; the last count appears only afterwards.
    const std::vector<std::pair<int, std::string>> want = {
        {0, "0" + kStatus}, {1, "1" + kStatus}, {100, "3" + kStatus}};
    // Four hits give three updates: record 3 is 300 / 200, rounded down to the 1 that record 2 has
    // shown.
    EXPECT_EQ(rec.progress, want);
    // The status text follows every hit, also where the percentage stays.
    EXPECT_EQ(rec.status, (std::vector<std::string>{"0" + kStatus, "1" + kStatus, "2" + kStatus, "3" + kStatus}));
}

TEST(FullTextScan, CancelAfterHitsKeepsThem) {
    std::vector<std::string> pages(50, "-");
    pages[4] = pages[9] = pages[19] = "hit";
    VectorSource src(pages);
    Recorder rec;
    FullTextScanHooks h = rec.hooks();
    // Escape arrives while the second hit is being added.
    h.hit = [&](std::uint32_t r) {
        // The flag rises inside the hook and the scan asks for it right after, so record 10 is
        // kept and record 20 is never reached.
        rec.hits.push_back(r);
        if (rec.hits.size() == 2) rec.flag = true;
    };
    const FullTextScanResult r = fulltext_scan(src, FullTextMatcher(make_fulltext_query("hit", 1)), h);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.hits, 2u);
    EXPECT_EQ(rec.hits, (std::vector<std::uint32_t>{5, 10}));
    EXPECT_EQ(r.stop_record, 10u);  // left on the record where it stopped
}

TEST(FullTextScan, CancelBetweenHitsEndsTheScan) {
    // The pages are almost all empty, so the poll comes from its record limit, not its byte limit;
    // the table has to be longer than that limit.
    std::vector<std::string> pages(20000, "");
    pages[0] = pages[19999] = "hit";
    VectorSource src(pages);
    Recorder rec;
    FullTextScanHooks h = rec.hooks();
    h.poll = [&] { rec.flag = true; };  // Escape at the first chance
    const FullTextScanResult r = fulltext_scan(src, FullTextMatcher(make_fulltext_query("hit", 1)), h);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.hits, 1u);
    // With a limit of 4096 records the scan stops at record 4096; the bounds leave room for
    // another interval.
    EXPECT_GT(r.stop_record, 1u);
    EXPECT_LT(r.stop_record, 20000u);
}

TEST(FullTextScan, EscapeDuringAShortScanCancelsIt) {
    // Three short pages stay under both poll limits, so the only poll is the one after the last
    // record. Both hits are in by then and are kept, though the scan counts as cancelled.
    VectorSource src({"hit", "-", "hit"});
    Recorder rec;
    FullTextScanHooks h = rec.hooks();
    h.poll = [&] { rec.flag = true; };  // an Escape waiting since the scan began
    const FullTextScanResult r = fulltext_scan(src, FullTextMatcher(make_fulltext_query("hit", 1)), h);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.hits, 2u);
    EXPECT_EQ(rec.hits, (std::vector<std::uint32_t>{1, 3}));
}

TEST(FullTextScan, EmptyTableAndNoHit) {
    VectorSource empty({});
    Recorder rec;
    FullTextScanResult r = fulltext_scan(empty, FullTextMatcher(make_fulltext_query("x", 0)), rec.hooks());
    EXPECT_EQ(r.hits, 0u);
    EXPECT_EQ(r.stop_record, 1u);

    VectorSource none({"a", "b"});
    r = fulltext_scan(none, FullTextMatcher(make_fulltext_query("x", 0)), rec.hooks());
    EXPECT_EQ(r.hits, 0u);
    EXPECT_EQ(r.stop_record, 3u);
    EXPECT_TRUE(rec.progress.empty());
}

TEST(FullTextScan, ProgressPercent) {
    EXPECT_EQ(progress_percent(1, 3), 33);
    EXPECT_EQ(progress_percent(3, 3), 100);
    EXPECT_EQ(progress_percent(99999, 100000), 99);
    EXPECT_EQ(progress_percent(4000000000u, 4000000000u), 100);  // no overflow
}

TEST(ResultNode, KeyTextTag) {
    const ResultNode n = result_node(42, "  name with blanks  ", 7);
    EXPECT_EQ(n.key, "000042_");
    EXPECT_EQ(n.text, "name with blanks");
    EXPECT_EQ(n.tag, "7");
    EXPECT_EQ(n.image, "pen");
    EXPECT_EQ(n.selected_image, "pencil");
    // Six places keep the last six digits of a longer code.
    EXPECT_EQ(result_node(1234567, "x", 1).key, "234567_");
}

}  // namespace
}  // namespace kcore
