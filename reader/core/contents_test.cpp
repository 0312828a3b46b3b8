/*
 * Checks the contents tree model on short record lists written in the tests, without a table file.
 * build() feeds the records to add() under the numbers 1, 2, 3 and on, and the tests then compare
 * node indexes, keys, parents, failures and the chosen node. Node indexes count successful
 * additions while record numbers count attempts, so the two part after the first failure.
 */
#include "core/contents.h"

#include <gtest/gtest.h>

using kcore::AddFailure;
using kcore::ContentsTree;
using kcore::node_key;

// 7.6 is rounded, not cut, and gives 8. The minus sign of -5 takes one of the six places, so the
// blanks before it become four zeros.
TEST(NodeKey, SixDigitsAndUnderscore) {
    struct Case { double code; const char* key; } cases[] = {
        {0, "000000_"}, {42, "000042_"}, {123456, "123456_"}, {1234567, "234567_"}, {7.6, "000008_"},
        {-5, "0000-5_"},
    };
    for (const auto& c : cases) EXPECT_EQ(node_key(c.code), c.key) << c.code;
}

// The removal of "menu" is a single pass: "mmenuenu4" loses its inner "menu" and leaves "menu4",
// which starts with a letter and so gives 0.
TEST(BooklinkBook, AsTheMainMenuReadsIt) {
    struct Case { const char* arg; long long book; } cases[] = {
        {"menu5", 5}, {"5", 5}, {"menu05", 5}, {"menu 7", 7}, {"Menu5", 0}, {"", 0}, {"menu", 0},
        {"menu18x", 18}, {"menu3.9", 3}, {"mmenuenu4", 0}, {"x5", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(kcore::booklink_book(c.arg), c.book) << c.arg;
}

namespace {

struct Rec { double code, parent; const char* name; double idbook; };

ContentsTree build(std::initializer_list<Rec> recs, const char* booklink = "menu1") {
    ContentsTree tree(booklink);
    std::uint32_t n = 0;
    for (const auto& r : recs) tree.add(++n, {r.code, r.parent, r.name, r.idbook});
    return tree;
}

}  // namespace

TEST(ContentsTree, BuildsInRecordOrderWithTagsAndParents) {
    auto t = build({{1, 0, "  Book one  ", 1}, {2, 1, "Chapter", 1}, {3, 2, "Page", 1}, {10, 0, "Book two", 2}});
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t.text(1), "Book one");
    EXPECT_TRUE(t.node(1).book());
    EXPECT_EQ(t.node(3).parent, 2);
    EXPECT_EQ(t.key(3), "000003_");
    EXPECT_EQ(t.node(4).record, 4u);
    EXPECT_EQ(t.find("000010_"), 4);
    EXPECT_TRUE(t.failures().empty());
}

TEST(ContentsTree, ChildBeforeParentLosesItsSubtree) {
    // Record 2 names parent 5, which comes later: 2 and its child 3 are lost.
    auto t = build({{1, 0, "Book", 1}, {2, 5, "Early child", 1}, {3, 2, "Grandchild", 1}, {5, 1, "Late parent", 1},
                    {6, 5, "Fine", 1}});
    // Records 1, 4 and 5 become nodes 1, 2 and 3. Record 3 fails because its parent's key never
    // entered the tree.
    EXPECT_EQ(t.size(), 3);
    ASSERT_EQ(t.failures().size(), 2u);
    EXPECT_EQ(t.failures()[0].record, 2u);
    EXPECT_EQ(t.failures()[0].parent_key, "000005_");
    EXPECT_EQ(t.failures()[0].why, AddFailure::ParentMissing);
    EXPECT_EQ(t.failures()[1].record, 3u);
    EXPECT_EQ(t.find("000006_"), 3);
    EXPECT_EQ(t.node(3).parent, 2);
}

TEST(ContentsTree, LongCodesCollideInTheirLastSixDigits) {
    // 1000002 and 2000002 both give the key 000002_, so the second of them is refused, and a
    // parent of 2000002 is found as A, node 2.
    auto t = build({{1, 0, "Book", 1}, {1000002, 1, "A", 1}, {2000002, 1, "B", 1}, {3, 2000002, "Under B", 1}});
    EXPECT_EQ(t.size(), 3);  // B fails; "Under B" finds A's key
    ASSERT_EQ(t.failures().size(), 1u);
    EXPECT_EQ(t.failures()[0].record, 3u);
    EXPECT_EQ(t.failures()[0].why, AddFailure::DuplicateKey);
    EXPECT_EQ(t.node(3).parent, 2);
}

TEST(ContentsTree, AbsurdCodeCollidesWithTheKeyItsTextGives) {
    // A damaged CODE beyond any whole number the key can write: its key is
    // the limit's, 000000_, which code 0 already holds.
    EXPECT_EQ(node_key(1e19), "000000_");
    // The child's parent 1e19 is not zero, so it is looked up by its key and found as node 1, the
    // entry with code 0.
    auto t = build({{0, 0, "Book", 1}, {1e19, 0, "Damaged", 1}, {5, 1e19, "Child", 1}});
    EXPECT_EQ(t.size(), 2);
    ASSERT_EQ(t.failures().size(), 1u);
    EXPECT_EQ(t.failures()[0].why, AddFailure::DuplicateKey);
    EXPECT_EQ(t.node(2).parent, 1);
    EXPECT_EQ(t.find("000000_"), 1);
}

TEST(ContentsTree, AbsurdRecordCountIsOnlyAHint) {
    ContentsTree t("menu1");
    EXPECT_NO_THROW(t.reserve(std::size_t{1} << 40));
    EXPECT_EQ(t.add(1, {1, 0, "Book", 1}), 1);
}

TEST(ContentsTree, ChosenNode) {
    struct Case { const char* booklink; int chosen; } cases[] = {
        {"menu2", 3},   // first entry of book 2 is a child, stored before its book
        {"menu9", 1},   // no entry: node 1
        {"", 1},        // empty booklink: node 1, even with an IDBOOK 0 entry
        {"menu3", 4},   // the first of two entries
    };
    for (const auto& c : cases) {
        // The choice goes by the last field, not by the code: for "menu2" the entry with code 2 is
        // passed over because its IDBOOK is 0, and record 3 is taken.
        auto t = build({{1, 0, "Book 1", 1}, {2, 0, "Book 2", 0}, {3, 1, "Of book 2", 2}, {4, 0, "Book 3", 3},
                        {5, 4, "Also book 3", 3}, {6, 0, "Book 2 again", 2}},
                       c.booklink);
        EXPECT_EQ(t.chosen(), c.chosen) << c.booklink;
    }
}

TEST(ContentsTree, EmptyTableGivesNoChosenNode) {
    ContentsTree t("menu1");
    EXPECT_TRUE(t.empty());
    // Node indexes start at 1, so 0 can stand for no node.
    EXPECT_EQ(t.chosen(), 0);
}

TEST(ContentsTree, FailedEntryCannotBeChosen) {
    auto t = build({{1, 0, "Book 1", 1}, {2, 99, "Orphan of book 2", 2}, {3, 0, "Book 2", 2}}, "menu2");
    EXPECT_EQ(t.chosen(), 2);
    // The orphan got no node, so record 3 is node 2.
    EXPECT_EQ(t.node(2).record, 3u);
}
