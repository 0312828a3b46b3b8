#include "app/menu_rules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/errors.h"
#include "core/plain_file.h"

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

TEST(MenuRules, CaptionFromTitleIsItsWholeTextOnOneLine) {
    struct Case { const char* text; const char* caption; } cases[] = {
        {"  Kestorin Books  ", "Kestorin Books"},
        {"\xdf\xca\xc7\xc8", "\xdf\xca\xc7\xc8"},
        {"   ", ""},
        {"a b", "a b"},
        {" Kestorin \r\n", "Kestorin"},
        // Each line break inside is one blank; those at either end go.
        {"first\nsecond", "first second"},
        {"first\rsecond", "first second"},
        {"first\r\nsecond", "first second"},
        {"a\r\n\r\nb", "a  b"},
        {"\r\nsecond", "second"},
        {"\n \r\n  Kestorin\r\n\r\n ", "Kestorin"},
    };
    for (const auto& c : cases) EXPECT_EQ(kreader::caption_from_title(c.text), c.caption) << c.text;
}

// A huge title.txt or timer.txt (here 200 MB, sparse) is read no further
// than its first few KB once the leading bytes that cannot matter are
// passed; a value that starts late is still read.
TEST(MenuRules, StartFilesAreReadOnlyAsFarAsTheirStart) {
    const std::string dir = ::testing::TempDir();
    constexpr std::uintmax_t kHuge = 200u << 20;
    struct Case {
        const char* name;
        std::string_view leading;
        std::string start;        // the file's first bytes (the rest are NULs)
        std::uintmax_t size;
        std::string head;         // what read_head gives
    } cases[] = {
        {"title.txt", kreader::kTitleLeading, "  Kestorin  ", kHuge, "Kestorin  " + std::string(4086, '\0')},
        {"timer.txt", kreader::kTimerLeading, "3000", kHuge, "3000" + std::string(4092, '\0')},
        {"short.txt", kreader::kTimerLeading, "2500", 4, "2500"},
        {"late timer.txt", kreader::kTimerLeading, std::string(4100, ' ') + "3000", 4104, "3000"},
        {"late title.txt", kreader::kTitleLeading, std::string(3000, '\n') + std::string(2000, ' ') + "T", 5001, "T"},
        // Blanks are passed over only so far: a file of them is not read to its end.
        {"blank timer.txt", kreader::kTimerLeading, std::string(kcore::kPlainSkipLimit + 10000, ' '),
         kcore::kPlainSkipLimit + 10000, std::string(kreader::kStartFileLimit, ' ')},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.name;
        { std::ofstream(path, std::ios::binary) << c.start; }
        std::filesystem::resize_file(path, c.size);
        EXPECT_EQ(kreader::read_head(path, c.leading), c.head) << c.name;
        std::filesystem::remove(path);
    }
    EXPECT_EQ(kreader::splash_interval(std::string("3000") + std::string(4092, ' ')), 3000);
}

// What the start makes of title.txt and timer.txt from the file on disk to
// the value used.
TEST(MenuRules, StartFileValuesFromTheirFiles) {
    const std::string path = ::testing::TempDir() + "/start-value.txt";
    auto put = [&](const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; };
    put(std::string(4100, ' ') + "3000");
    EXPECT_EQ(kreader::splash_interval(kreader::read_head(path, kreader::kTimerLeading)), 3000);
    put("\r\n" + std::string(5000, ' ') + "  \xdf\xca\xc7\xc8\r\n\xe4\xe3\xe6\xe4\xe5  \r\n");
    EXPECT_EQ(kreader::caption_from_title(kreader::read_head(path, kreader::kTitleLeading)),
              "\xdf\xca\xc7\xc8 \xe4\xe3\xe6\xe4\xe5");
    std::filesystem::remove(path);
}

// Something other than a plain file in the place of a start file is a
// failure for the error hook, never a wait or a read without end.
TEST(MenuRules, StartFilesThatAreNoPlainFilesFail) {
    const std::string dir = ::testing::TempDir() + "/start-odd";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    struct Case { const char* name; std::function<void(const std::string&)> make; int number; } cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, kcore::err::access_denied},
        {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         kcore::err::access_denied},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, kcore::err::read_write_failed},
        {"missing", [](const std::string&) {}, kcore::err::file_not_found},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/timer.txt";
        std::filesystem::remove_all(path);
        c.make(path);
        try {
            kreader::read_head(path, kreader::kTimerLeading);
            ADD_FAILURE() << c.name << ": read";
        } catch (const kcore::Failure& f) {
            EXPECT_EQ(f.number(), c.number) << c.name;
        }
    }
    std::filesystem::remove_all(dir);
}
