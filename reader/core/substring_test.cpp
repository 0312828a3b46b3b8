#include "core/substring.h"

#include <gtest/gtest.h>

#include <random>

namespace kcore {
namespace {

// The finder against std::string_view::find on texts where the block loops,
// their tails and the candidate checks near the end all come into play.
TEST(SubstringFinder, AgreesWithPlainFindEverywhere) {
    std::mt19937 rng(7);
    // A small alphabet makes partial matches common; 0x20 and 0xC7 are the
    // bytes the probes avoid.
    const std::string alphabet = std::string("ab \xC7\xED\x9D", 6);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t n = rng() % 300;
        std::string hay(n, ' ');
        for (char& c : hay) c = alphabet[rng() % alphabet.size()];
        const std::size_t m = 1 + rng() % 8;
        std::string needle(m, ' ');
        for (char& c : needle) c = alphabet[rng() % alphabet.size()];
        if (n >= m && rng() % 2) {  // plant it, often at the very end
            const std::size_t at = rng() % 3 == 0 ? n - m : rng() % (n - m + 1);
            hay.replace(at, m, needle);
        }
        SubstringFinder f(needle);
        ASSERT_EQ(f.find(hay), std::string_view(hay).find(needle)) << "needle " << needle << " in " << hay;
        ASSERT_EQ(f.contains(hay), std::string_view(hay).find(needle) != std::string_view::npos);
    }
}

TEST(SubstringFinder, Edges) {
    struct Case {
        std::string hay, needle;
        std::size_t want;
    };
    const std::string long_hay = std::string(1000, 'x') + "needle" + std::string(7, 'x');
    const Case cases[] = {
        {"", "", 0},
        {"abc", "", 0},
        {"", "a", std::string_view::npos},
        {"ab", "abc", std::string_view::npos},
        {"abc", "abc", 0},
        {"xxabc", "abc", 2},
        {long_hay, "needle", 1000},
        {long_hay, "needlex", 1000},
        {long_hay, "needlexxxxxxxx", std::string_view::npos},
        {std::string(64, ' ') + "a b", " b", 65},
        {std::string("a\0b", 3), std::string("\0b", 2), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SubstringFinder(c.needle).find(c.hay), c.want) << c.needle;
}

// The finder reads nothing past the haystack: a haystack ending exactly at a
// block boundary of a larger buffer, whose next bytes would complete the needle.
TEST(SubstringFinder, StopsAtTheEndOfTheView) {
    std::string buffer(256, 'q');
    buffer.replace(126, 4, "abcd");
    for (std::size_t len = 120; len <= 132; ++len) {
        const std::string_view view(buffer.data(), len);
        EXPECT_EQ(SubstringFinder("abcd").find(view), len >= 130 ? 126 : std::string_view::npos) << len;
    }
}

}  // namespace
}  // namespace kcore
