/*
 * Compares the pages' bytes with written-out texts, then checks on a real folder that links follow
 * the spelling found on disk. The second half is left out on Windows: it needs a file system that
 * tells letter cases apart and holds names in UTF-8. Its fixture makes a temporary folder the
 * current one, and `make` fills it for each case. The last test ties the page's link to the file
 * that write_css produces.
 */
#include "core/pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/cp1256.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/test_support.h"

using namespace kcore;
namespace fs = std::filesystem;

TEST(PageHeader, ByteForByte) {
    const std::string want =
        "<html dir=rtl>\r<head>\r    <meta http-equiv=Content-Type content=\"text/html; charset=windows-1256\">\r"
        "  <LINK REL=\"StyleSheet\" HREF=\"C:\\Kestorin" + paths::native("\\html\\main.css") +
        "\" type=\"text/css\">  \r</head>\r"
        "<body onContextMenu=\"return false\" id=\"maintext\" >";
    EXPECT_EQ(page_header("C:\\Kestorin"), want);
    EXPECT_EQ(initial_page("C:\\Kestorin"), want + "\r</body></html>");
    // The header's pieces are parted by CR alone, so an LF anywhere in it is an error.
    EXPECT_EQ(page_header("x").find('\n'), std::string::npos);
}

TEST(PageText, LineBreaksAndBlanks) {
    struct Case { const char* memo; const char* text; } cases[] = {
        {"one\r\ntwo", "one\r<BR>\ntwo"},
        {"  lead and trail  ", "lead and trail"},
        {"ends with break\r\n", "ends with break\r<BR>\n"},
        {"\r\n  x  ", "\r<BR>\n  x"},
        {"\tx\t", "\tx\t"},
        {"", ""},
    };
    // Only blanks are stripped, and only at the very ends: in "\r\n  x  " the break comes first
    // and protects the two blanks before the x, and tabs stay.
    for (const auto& c : cases) EXPECT_EQ(page_text(c.memo), c.text) << c.memo;
}

TEST(PageFragment, Pieces) {
    const char* w = "C:\\K";
    const std::string title = "<font color=Green><B><center>Name</center></b></font>";
    const std::string text = "<BR><p align=justify>a\r<BR>\nb</p>";
    const std::string foot = "<BR> <hr> <h6>note</h6>";
    // The folder is the caller's; the rest of the path takes the native separator.
    const std::string pic = "<BR><center> <img src=\"C:\\K" + paths::native("\\image_user\\") + "p.jpg\"> </center>";
    struct Case { const char* subdsc; const char* attach; std::string want; } cases[] = {
        {"", "", title + text},
        {" \t\r\n", "   ", title + text},
        {"  note ", "", title + text + foot},
        {"", " p.jpg ", title + text + pic},
        {"note", "p.jpg", title + text + foot + pic},
    };
    // Name and text carry blanks at both ends in each case, so the trimming is tested along with
    // the pieces. A footnote of blanks, tab, CR and LF must leave no trace, not even its rule.
    for (const auto& c : cases)
        EXPECT_EQ(page_fragment({"  Name   ", "  a\r\nb ", c.subdsc, c.attach}, w), c.want)
            << c.subdsc << "|" << c.attach;
}

TEST(BookPicture, TwoDigits) {
    EXPECT_EQ(book_picture(5), "image\\m05.jpg");
    EXPECT_EQ(book_picture(18), "image\\m18.jpg");
    // A number of three digits keeps the last two, so book 123 shares its picture with book 23.
    EXPECT_EQ(book_picture(123), "image\\m23.jpg");
}

#ifndef _WIN32
namespace {

// A working folder of its own under the temporary folder, made current.
class PageLinksTest : public ::testing::Test {
protected:
    // The old folder is noted before the change so that TearDown can return to it. The process id
    // keeps test runs at the same time apart, and remove_all clears what an earlier run with the
    // same id left. workdir_ is taken last, because it comes from the folder that is current by
    // then.
    void SetUp() override {
        old_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("kpages-links-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::current_path(root_);
        workdir_ = utf8_to_cp1256(paths::working_folder());
    }
    void TearDown() override {
        // Steps out first, so that the folder being removed is not the current one.
        fs::current_path(old_);
        fs::remove_all(root_);
    }
    // Makes "folder/" or "folder/file" (UTF-8 names) below the root.
    void make(const std::string& rel) {
        // A trailing slash marks a folder; `rel` must not be empty, as back() needs a character.
        if (rel.back() == '/') {
            fs::create_directories(root_ / rel);
            return;
        }
        // An ofstream creates no folders, so the parents must exist before the file is opened.
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << "x";
    }
    fs::path old_, root_;
    std::string workdir_;
};

}  // namespace

// The style sheet and the attached picture are linked as the medium spells
// them, whatever the letter case the reader asks for; as given where nothing
// is there yet.
TEST_F(PageLinksTest, LinksFollowTheSpellingOnDisk) {
    // `sheet` chooses between the style sheet and the picture, and `want` is what follows the
    // working folder. Each part of the path is matched by itself: with only "HTML/" there, the
    // folder takes the disk's spelling and main.css stays as asked. In the Persian case the disk
    // has the name in UTF-8, while link and ATTACH have it in windows-1256.
    struct Case { std::vector<std::string> made; bool sheet; std::string attach, want; } cases[] = {
        {{"HTML/"}, true, "", "/HTML/main.css"},                 // the folder; the sheet is still to be written
        {{"Html/MAIN.CSS"}, true, "", "/Html/MAIN.CSS"},
        {{}, true, "", "/html/main.css"},                          // nothing there
        {{"html/main.css"}, true, "", "/html/main.css"},
        {{"image_user/B03P01.JPG"}, false, " b03p01.jpg ", "/image_user/B03P01.JPG"},
        {{"IMAGE_USER/b03p01.jpg"}, false, "b03p01.jpg", "/IMAGE_USER/b03p01.jpg"},
        {{"image_user/"}, false, "gone.jpg", "/image_user/gone.jpg"},
        {{"image_user/\xD8\xB9\xDA\xA9\xD8\xB3.JPG"}, false, "\xDA\x98\xD3.jpg",  // a Persian name (عکس)
         "/image_user/\xDA\x98\xD3.JPG"},
    };
    for (const auto& c : cases) {
        // Starts each case with an empty folder; otherwise "HTML" from one case could still be
        // found by the next.
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const auto& m : c.made) make(m);
        const std::string got = c.sheet ? style_sheet_path(workdir_) : attached_picture(workdir_, c.attach);
        EXPECT_EQ(got, workdir_ + c.want) << c.want;
        // The link must also reach the finished page unchanged, as header or as picture.
        if (c.sheet) {
            EXPECT_NE(page_header(workdir_).find("HREF=\"" + got + "\""), std::string::npos) << c.want;
        } else {
            EXPECT_NE(page_fragment({"n", "t", "", c.attach}, workdir_).find("<img src=\"" + got + "\">"),
                      std::string::npos)
                << c.want;
        }
    }
}

// The page links the very file the settings write.
TEST_F(PageLinksTest, HeaderLinksTheSheetTheSettingsWrite) {
    make("HTML/");
    // The expected sheet is worked out from these same settings, so they are set before the file
    // is written.
    globals().printer = default_settings();
    ASSERT_TRUE(write_css());
    const std::string link = style_sheet_path(workdir_);
    EXPECT_EQ(link, workdir_ + "/HTML/main.css");
    // The link is windows-1256 and has to become UTF-8 again before it can open the file.
    EXPECT_EQ(test::read(cp1256_to_utf8(link)), css_text(globals().printer));
}
#endif
