/*
 * Drives the title search with a fake screen that holds the node texts, records the notices and
 * counts the nodes read. A walk can run several times against one TitleSearch, whose kept index
 * carries over, while notices and the count start afresh at each run.
 */
#include "core/title_search.h"

#include <gtest/gtest.h>

#include <vector>

using kcore::TitleNotice;
using kcore::TitleSearch;

namespace {

struct Walk {
    explicit Walk(std::vector<std::string> n) : nodes(std::move(n)) {}
    std::vector<std::string> nodes;
    std::vector<TitleNotice> notices;
    int examined = 0;
    int cancel_after = -1;  // cancel once this many nodes were examined
    bool hooked = false;

    int run(TitleSearch& s, const std::string& query) {
        notices.clear();
        examined = 0;
        // The callbacks are matched to the host's fields by position, so their order here must
        // follow the struct.
        kcore::TitleSearchHost host{
            [this](TitleNotice n) { notices.push_back(n); },
            [this] { hooked = true; },
            [this] { hooked = false; },
            [this] { return cancel_after >= 0 && examined >= cancel_after; },
        };
        return s.search(query, static_cast<int>(nodes.size()),
                        [this](int i) -> std::string_view {
                            ++examined;
                            // Nodes are numbered from 1, the vector from 0.
                            return nodes[static_cast<std::size_t>(i - 1)];
                        },
                        host);
    }
};

}  // namespace

TEST(TitleSearch, ClickOnFreshScreenExaminesNodeOne) {
    Walk w({"only here", "b", "c"});
    TitleSearch s;
    EXPECT_EQ(w.run(s, "only"), 1);
    EXPECT_EQ(s.kept(), 1);
    EXPECT_EQ(w.notices, std::vector<TitleNotice>{TitleNotice::Searching});
    // False again only because walk_ended ran after walk_started.
    EXPECT_FALSE(w.hooked);
}

TEST(TitleSearch, EnterStartsAtNodeTwo) {
    Walk w({"only here", "b", "c"});
    TitleSearch s;
    s.enter();
    EXPECT_EQ(w.run(s, "only"), 0);
    EXPECT_EQ(w.notices, (std::vector<TitleNotice>{TitleNotice::Searching, TitleNotice::NotFound}));
    // Still the 1 that enter() set: node 1 was skipped, and a failed search does not move the
    // index.
    EXPECT_EQ(s.kept(), 1);
}

TEST(TitleSearch, OneNodeTreeWithEnterDoesNothing) {
    Walk w({"x"});
    TitleSearch s;
    s.enter();
    // The walk would begin at node 2 of 1, so even the matching node 1 is not read.
    EXPECT_EQ(w.run(s, "x"), 0);
    EXPECT_TRUE(w.notices.empty());
}

TEST(TitleSearch, StepsThroughHitsWithoutWrapping) {
    Walk w({"ab", "x", "ab", "y", "ab"});
    TitleSearch s;
    EXPECT_EQ(w.run(s, "ab"), 1);
    EXPECT_EQ(w.run(s, "ab"), 3);
    EXPECT_EQ(w.run(s, "ab"), 5);
    // After a hit at the last node: nothing at all.
    EXPECT_EQ(w.run(s, "ab"), 0);
    EXPECT_TRUE(w.notices.empty());
    EXPECT_EQ(w.examined, 0);
    // The kept index drops from 5 to 1, so the next walk begins at node 2 and finds node 3.
    s.enter();
    EXPECT_EQ(w.run(s, "ab"), 3);
}

TEST(TitleSearch, NoFurtherMatchKeepsIndex) {
    Walk w({"ab", "ab", "x", "y"});
    TitleSearch s;
    w.run(s, "ab");
    w.run(s, "ab");
    EXPECT_EQ(w.run(s, "ab"), 0);
    EXPECT_EQ(w.notices.back(), TitleNotice::NotFound);
    EXPECT_EQ(s.kept(), 2);
    EXPECT_EQ(w.run(s, "ab"), 0);  // same nodes again, same notice
    // Nodes 3 and 4 only: the walk begins again after the kept hit 2, not where the last one
    // stopped.
    EXPECT_EQ(w.examined, 2);
}

TEST(TitleSearch, EmptyQueryNotice) {
    Walk w({"a"});
    TitleSearch s;
    s.enter();
    EXPECT_EQ(w.run(s, "   "), 0);
    EXPECT_EQ(w.notices, std::vector<TitleNotice>{TitleNotice::EmptyQuery});
    EXPECT_EQ(s.kept(), 1);
}

TEST(TitleSearch, FoldedQueryFindsStoredYehAndKaf) {
    // Node texts hold Yeh 0xED and Kaf 0xDF; the query is typed with Alef
    // Maksura 0xEC and Keheh 0x98. Node texts are compared as stored.
    Walk w({"\x98\xca\xc7\xc8", "\xdf\xca\xc7\xc8 \xe3\xed"});
    TitleSearch s;
    // Node 2 holds one blank where the query has two, so the hit also needs the run of blanks
    // folded to one.
    EXPECT_EQ(w.run(s, "\x98\xca\xc7\xc8  \xe3\xec"), 2);
}

TEST(TitleSearch, CaseSensitiveLiteral) {
    Walk w({"Abc", "a.c", "abc"});
    TitleSearch s;
    EXPECT_EQ(w.run(s, "abc"), 3);
}

TEST(TitleSearch, CancelEndsLikeNoHit) {
    Walk w({"a", "b", "c", "hit"});
    w.cancel_after = 2;
    TitleSearch s;
    // The flag is raised once node 2 has been read and missed, so the matching node 4 is never
    // reached.
    EXPECT_EQ(w.run(s, "hit"), 0);
    EXPECT_EQ(w.examined, 2);
    EXPECT_EQ(w.notices.back(), TitleNotice::NotFound);
    EXPECT_EQ(s.kept(), 0);
}
