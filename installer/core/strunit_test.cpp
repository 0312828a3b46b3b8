#include "core/strunit.h"

#include <gtest/gtest.h>

#include <string>

namespace icore {
namespace {

struct Case {
    const char* call;
    std::string result;
    std::string expected;
};

TEST(Strunit, Table) {
    const Case cases[] = {
        {"LeftPart abc 0", LeftPart("abc", 0), ""},
        {"LeftPart abc 5", LeftPart("abc", 5), "abc"},
        {"LeftPart abc 2", LeftPart("abc", 2), "ab"},
        {"LeftPart empty 2", LeftPart("", 2), ""},
        {"RightPart abc 1", RightPart("abc", 1), "c"},
        {"RightPart abc 4", RightPart("abc", 4), "abc"},
        {"RightPart abc 0", RightPart("abc", 0), ""},
        {"RightPart empty 1", RightPart("", 1), ""},
        {"MidPart abcdef 3 2", MidPart("abcdef", 3, 2), "cd"},
        {"MidPart abcdef 5 9", MidPart("abcdef", 5, 9), "ef"},
        {"MidPart abc 4 1", MidPart("abc", 4, 1), ""},
        {"MidPart abc 0 2", MidPart("abc", 0, 2), ""},
        {"MidPart abc 3 1", MidPart("abc", 3, 1), "c"},
        {"MidPart abc 1 0", MidPart("abc", 1, 0), ""},
        {"ReplaceAt abcdef 3 2 XY", ReplaceAt("abcdef", 3, 2, "XY"), "abXYef"},
        {"ReplaceAt abcdef 3 0 XY", ReplaceAt("abcdef", 3, 0, "XY"), "abXYcdef"},
        {"ReplaceAt abc 4 0 X", ReplaceAt("abc", 4, 0, "X"), "abcX"},
        {"ReplaceAt abc 9 1 X", ReplaceAt("abc", 9, 1, "X"), "abcX"},
        {"ReplaceAt abc 0 1 X", ReplaceAt("abc", 0, 1, "X"), ""},
        {"ReplaceAt empty 1 0 X", ReplaceAt("", 1, 0, "X"), ""},
        {"ReplaceAt abc 1 0 X", ReplaceAt("abc", 1, 0, "X"), "Xabc"},
        {"ReplaceAt abc 2 9 X", ReplaceAt("abc", 2, 9, "X"), "aX"},
        {"ReplaceAt path cut", ReplaceAt("C:\\Program Files\\Kestorin", 18, 8, ""), "C:\\Program Files\\"},
        {"ReplaceAt root cut", ReplaceAt("D:\\Kestorin", 4, 8, ""), "D:\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.call;
}

TEST(Strunit, ArgumentsUnchangedAndBytesNotCharacters) {
    const std::string text = "\xC8\xD1\xE4";  // three windows-1256 letters
    EXPECT_EQ(RightPart(text, 1), "\xE4");
    EXPECT_EQ(ReplaceAt(text, 2, 1, "\\"), "\xC8\\\xE4");
    EXPECT_EQ(text, "\xC8\xD1\xE4");
}

TEST(Strunit, LongTextsNeverFail) {
    // Lengths past 255 wrap in the byte-sized arithmetic; the routines must
    // still return without touching memory outside the text.
    const std::string long_text(300, 'x');
    EXPECT_LE(LeftPart(long_text, 255).size(), 300u);
    EXPECT_LE(RightPart(long_text, 200).size(), 300u);
    EXPECT_LE(MidPart(long_text, 250, 100).size(), 300u);
    EXPECT_LE(ReplaceAt(long_text, 40, 200, "y").size(), 301u);
}

}  // namespace
}  // namespace icore
