#include "core/cp1256.h"

#include <gtest/gtest.h>

using kcore::cp1256_to_utf8;
using kcore::utf8_to_cp1256;

TEST(Cp1256, RoundTripsEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8_to_cp1256(cp1256_to_utf8(all)), all);
}

TEST(Cp1256, PersianLettersAndFolding) {
    struct Case { const char* utf8; std::string bytes; } cases[] = {
        {"کتاب", "\x98\xca\xc7\xc8"},  // keheh 0x98
        {"گل", "\x90\xe1"},               // gaf 0x90
        {"پی", "\x81\xed"},               // Persian yeh folds to 0xED
        {"۱۲", "12"},                      // Persian digits fold to ASCII
        {"\xe2\x80\x8c", "\x9d"},         // ZWNJ
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_to_cp1256(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp1256, BadUtf8GivesFallback) {
    EXPECT_EQ(utf8_to_cp1256("a\xff" "b"), "a?b");
    EXPECT_EQ(utf8_to_cp1256("\xe2\x82"), "?");
    EXPECT_EQ(utf8_to_cp1256("\xe2\x82\xac", '#'), "\x80");  // euro sign exists
    EXPECT_EQ(utf8_to_cp1256("\xe4\xb8\xad"), "?");          // CJK has none
}
