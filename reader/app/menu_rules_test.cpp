#include "app/menu_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

using kreader::MenuAction;

TEST(MenuRules, DispatchTableInItsOrder) {
    struct Case {
        const char* command;
        const char* args;
        MenuAction action;
    } cases[] = {
        {"fscommand", "exit", MenuAction::exit},
        {"fscommand", "exit  ", MenuAction::exit},  // trailing blanks aside
        {"fscommand", " exit", MenuAction::none},   // leading ones count
        {"fscommand", "EXIT", MenuAction::none},
        {"fscommand", "mini", MenuAction::mini},
        {"fscommand", "menu20", MenuAction::about_software},  // never book 20, never a book
        {"fscommand", "menu19", MenuAction::about_publisher},
        {"fscommand", "setting", MenuAction::settings},
        {"fscommand", "menu5", MenuAction::book},
        {"fscommand", "5", MenuAction::book},
        {"fscommand", "menu05", MenuAction::book},
        {"fscommand", "menu1", MenuAction::book},
        {"fscommand", "menu18", MenuAction::book},
        {"fscommand", "menu 7", MenuAction::book},  // leading blanks of the number skipped
        {"fscommand", "menu7.9", MenuAction::book},
        {"fscommand", "menumenu3", MenuAction::book},
        {"fscommand", "menu0", MenuAction::none},
        {"fscommand", "menu21", MenuAction::none},
        {"fscommand", "menu19.5", MenuAction::none},  // not "menu19": whole part 19 is no book
        {"fscommand", "Menu5", MenuAction::none},     // "Menu" stays, no number at the start
        {"fscommand", "menu-3", MenuAction::none},
        {"fscommand", "", MenuAction::none},
        {"fscommand", "book5", MenuAction::none},
        {"FSCommand", "menu5", MenuAction::none},
        {"fscommand ", "menu5", MenuAction::book},
        {"quit", "exit", MenuAction::none},
        {"", "menu5", MenuAction::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kreader::menu_action(c.command, c.args), c.action) << c.command << " / " << c.args;
}

TEST(MenuRules, BookNumber) {
    EXPECT_EQ(kreader::book_number("menu5"), 5);
    EXPECT_EQ(kreader::book_number("menu05"), 5);
    EXPECT_EQ(kreader::book_number("5"), 5);
    EXPECT_EQ(kreader::book_number("Menu5"), 0);
    EXPECT_EQ(kreader::book_number("menu12abc"), 12);
    EXPECT_EQ(kreader::book_number("mmenuenu4"), 0);  // one pass: "menu" is left, no number
    EXPECT_EQ(kreader::book_number("menu99999999999999999999"), 2147483647);
}

TEST(MenuRules, SplashInterval) {
    EXPECT_EQ(kreader::splash_interval("3000"), 3000);
    EXPECT_EQ(kreader::splash_interval("2500ms"), 2500);
    EXPECT_EQ(kreader::splash_interval("2.9"), 2);
    EXPECT_EQ(kreader::splash_interval("  1200\r\n"), 1200);
    EXPECT_EQ(kreader::splash_interval("three seconds"), 0);  // the timer never fires
    EXPECT_EQ(kreader::splash_interval(""), 0);
    EXPECT_EQ(kreader::splash_interval("-40"), -40);
}

TEST(MenuRules, CaptionFromTitleIsItsFirstLineWithoutBlanks) {
    EXPECT_EQ(kreader::caption_from_title("  Kestorin Books  "), "Kestorin Books");
    EXPECT_EQ(kreader::caption_from_title("\xdf\xca\xc7\xc8"), "\xdf\xca\xc7\xc8");
    EXPECT_EQ(kreader::caption_from_title("   "), "");
    EXPECT_EQ(kreader::caption_from_title("a b"), "a b");
    EXPECT_EQ(kreader::caption_from_title(" Kestorin \r\n"), "Kestorin");
    EXPECT_EQ(kreader::caption_from_title("first\nsecond"), "first");
    EXPECT_EQ(kreader::caption_from_title("first\rsecond"), "first");
    EXPECT_EQ(kreader::caption_from_title("\r\nsecond"), "");
}

TEST(MenuRules, StartFilesAreReadOnlyAsFarAsTheirStart) {
    // A huge title.txt or timer.txt (here 200 MB, sparse) is read no further
    // than its first few KB.
    const std::string dir = ::testing::TempDir();
    struct Case { const char* name; std::string start; std::uintmax_t size; } cases[] = {
        {"title.txt", "  Kestorin  ", 200u << 20},
        {"timer.txt", "3000", 200u << 20},
        {"short.txt", "2500", 4},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.name;
        { std::ofstream(path, std::ios::binary) << c.start; }
        std::filesystem::resize_file(path, c.size);
        const std::string head = kreader::read_head(path);
        EXPECT_EQ(head.size(), std::min<std::uintmax_t>(c.size, kreader::kStartFileLimit)) << c.name;
        EXPECT_EQ(head.substr(0, c.start.size()), c.start) << c.name;
        std::filesystem::remove(path);
    }
    EXPECT_EQ(kreader::splash_interval(std::string("3000") + std::string(4092, ' ')), 3000);
}
