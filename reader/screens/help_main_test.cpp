/*
 * Checks `help_address` on plain strings; the separator is an argument, so Windows and Unix paths
 * are both tested on one platform without files or a window.
 */
#include "screens/help_main.h"

#include <gtest/gtest.h>

TEST(HelpAddress, IndexOfTheWorkingFolderWhenHelpNIsEmpty) {
    EXPECT_EQ(kreader::help_address("", "/opt/Kestorin", '/'), "/opt/Kestorin/help/index.htm");
    // A working folder at a drive's root: no doubled separator.
    EXPECT_EQ(kreader::help_address("", "C:\\", '\\'), "C:/help/index.htm");
    EXPECT_EQ(kreader::help_address("", "C:\\Kestorin", '\\'), "C:/Kestorin/help/index.htm");
    EXPECT_EQ(kreader::help_address("", "/", '/'), "/help/index.htm");
}

TEST(HelpAddress, HelpNWithForwardSlashes) {
    // A given page wins: the working folder has no effect on the result.
    EXPECT_EQ(kreader::help_address("C:\\Kestorin\\help\\publisher.htm", "ignored", '\\'),
              "C:/Kestorin/help/publisher.htm");
    EXPECT_EQ(kreader::help_address("/k/help/aboutSoftware.htm", "/x", '/'), "/k/help/aboutSoftware.htm");
}
