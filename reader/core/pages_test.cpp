#include "core/pages.h"

#include <gtest/gtest.h>

#include "core/paths.h"

using namespace kcore;

TEST(PageHeader, ByteForByte) {
    const std::string want =
        "<html dir=rtl>\r<head>\r    <meta http-equiv=Content-Type content=\"text/html; charset=windows-1256\">\r"
        "  <LINK REL=\"StyleSheet\" HREF=\"C:\\Kestorin" + paths::native("\\html\\main.css") +
        "\" type=\"text/css\">  \r</head>\r"
        "<body onContextMenu=\"return false\" id=\"maintext\" >";
    EXPECT_EQ(page_header("C:\\Kestorin"), want);
    EXPECT_EQ(initial_page("C:\\Kestorin"), want + "\r</body></html>");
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
    for (const auto& c : cases)
        EXPECT_EQ(page_fragment({"  Name   ", "  a\r\nb ", c.subdsc, c.attach}, w), c.want)
            << c.subdsc << "|" << c.attach;
}

TEST(BookPicture, TwoDigits) {
    EXPECT_EQ(book_picture(5), "image\\m05.jpg");
    EXPECT_EQ(book_picture(18), "image\\m18.jpg");
    EXPECT_EQ(book_picture(123), "image\\m23.jpg");
}
