/*
 * Checks the text routines against literal tables and, for the two that take a quicker way than
 * their rule states, against a slow stepwise twin over a small exhaustive set of inputs. The last
 * test turns to cancelling: it installs user-interface hooks, calls run_esc from inside the poll
 * hook, watches the flag of the running loop, and puts the former hooks back.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <set>

#include "core/cancel.h"
#include "core/ui.h"

using namespace kcore;

TEST(SP, RightAlignsAndKeepsTheRightmost) {
    EXPECT_EQ(s_p(42, 6), "    42");
    EXPECT_EQ(s_p(1234567, 6), "234567");
    EXPECT_EQ(s_p("  abc ", 5), "  abc");
    EXPECT_EQ(s_p(7, 2), " 7");
    // llround takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3; rounding halves to
    // even would give 2 and -2.
    EXPECT_EQ(s_p(2.5, 3), "  3");   // nearest whole number
    EXPECT_EQ(s_p(-2.5, 3), " -3");
    EXPECT_EQ(s_p(std::string("1387"), 4), "1387");
    EXPECT_EQ(s_p("", 2), "  ");
}

TEST(Sp2, MapsOnlyTheTwoLetters) {
    const std::string plain = "abc \xc8\xe1\xed";
    EXPECT_EQ(sp2(plain), plain);
    EXPECT_EQ(sp2("\xec\x98 \xed\xdf x\x99"), "\xed\xdf \xed\xdf x\x99");
}

TEST(Sp4, MarksBecomeBlanks) {
    // The literals are split because a hex escape swallows every hex digit after it: "\xfeb" would
    // be read as one escape.
    EXPECT_EQ(sp4("a\xfe" "b\x9d" "c\xfd"), "a b c\xfd");
}

TEST(Tadad, CountsLikeTheDeletingSearch) {
    // "aab" in "aaabbb" shows why the search must step back: the hit at 1 leaves "aabbb", whose
    // next hit is at 0, before the deleted position.
    struct Case { const char* needle; const char* text; int want; } cases[] = {
        {" ", "a  b c", 3}, {"", "abc", 0},   {"aa", "aaa", 2}, {"ab", "aabb", 2},
        {"x", "", 0},       {"abc", "ab", 0}, {"ab", "abab", 2}, {"aab", "aaabbb", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(TADAD_(c.needle, c.text), c.want) << c.needle << "|" << c.text;
}

TEST(Tadad, MatchesTheStepwiseRule) {
    auto slow = [](std::string needle, std::string t) {
        int n = 0;
        if (needle.empty()) return 0;
        for (size_t p; (p = t.find(needle)) != std::string::npos; ++n) t.erase(p, 1);
        return n;
    };
    // The low seven bits of n spell the text and bit 7 picks the needle, so all 128 texts meet
    // both needles.
    for (int n = 0; n < 2 << 8; ++n) {
        std::string text, needle;
        for (int i = 0; i < 7; ++i) text += (n >> i) & 1 ? 'a' : 'b';
        needle = (n >> 7) & 1 ? "ab" : "aab";
        EXPECT_EQ(TADAD_(needle, text), slow(needle, text)) << needle << "|" << text;
    }
}

TEST(RRand, DigitsAndRange) {
    std::set<std::string> ones;
    for (int i = 0; i < 500; ++i) {
        const std::string one = R_RAND(1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_NE(one, "0");
        ones.insert(one);
        // Ten digits go past 32 bits, so this also covers the width of the arithmetic.
        const std::string ten = R_RAND(10);
        ASSERT_EQ(ten.size(), 10u) << ten;
        EXPECT_NE(ten[0], '0');
        EXPECT_EQ(R_RAND(8).size(), 8u);
    }
    EXPECT_EQ(ones.size(), 9u);  // every digit 1..9 turns up
}

TEST(Html2txt, TagsEntitiesAndMarks) {
    // In "a>b>c<d>e" the first ">" stands before the "<", so everything through that "<" goes and
    // "d>e" is left, its ">" now plain text.
    struct Case { const char* html; const char* want; } cases[] = {
        {"<p>a&nbsp;b</p>", "a b"},
        {"x < y", "x  y"},
        {"x>y<b>z", "b>z"},
        {"a&NBSP;b&amp;c", "a&NBSP;b&amp;c"},
        {"&quot;q&quot;", "\"q\""},
        {"<b>\xfe" "a\x9d" "b</b>", " a b"},
        {"a<b<c>d", "ad"},
        {"<<x>", ""},
        {"a>b>c<d>e", "d>e"},
        {"no tags", "no tags"},
        {"a<", "a"},
        {"&nbsp<x>;", " "},  // the entity is decoded after the tags are gone
    };
    for (const auto& c : cases) EXPECT_EQ(html2txt(c.html), c.want) << c.html;
}

// The same rules, by deleting one piece at a time: checks the one-pass form.
static std::string html2txt_slow(std::string t) {
    // Each round removes at least one "<", so the loop ends.
    for (;;) {
        size_t a = t.find('<');
        if (a == std::string::npos) break;
        size_t b = t.find('>');
        if (b == std::string::npos) t.erase(a, 1);
        else if (b < a) t.erase(0, a + 1);
        else t.erase(a, b - a + 1);
    }
    return t;
}

TEST(Html2txt, MatchesTheStepwiseRule) {
    // No "&" and no mark bytes here: the slow form only removes tags and would differ on them.
    const char alphabet[] = {'<', '>', 'a', 'b'};
    for (int n = 0; n < 4 * 4 * 4 * 4 * 4 * 4; ++n) {
        std::string s;
        // The six base-4 digits of n pick the characters, which gives all 4096 strings of length
        // six.
        for (int k = n, i = 0; i < 6; ++i, k /= 4) s += alphabet[k % 4];
        EXPECT_EQ(html2txt(s), html2txt_slow(s)) << s;
    }
}

TEST(LeadingNumber, ReadsLikeVal) {
    EXPECT_EQ(leading_number("13355464"), 13355464);
    EXPECT_EQ(leading_number(" 10.5px"), 10.5);
    EXPECT_EQ(leading_number("-5"), -5);
    EXPECT_EQ(leading_number("abc"), 0);
    EXPECT_EQ(leading_number(""), 0);
}

TEST(Cancel, RunEscRaisesTheRunningLoopsFlag) {
    std::vector<std::string> notices;
    std::vector<bool> bindings;
    ui::Hooks h;
    h.notice = [&](std::string_view t, bool wait) {
        notices.emplace_back(t);
        EXPECT_FALSE(wait);
    };
    h.escape_binding = [&](bool on) { bindings.push_back(on); };
    int polls = 0;
    h.poll = [&] {
        if (++polls == 3) run_esc();  // Escape pressed during the third step
    };
    // The hooks refer to this test's local variables, so the old ones must be back in force before
    // it returns.
    auto old = ui::install(h);
    int steps = 0;
    {
        // The inner block ends the object's life before the checks below, which expect no running
        // loop and Escape unbound.
        Cancel addam;
        EXPECT_FALSE(addam.raised());
        EXPECT_EQ(Cancel::running(), &addam);
        for (int i = 0; i < 10; ++i) {
            ++steps;
            if (addam.check()) break;
        }
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Cancel::running(), nullptr);
    EXPECT_EQ(bindings, (std::vector<bool>{true, false}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], kCancelledNotice);
    EXPECT_EQ(notices[0], "\xd5\xd1\xdd\xe4\xd9\xd1 \xd4\xcf");

    // With no loop running, raising has no lasting effect; a new loop starts false.
    Cancel::raise_running();
    {
        Cancel addam;
        EXPECT_FALSE(addam.raised());
    }
    ui::install(old);
}
