// The tree build and the page fragment over tables written by python3-dbf
// in the three layouts (the fixtures of the table reader).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/contents.h"
#include "core/cp1256.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/table/table.h"

namespace fs = std::filesystem;

namespace {

// The tables are written once for the suite and then read by its tests. The parameter is the name
// of the subfolder that holds one layout, and the table is opened without an extension, as in
// dir_/vfp/list.
class ContentsOverTables : public ::testing::TestWithParam<const char*> {
public:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time apart, since each one
        // clears and rewrites its own folder.
        dir_ = fs::path(KESTORIN_BINARY_DIR) / "test-tmp" / ("contents-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::string cmd = "/usr/bin/python3 '" + std::string(KESTORIN_SOURCE_DIR) +
                          "/tests/fixtures/table/make_tables.py' '" + dir_.string() + "' >/dev/null";
        // A script that fails ends the setup here, and the message gives the whole command so that
        // it can be run by hand.
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

protected:
    static inline fs::path dir_;
};

// Expected texts are typed as UTF-8 while the tree and the records give windows-1256 bytes, so
// both sides are compared as bytes.
std::string cp(const char* utf8) { return kcore::utf8_to_cp1256(utf8); }

}  // namespace

TEST_P(ContentsOverTables, OnePassGivesTheWholeTree) {
    kcore::Table t;
    ASSERT_TRUE(t.open((dir_ / GetParam() / "list").string()).ok());
    kcore::ContentsTree tree("menu2");
    std::vector<std::uint32_t> seen;
    kcore::ContentsPass pass;
    pass.after_record = [&](std::uint32_t r) {
        seen.push_back(r);
        return false;
    };
    EXPECT_EQ(kcore::build_contents(tree, t, pass), 6u);  // one past the last record
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    ASSERT_EQ(tree.size(), 5);  // the deleted record 2 is an entry like the others
    EXPECT_TRUE(tree.failures().empty());
    EXPECT_EQ(tree.text(1), cp("کتاب نمونه"));
    EXPECT_EQ(tree.text(3), cp("صفحه"));
    // Parents are node indexes, not codes or record numbers.
    EXPECT_EQ(tree.node(3).parent, 2);
    EXPECT_EQ(tree.key(5), "000007_");  // CODE 1000007
    EXPECT_EQ(tree.node(5).parent, 4);
    EXPECT_EQ(tree.chosen(), 4);
}

TEST_P(ContentsOverTables, CancelEndsThePassAfterTheRecord) {
    kcore::Table t;
    ASSERT_TRUE(t.open((dir_ / GetParam() / "list").string()).ok());
    kcore::ContentsTree tree("menu2");
    kcore::ContentsPass pass;
    // True at record 2 ends the pass after that record was added, so two nodes exist and the table
    // stands on record 3.
    pass.after_record = [](std::uint32_t r) { return r == 2; };
    EXPECT_EQ(kcore::build_contents(tree, t, pass), 3u);
    EXPECT_EQ(tree.size(), 2);
    EXPECT_EQ(tree.chosen(), 1);  // book 2's entry was not reached: node 1
}

TEST_P(ContentsOverTables, PageFragmentOfAStoredEntry) {
    kcore::Table t;
    ASSERT_TRUE(t.open((dir_ / GetParam() / "list").string()).ok());
    const kcore::Record r = t.record(2);
    const std::string f = kcore::page_fragment({r.name(), r.dsc(), r.subdsc(), r.attach()}, "C:\\K");
    // The break tag is expected between the carriage return and the line feed, and the picture
    // path goes through paths::native so that the expected text follows the platform.
    const std::string want = "<font color=Green><B><center>" + cp("فصل یکم") + "</center></b></font>" +
                             "<BR><p align=justify>" + cp("سطر اول") + "\r<BR>\n" + cp("سطر دوم") + "</p>" +
                             "<BR> <hr> <h6>" + cp("پانویس") + "</h6>" +
                             "<BR><center> <img src=\"C:\\K" + kcore::paths::native("\\image_user\\") +
                             "p1.jpg\"> </center>";
    EXPECT_EQ(f, want);
    EXPECT_EQ(kcore::book_picture(static_cast<double>(r.idbook())), "image\\m01.jpg");
}

// The names are subfolders the script must write; the three tests run once for each, twelve runs
// in all.
INSTANTIATE_TEST_SUITE_P(Layouts, ContentsOverTables, ::testing::Values("vfp", "fp", "db3", "vfp_int"));
