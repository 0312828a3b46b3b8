/*
 * Checks path building, the private temporary folder and the letter-case search on a real file
 * system. TempFolderTest points TMPDIR at a fresh folder for each case; the cases may plant
 * something at the name temp_folder tries first, then examine what it returns. The last test moves
 * the process into a small tree of its own, because work resolves against the current folder.
 */
#include "core/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace kcore;
namespace fs = std::filesystem;

TEST(Paths, WindowsPathsWithTheNativeSeparator) {
    EXPECT_EQ(paths::native("FONT\\PRINTER.CFG"), "FONT/PRINTER.CFG");
    EXPECT_EQ(paths::join("/a/b", "html\\main.css"), "/a/b/html/main.css");
    EXPECT_EQ(paths::join("/a/b/", "x"), "/a/b/x");
    EXPECT_EQ(paths::work("html\\main.css"), fs::current_path().string() + "/html/main.css");
}

namespace {

// Points $TMPDIR at a fresh folder standing for a shared system temporary folder.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "kestorin-tmpdir-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(t.data()));
        base_ = t;
        // The old value is copied before setenv, which may invalidate the pointer. had_old_ tells
        // an unset variable from an empty one, so that TearDown can restore either.
        const char* old = std::getenv("TMPDIR");
        had_old_ = old != nullptr;
        if (old) old_ = old;
        setenv("TMPDIR", base_.c_str(), 1);
        own_ = base_ / ("kestorin-" + std::to_string(geteuid()));
    }
    void TearDown() override {
        if (had_old_) setenv("TMPDIR", old_.c_str(), 1);
        else unsetenv("TMPDIR");
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    // Repeats the check made in paths.cpp, whose helper sits in an unnamed namespace and cannot be
    // called from here.
    static bool private_folder(const std::string& p) {
        struct stat st {};
        return lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
               (st.st_mode & 077) == 0;
    }
    fs::path base_, own_;
    std::string old_;
    bool had_old_ = false;
};

}  // namespace

// Each case has its own base_, so a folder cached by an earlier case in the same process does not
// match and is not returned.
TEST_F(TempFolderTest, PrivatePerUserFolder) {
    const std::string t = paths::temp_folder();
    EXPECT_EQ(t, own_.string());
    EXPECT_TRUE(private_folder(t));
    EXPECT_EQ(paths::temp_file("main.html"), own_.string() + "/main.html");
    EXPECT_EQ(paths::temp_folder(), t);  // the same for the whole run
}

TEST_F(TempFolderTest, PlantedLinkIsNotFollowed) {
    const fs::path victim = base_ / "victim";
    fs::create_directory(victim);
    // The target would pass the owner and mode checks by itself; being reached through a link is
    // what rules own_ out.
    fs::permissions(victim, fs::perms::owner_all);
    fs::create_directory_symlink(victim, own_);
    const std::string t = paths::temp_folder();
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t, own_.string());
    // canonical resolves links, so a result that leads to victim under another name is caught too.
    EXPECT_NE(fs::canonical(t), fs::canonical(victim));
    EXPECT_TRUE(private_folder(t));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test for the mkdtemp name.
    EXPECT_EQ(t.rfind(own_.string() + "-", 0), 0u) << t;
}

TEST_F(TempFolderTest, OpenFolderOrPlantedFileIsNotUsed) {
    fs::create_directory(own_);
    // Set explicitly, because the umask trims the mode create_directory gives.
    fs::permissions(own_, fs::perms::all);  // others may write into it
    std::string t = paths::temp_folder();
    EXPECT_NE(t, own_.string());
    EXPECT_TRUE(private_folder(t));

    fs::remove(own_);
    { FILE* f = fopen(own_.c_str(), "w"); ASSERT_TRUE(f); fclose(f); }
    t = paths::temp_folder();
    EXPECT_NE(t, own_.string());
    EXPECT_TRUE(private_folder(t));
}

#ifndef _WIN32
TEST(Paths, WorkFindsNamesInAnyCaseAndKeepsNewNames) {
    namespace fs = std::filesystem;
    const fs::path old_cwd = fs::current_path();
    const fs::path root = fs::temp_directory_path() / ("kpaths-case-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "dll");
    fs::create_directories(root / "Image");
    std::ofstream(root / "dll" / "RFMenu.DLL") << "x";
    std::ofstream(root / "Image" / "m01.jpg") << "x";
    fs::current_path(root);
    // Read back instead of using root, which may differ when the temporary folder is reached
    // through a link; work starts from this same value.
    const std::string r = fs::current_path().string();
    struct Case { const char* asked; std::string expected; } cases[] = {
        {"dll\\rfmenu.dll", r + "/dll/RFMenu.DLL"},       // every part in another case
        {"DLL\\RFMenu.dll", r + "/dll/RFMenu.DLL"},
        {"image\\m01.jpg", r + "/Image/m01.jpg"},          // the folder only
        {"image\\new.txt", r + "/Image/new.txt"},          // a file yet to be made keeps its name
        {"FONT\\PRINTER.CFG", r + "/FONT/PRINTER.CFG"},     // nothing there at all
        {"Image\\m01.jpg", r + "/Image/m01.jpg"},          // exact: as written
    };
    // EXPECT lets the loop go on after a mismatch, so the folder is still restored and the tree
    // removed.
    for (const auto& c : cases) EXPECT_EQ(kcore::paths::work(c.asked), c.expected) << c.asked;
    fs::current_path(old_cwd);
    fs::remove_all(root);
}
#endif
