/*
 * Checks the chooser's path and text functions on fixed inputs. A set of names stands in for the
 * disk and a character count for the label's text width, so no test touches a real drive or font.
 */
#include "core/chooser.h"

#include <gtest/gtest.h>

#include <set>

namespace icore {
namespace {

TEST(GroupThousands, Figures) {
    // Covers both sides of a group boundary (999 and 1000, 100000 with a full leading group) and
    // the empty text, where no comma may be inserted.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},       {"999", "999"},     {"1000", "1,000"},         {"1234567", "1,234,567"},
        {"12345", "12,345"}, {"100000", "100,000"}, {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(GroupThousands(in), out) << in;
}

TEST(DiskFigure, KilobytesOfMagnitude) {
    EXPECT_EQ(DiskFigure(-1), "0");  // a drive that cannot be queried
    // Part of a kilobyte is dropped, not rounded up.
    EXPECT_EQ(DiskFigure(1023), "0");
    EXPECT_EQ(DiskFigure(1024000), "1,000");
    // The magnitude is 2^63, which int64_t cannot hold; divided by 1024 it is 2^53.
    EXPECT_EQ(DiskFigure(INT64_MIN), "9,007,199,254,740,992");
}

TEST(DefaultInstallPath, DriveOfTheWindowsFolder) {
    EXPECT_EQ(DefaultInstallPath("C:\\WINDOWS", "Kestorin"), "C:\\Kestorin");
    EXPECT_EQ(DefaultInstallPath("D:\\Win", "Kestorin"), "D:\\Kestorin");
    EXPECT_EQ(DefaultInstallPath("", "Kestorin"), "C:\\Kestorin");
}

TEST(ChooserStartFolder, ParentOfPath) {
    // The names end in a backslash because the cut leaves it on the parent being looked up.
    std::set<std::string> folders = {"C:\\", "D:\\", "C:\\Program Files\\", "C:\\a\\b\\c\\d\\"};
    auto exists = [&](const std::string& f) { return folders.count(f) > 0; };
    EXPECT_EQ(ChooserStartFolder("C:\\Kestorin", "Kestorin", exists), "C:\\");
    EXPECT_EQ(ChooserStartFolder("D:\\Kestorin", "Kestorin", exists), "D:\\");
    EXPECT_EQ(ChooserStartFolder("C:\\Program Files\\Kestorin", "Kestorin", exists), "C:\\Program Files\\");
    EXPECT_EQ(ChooserStartFolder("C:\\a\\b\\c\\d\\Kestorin", "Kestorin", exists), "C:\\a\\b\\c\\d\\");
    // A parent that is gone opens on C:\.
    EXPECT_EQ(ChooserStartFolder("E:\\gone\\Kestorin", "Kestorin", exists), "C:\\");
    // Too long for the byte-sized routines: C:\ as well.
    std::string long_path = "C:\\" + std::string(260, 'x') + "\\Kestorin";
    // Makes the long parent exist, so that only the length check can send the chooser to C:\. The
    // 8 is the length of Kestorin, and `exists` sees the addition because it captures the set by
    // reference.
    folders.insert(long_path.substr(0, long_path.size() - 8));
    EXPECT_EQ(ChooserStartFolder(long_path, "Kestorin", exists), "C:\\");
}

TEST(ConfirmedPath, BackslashOnce) {
    EXPECT_EQ(ConfirmedPath("C:\\", "Kestorin"), "C:\\Kestorin");
    EXPECT_EQ(ConfirmedPath("C:\\Games", "Kestorin"), "C:\\Games\\Kestorin");
}

TEST(DriveItemText, UpperCase) {
    EXPECT_EQ(DriveItemText('c', "system"), "C: [SYSTEM]");
    EXPECT_EQ(DriveItemText('z', ""), "Z:");
}

TEST(FolderRows, AncestorsCurrentAndChildren) {
    // Three open rows for C:\, a and b, then the three sub-folders, given out of order.
    auto rows = FolderRows("C:\\a\\b", {"zeta", "Alpha", "beta"});
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].name, "C:\\");
    EXPECT_EQ(rows[0].full_path, "C:\\");
    EXPECT_EQ(rows[1].full_path, "C:\\a");
    EXPECT_EQ(rows[2].full_path, "C:\\a\\b");
    EXPECT_TRUE(rows[2].open);
    EXPECT_EQ(rows[2].depth, 2);
    EXPECT_EQ(CurrentRowIndex("C:\\a\\b"), 2);
    EXPECT_EQ(rows[3].name, "Alpha");
    EXPECT_EQ(rows[4].name, "beta");
    EXPECT_EQ(rows[5].full_path, "C:\\a\\b\\zeta");
    EXPECT_FALSE(rows[5].open);
    EXPECT_EQ(rows[5].depth, 3);

    // The root already ends in a backslash, so its child must not get a second one.
    auto root = FolderRows("C:\\", {"x"});
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root[1].full_path, "C:\\x");
    EXPECT_EQ(CurrentRowIndex("C:\\"), 0);
}

TEST(ShortenFolderName, EllipsisInPlaceOfLeadingFolders) {
    // One unit per character, so the limits below can be counted by hand.
    auto width = [](const std::string& s) { return static_cast<int>(s.size()); };
    EXPECT_EQ(ShortenFolderName("C:\\a\\b", 20, width), "C:\\a\\b");
    EXPECT_EQ(ShortenFolderName("C:\\first\\second\\third", 18, width), "C:\\...\\third");
    // The shortened text is exactly 19 long: a text equal to the limit fits, while the limit of 18
    // above costs one more folder.
    EXPECT_EQ(ShortenFolderName("C:\\first\\second\\third", 19, width), "C:\\...\\second\\third");
    // Even ...\averyverylongname is 21 wide, so the bare name comes back, although its 17
    // characters exceed 12 as well.
    EXPECT_EQ(ShortenFolderName("C:\\first\\averyverylongname", 12, width), "averyverylongname");
}

}  // namespace
}  // namespace icore
