/*
 * Checks the font and colour conversions by plain calls, and the store step against real files in
 * a temporary folder. The fixture makes that folder the current one, fills globals().printer with
 * the defaults and installs a message box hook that records into shown_. The failure cases block a
 * write with a folder in the file's place, a full disk or read-only files, then compare the result
 * flags, the messages, the list in memory and the bytes on disk. Current folder, globals and hooks
 * belong to the whole process, so TearDown has to put them back for the next test. One further
 * case covers the line breaks of the notes box.
 */
#include "core/setting_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/cp1256.h"
#include "core/globals.h"
#include "core/notes_edit.h"
#include "core/settings.h"
#include "core/ui.h"
#include "core/test_support.h"

using namespace kcore;
namespace fs = std::filesystem;

namespace {

using kcore::test::DiskFullAfter;
using kcore::test::read;

// Builds the expected bytes of a settings file independently of the code under test; the last line
// gets its CR LF too.
std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// A fresh working folder with FONT and html, and a message box that records.
class SettingStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembered before anything can fail, since TearDown goes back to it.
        old_ = fs::current_path();
        std::string t = (fs::temp_directory_path() / "kestorin-setting-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so t holds the real name only after this
        // call.
        ASSERT_TRUE(mkdtemp(t.data()));
        dir_ = t;
        fs::current_path(dir_);
        fs::create_directory("FONT");
        fs::create_directory("html");
        // Only the list in memory is filled. FONT and html start empty, and a test that needs old
        // files writes them itself.
        globals().printer = default_settings();
        ui::Hooks h;
        // The texts are copied because the views need not outlive the call. The hook captures
        // this, so it must be uninstalled before the fixture is destroyed.
        h.msgbox = [this](std::string_view text, int type, std::string_view caption) {
            shown_.push_back({std::string(text), type, std::string(caption)});
            return 1;
        };
        old_hooks_ = ui::install(h);
    }
    void TearDown() override {
        ui::install(old_hooks_);
        // The working folder is left before it is removed. The error_code form of remove_all
        // reports a failure without throwing out of TearDown.
        fs::current_path(old_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
        globals().printer.clear();
    }
    // Neither write worked: both messages, in order, and both old files whole.
    void expect_both_failed_and_kept(const StoreResult& r, const std::string& old_cfg) {
        // Expects the caller to have written "old" into html/main.css and old_cfg into
        // FONT/PRINTER.CFG before the store step.
        EXPECT_FALSE(r.settings_written);
        EXPECT_FALSE(r.css_written);
        // Stops the helper here when the count differs, since the next lines index both entries.
        // The settings message comes first because that file is written first.
        ASSERT_EQ(shown_.size(), 2u);
        EXPECT_EQ(shown_[0].text, kSettingsFailed);
        EXPECT_EQ(shown_[1].text, kCssFailed);
        EXPECT_EQ(read("FONT/PRINTER.CFG"), old_cfg);
        EXPECT_EQ(read("html/main.css"), "old");
    }
    struct Shown {
        std::string text;
        int type;
        std::string caption;
    };
    fs::path dir_, old_;
    std::vector<Shown> shown_;
    ui::Hooks old_hooks_;
};

}  // namespace

TEST(SettingFont, ParsesNameSizeAndStylesFromTheSecondCommaOn) {
    struct Case {
        const char* text;
        const char* name;
        double size;
        bool bold, italic;
    } cases[] = {
        {"B Lotus,14,N", "B Lotus", 14, false, false},  // the B of the name is no style
        {"Tahoma,12,BI", "Tahoma", 12, true, true},
        {"Tahoma,12,bi", "Tahoma", 12, true, true},
        {"Arial,10.5,I", "Arial", 10.5, false, true},
        {"Bold Italic,9,N", "Bold Italic", 9, false, false},
        {"Arial, 16,B", "Arial", 16, true, false},
        {"Arial,16", "Arial", 16, false, false},
        {"Arial", "Arial", 0, false, false},
        {"", "", 0, false, false},
        {"X,abc,B", "X", 0, true, false},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed text tells which row
    // failed.
    for (const auto& c : cases) {
        const PickerFont f = parse_picker_font(c.text);
        EXPECT_EQ(f.name, c.name) << c.text;
        EXPECT_DOUBLE_EQ(f.size, c.size) << c.text;
        EXPECT_EQ(f.bold, c.bold) << c.text;
        EXPECT_EQ(f.italic, c.italic) << c.text;
    }
}

TEST(SettingFont, FontTextIsNameSizeAndStyleLetters) {
    EXPECT_EQ(font_text("B Lotus", 14, false, false), "B Lotus,14,N");
    EXPECT_EQ(font_text("Tahoma", 12, true, false), "Tahoma,12,B");
    EXPECT_EQ(font_text("Tahoma", 12, false, true), "Tahoma,12,I");
    EXPECT_EQ(font_text("Tahoma", 12, true, true), "Tahoma,12,BI");
    EXPECT_EQ(font_text("Arial", 10.5, false, false), "Arial,10.5,N");
    // What the dialog returns reads back as the dialog's font.
    const PickerFont f = parse_picker_font(font_text("B Nazanin", 20, true, true));
    EXPECT_EQ(f.name, "B Nazanin");
    EXPECT_DOUBLE_EQ(f.size, 20);
    EXPECT_TRUE(f.bold && f.italic);
}

TEST(SettingColour, LineValueIsTheWholeNumberAtItsStart) {
    EXPECT_EQ(colour_value("64"), 64);
    EXPECT_EQ(colour_value("16777215"), 16777215);
    EXPECT_EQ(colour_value(""), 0);
    EXPECT_EQ(colour_value("abc"), 0);
    // Reading stops at the x, and 12.9 is cut to 12, not rounded to 13.
    EXPECT_EQ(colour_value("12.9x"), 12);
    EXPECT_EQ(colour_number(255, 255, 255), 16777215);
    EXPECT_EQ(colour_number(64, 0, 0), 64);
    EXPECT_EQ(colour_number(200, 201, 203), 13355464);
}

TEST_F(SettingStoreTest, OkWithoutChangeRewritesBothFiles) {
    // The old content shows that the files are replaced and not appended to.
    std::ofstream("FONT/PRINTER.CFG", std::ios::binary) << "old";
    std::ofstream("html/main.css", std::ios::binary) << "old";
    const StoreResult r = store_settings(read_choices(globals().printer));
    EXPECT_TRUE(r.settings_written);
    EXPECT_TRUE(r.css_written);
    EXPECT_EQ(read("FONT/PRINTER.CFG"), crlf_lines(default_settings()));
    EXPECT_EQ(read("html/main.css"), css_text(default_settings()));
    EXPECT_EQ(globals().printer, default_settings());
    EXPECT_TRUE(shown_.empty());
}

TEST_F(SettingStoreTest, LinesTwoThreeAndSixAndTheNumberForms) {
    // Line 2 is always "0"; lines 3 and 6 stay as they were; colour lines
    // are stored as the decimal text of their value; a ninth line is not written.
    globals().printer = {"A,10,N", "77", "123", "B,11,N", "5abc", "456", "C,12,N", "", "ninth"};
    SettingChoices c = read_choices(globals().printer);
    EXPECT_EQ(c.text_colour, 5);
    EXPECT_EQ(c.foot_colour, 0);
    store_settings(c);
    EXPECT_EQ(read("FONT/PRINTER.CFG"), "A,10,N\r\n0\r\n123\r\nB,11,N\r\n5\r\n456\r\nC,12,N\r\n0\r\n");
    EXPECT_EQ(globals().printer.size(), 9u);
    EXPECT_EQ(globals().printer[8], "ninth");
}

TEST_F(SettingStoreTest, ChosenValuesAreStoredAsTheyCame) {
    SettingChoices c = read_choices(globals().printer);
    c.text_colour = colour_number(255, 255, 255);  // white
    c.foot_font = "Tahoma,12,BI";                  // a bold italic font text, unchanged
    c.list_font = "";                              // an empty line stays empty
    store_settings(c);
    const std::string cfg = read("FONT/PRINTER.CFG");
    EXPECT_EQ(cfg, "\r\n0\r\n13355464\r\nB Lotus,18,N\r\n16777215\r\n15395047\r\nTahoma,12,BI\r\n64\r\n");
    EXPECT_EQ(globals().printer[4], "16777215");
    const std::string css = read("html/main.css");
    // The footnote colour is 64, which gives RGB(64,0,0), so white after "color:" can only come
    // from the page text colour.
    EXPECT_NE(css.find("   color:RGB(255,255,255);\r\n"), std::string::npos);
    // Only the last block of the sheet closes right after its weight line, so the brace ties the
    // match to the footnote font.
    EXPECT_NE(css.find("  font-weight:bold;\r\n}\r\n"), std::string::npos);  // the footnote's weight
}

TEST_F(SettingStoreTest, ShortListIsFilledUpToEightLines) {
    globals().printer = {"A,10,N"};
    store_settings(read_choices(globals().printer));
    EXPECT_EQ(read("FONT/PRINTER.CFG"), "A,10,N\r\n0\r\n\r\n\r\n0\r\n\r\n\r\n0\r\n");
    EXPECT_TRUE(fs::exists("html/main.css"));
}

TEST_F(SettingStoreTest, MissingFoldersAreCreated) {
    fs::remove_all("FONT");
    fs::remove_all("html");
    const StoreResult r = store_settings(read_choices(globals().printer));
    EXPECT_TRUE(r.settings_written && r.css_written);
    EXPECT_EQ(read("FONT/PRINTER.CFG"), crlf_lines(default_settings()));
    EXPECT_EQ(read("html/main.css"), css_text(default_settings()));
    EXPECT_TRUE(shown_.empty());
}

TEST_F(SettingStoreTest, UncreatableSettingsFileShowsItsMessageAndStillWritesTheStyleSheet) {
    fs::create_directory("FONT/PRINTER.CFG");  // a folder where the file should be
    SettingChoices c = read_choices(globals().printer);
    c.text_colour = 255;
    const StoreResult r = store_settings(c);
    EXPECT_FALSE(r.settings_written);
    EXPECT_TRUE(r.css_written);
    ASSERT_EQ(shown_.size(), 1u);
    // Encoding the readable text here checks the escaped bytes of the constant themselves;
    // comparing with kSettingsFailed would accept a mistyped byte.
    EXPECT_EQ(shown_[0].text, utf8_to_cp1256("سيستم قادر به ايجاد فايل printer.cfg در شاخه font نمي باشد"));
    EXPECT_EQ(shown_[0].type, 16);
    EXPECT_EQ(shown_[0].caption, utf8_to_cp1256("اخطار"));
    EXPECT_EQ(globals().printer[4], "255");  // the change holds in memory
    // 255 fills only the low byte, which is red. The sheet is made from the list in memory, so it
    // shows the new colour although the settings file was not written.
    EXPECT_NE(read("html/main.css").find("   color:RGB(255,0,0);\r\n"), std::string::npos);
}

TEST_F(SettingStoreTest, UncreatableStyleSheetShowsWriteCssMessage) {
    fs::create_directory("html/main.css");
    const StoreResult r = store_settings(read_choices(globals().printer));
    // The settings file is written before the sheet, and a failure of the sheet does not undo it.
    EXPECT_TRUE(r.settings_written);
    EXPECT_FALSE(r.css_written);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, kCssFailed);
    EXPECT_EQ(read("FONT/PRINTER.CFG"), crlf_lines(default_settings()));
}

TEST_F(SettingStoreTest, FullDiskKeepsBothOldFilesAndShowsBothMessages) {
    // Differs from the defaults in memory, so a file that was rewritten cannot pass for one that
    // was kept.
    const std::string old_cfg = "A,10,N\r\n0\r\n1\r\nB,11,N\r\n2\r\n3\r\nC,12,N\r\n4\r\n";
    std::ofstream("FONT/PRINTER.CFG", std::ios::binary) << old_cfg;
    std::ofstream("html/main.css", std::ios::binary) << "old";
    SettingChoices c = read_choices(globals().printer);
    c.text_colour = 255;
    StoreResult r;
    {
        // The block ends the life of this object before the files are checked, and r is declared
        // outside so that it outlives the block.
        DiskFullAfter full(16);
        r = store_settings(c);
    }
    expect_both_failed_and_kept(r, old_cfg);
    EXPECT_EQ(globals().printer[4], "255");  // the change holds in memory
    // Counts the entries of both folders together: one settings file and one sheet make 2, and a
    // leftover temporary file would raise the count.
    int files = 0;
    for (const char* folder : {"FONT", "html"})
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 2);  // nothing half-written left beside them
}

TEST(NotesEdit, BreaksBecomeOneKindInTheBoxAndAreKeptInOrder) {
    const std::string notes = "a\r---------------------------\rb\r\nc\nd";
    EXPECT_EQ(notes_for_edit(notes), "a\n---------------------------\nb\nc\nd");
    // CR LF counts as one break, so the five break characters give four entries, in the order of
    // the text.
    EXPECT_EQ(notes_breaks(notes), (std::vector<std::string_view>{"\r", "\r", "\r\n", "\n"}));
    EXPECT_TRUE(notes_breaks("").empty());
    EXPECT_EQ(kNotesTitle, utf8_to_cp1256("يادداشت"));
}

TEST_F(SettingStoreTest, ReadOnlyFilesAreKeptAndShowBothMessages) {
    const std::string old_cfg = "A,10,N\r\n0\r\n1\r\nB,11,N\r\n2\r\n3\r\nC,12,N\r\n4\r\n";
    std::ofstream("FONT/PRINTER.CFG", std::ios::binary) << old_cfg;
    std::ofstream("html/main.css", std::ios::binary) << "old";
    const auto r_r_r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions("FONT/PRINTER.CFG", r_r_r);
    fs::permissions("html/main.css", r_r_r);
    StoreResult r;
    {
        // Permission bits do not hold back root, so the store step has to run as another user for
        // the read-only files to matter.
        kcore::test::OrdinaryUser user({dir_, dir_ / "FONT", dir_ / "html"});
        // GTEST_SKIP returns from the test body, so nothing below runs when the user cannot be
        // changed.
        if (!user.ok()) GTEST_SKIP() << "cannot run as an ordinary user (seteuid to nobody failed)";
        r = store_settings(read_choices(globals().printer));
    }
    expect_both_failed_and_kept(r, old_cfg);
    // The rights must be unchanged too, since a file replaced by a new one could have the same
    // content but other permissions.
    EXPECT_EQ(fs::status("html/main.css").permissions(), r_r_r);
}
