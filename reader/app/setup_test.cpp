/*
 * Runs the settings, style sheet and last-position steps against real files in a throwaway folder,
 * then checks what they leave on disk and in kcore::globals(). The fixture makes its install
 * folder the working folder, because the steps look for their files there, and points TMPDIR at a
 * sibling folder, where the last-position path falls back. The globals belong to the process and
 * outlive a case, so values left by one case are still there in the next.
 */
#include "app/setup.h"

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "core/globals.h"
#include "core/paths.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing or can't be opened reads as an empty string, so the comparisons and
// searches below fail on it instead of throwing.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs each case in a fresh install folder as the working folder.
class StartupFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        old_ = fs::current_path();
        root_ = dir_.path().toStdString();
        fs::create_directories(root_ / "install" / "FONT");
        fs::create_directories(root_ / "tmp");
        setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
        fs::current_path(root_ / "install");
    }
    void TearDown() override {
        fs::current_path(old_);
        // The read-only case takes away write permission; without it back, dir_ could not delete
        // the folder's contents when the fixture is destroyed.
        fs::permissions(root_ / "install", fs::perms::owner_all);
        unsetenv("TMPDIR");
    }
    fs::path install() const { return root_ / "install"; }

    QTemporaryDir dir_;
    fs::path old_, root_;
};

}  // namespace

TEST_F(StartupFiles, NoSettingsFileGivesEightDefaultsAndAStyleSheet) {
    kreader::setup_program_values();
    kreader::setup_settings_and_style();
    const std::string cfg = slurp(install() / "FONT" / "PRINTER.CFG");
    // One printer entry per line: three font lines, each followed by its numbers (two, two and
    // one), make the eight counted below.
    EXPECT_EQ(cfg,
              "B Lotus,14,N\r\n0\r\n13355464\r\nB Lotus,18,N\r\n0\r\n15395047\r\nTahoma,12,N\r\n64\r\n");
    EXPECT_EQ(kcore::globals().printer.size(), 8u);
    EXPECT_TRUE(fs::is_directory(install() / "html"));
    EXPECT_NE(slurp(install() / "html" / "main.css").find("RGB("), std::string::npos);
}

TEST_F(StartupFiles, AnExistingStyleSheetIsNotTouched) {
    fs::create_directories(install() / "html");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // set-up looks for it.
    std::ofstream(install() / "html" / "main.css") << "/* the publisher's own */";
    kreader::setup_settings_and_style();
    EXPECT_EQ(slurp(install() / "html" / "main.css"), "/* the publisher's own */");
}

TEST_F(StartupFiles, AnUnreadableSettingsFileIsLeftAloneAndTheStartGoesOn) {
    // A link to a file that is gone: it exists, yet cannot be read.
    fs::create_symlink(root_ / "gone.cfg", install() / "FONT" / "PRINTER.CFG");
    // Emptied first, so that the eight entries must come from this run and not from an earlier
    // case.
    kcore::globals().printer.clear();
    kreader::setup_settings_and_style();
    EXPECT_EQ(kcore::globals().printer.size(), 8u);  // the defaults, in memory only
    // Saving the defaults through the link would have created its target.
    EXPECT_FALSE(fs::exists(root_ / "gone.cfg"));
    EXPECT_TRUE(fs::is_symlink(install() / "FONT" / "PRINTER.CFG"));
    // The failed read doesn't stop the start, but it must leave an entry in the error log.
    EXPECT_NE(slurp(install() / "FONT" / "ERROR.MSG").find(" P:     MAIN E:     1 M: "), std::string::npos);
    EXPECT_NE(slurp(install() / "html" / "main.css").find("font-family:B Lotus;"), std::string::npos);
}

TEST_F(StartupFiles, LastPositionFileInTheInstallFolder) {
    kreader::setup_last_position();
    EXPECT_EQ(kcore::globals().lastbook, (install() / "lastbook.rec").string());
    EXPECT_TRUE(fs::exists(install() / "lastbook.rec"));
    EXPECT_EQ(fs::file_size(install() / "lastbook.rec"), 0u);

    // An existing one is opened and closed again unchanged.
    std::ofstream(install() / "lastbook.rec", std::ios::binary) << "1234";
    kreader::setup_last_position();
    EXPECT_EQ(slurp(install() / "lastbook.rec"), "1234");
    EXPECT_EQ(kcore::globals().lastbook, (install() / "lastbook.rec").string());
}

TEST_F(StartupFiles, LastPositionFileThatCannotBeOpenedMovesToTheTemporaryFolder) {
    // Neither can be opened as a file, even by root: a folder; nor may they
    // be used: a FIFO (the library's close would wait on it for ever), a
    // device.
    struct Case { const char* what; std::function<void(const fs::path&)> make; } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous round made; a link is removed itself, without touching the
        // device it points to.
        fs::remove_all(install() / "lastbook.rec");
        c.make(install() / "lastbook.rec");
        // With the FIFO, an attempt to open and close it as a normal file would show up as a test
        // that never ends.
        kreader::setup_last_position();
        const std::string temp = kcore::paths::temp_file("lastbook.rec");
        EXPECT_EQ(kcore::globals().lastbook, temp);
        EXPECT_NE(temp.find((root_ / "tmp").string()), std::string::npos);
        EXPECT_FALSE(fs::exists(temp));  // nothing is created there now
    }
}

TEST_F(StartupFiles, ReadOnlyInstallFolder) {
    // Permission bits don't hold root back, so the fallback would not be reached.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::permissions(install(), fs::perms::owner_read | fs::perms::owner_exec);
    kreader::setup_last_position();
    EXPECT_EQ(kcore::globals().lastbook, kcore::paths::temp_file("lastbook.rec"));
}
