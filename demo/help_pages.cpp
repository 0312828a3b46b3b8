// The help viewer's picture and its hover pictures, and the help and about
// pages of folder help (windows-1256, right to left).
#include <QPainter>
#include <string>

#include "draw.h"
#include "medium.h"

namespace {

// Where help_main lays its hot areas and its page (reader/screens/help_main.cpp).
// Exit and minimise share their hover pictures with the library screen's
// tools (drawn by the library pictures), so they have the same size and faces.
const QRect kExit(20, 16, 48, 44), kMinimize(78, 16, 48, 44), kPage(20, 70, 760, 510);

// Assembles the page as UTF-8 text although its meta tag already declares windows-1256, so the
// result has to be written through write_utf8_as_cp1256; written as it is, its Persian bytes would
// not match the declared charset. Title and body go in unescaped: the body is meant to hold
// markup, but a & or < in the title would be read as markup too.
std::string page(const char* title, const char* body) {
    std::string s =
        "<html dir=\"rtl\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">\r\n"
        "<title>";
    s += title;
    s += "</title>\r\n<style>body{font-family:Tahoma,'Noto Naskh Arabic',sans-serif;font-size:15px;"
         "background:#FBF6EA;color:#222;margin:18px 26px;line-height:1.9}"
         "h1{font-size:22px;color:#7A4A1E;border-bottom:2px solid #D9C7A3;padding-bottom:6px}"
         "a{color:#1F5F8B}</style></head>\r\n<body>\r\n<h1>";
    s += title;
    s += "</h1>\r\n";
    s += body;
    // The link is relative, so it works only while the pages lie in one folder with index.htm.
    // That page gets the link as well, pointing to itself.
    s += "\r\n<p><a href=\"index.htm\">فهرست راهنما</a></p>\r\n</body></html>\r\n";
    return s;
}

}  // namespace

DEMO_ASSET(help_viewer_pictures) {
    QImage back = demo::canvas(800, 600, QColor(0, 64, 128));
    demo::backdrop(back, QColor(40, 86, 130), QColor(12, 40, 76));
    // The box ends at x = 300 + 480 = 780, where kPage ends too (20 + 760), so the right-aligned
    // title stands flush with the page's right edge.
    demo::text(back, QRect(300, 12, 480, 48), "راهنمای برنامه", 28, QColor(250, 226, 150), Qt::AlignRight | Qt::AlignVCenter,
               true);
    demo::button(back, kExit, "×", QColor(160, 40, 40));
    demo::button(back, kMinimize, "_", QColor(150, 92, 40));
    {
        // The frame is a filled 768x518 block drawn at (16, 66), reaching four pixels beyond kPage
        // on each side; that rim is the border left around the page. The braces end the painter
        // before the picture is encoded.
        QImage frame = demo::canvas(kPage.width() + 8, kPage.height() + 8, QColor(217, 199, 163));
        QPainter p(&back);
        p.drawImage(kPage.topLeft() - QPoint(4, 4), frame);
    }
    m.write("CAB/image/back_help2.jpg", demo::jpeg(back));
}

// main_menu_test.cpp takes a '?' in these files as the sign of a character lost in the conversion,
// so the pages must hold no ASCII question mark, in text or in links.
DEMO_ASSET(help_pages) {
    // The link targets here must match the file names written below.
    m.write_utf8_as_cp1256(
        "CAB/help/index.htm",
        page("راهنمای برنامه",
             "<p>به کستورین، کتابخانه فارسی، خوش آمدید. در صفحه اصلی بر روی نام هر کتاب کلیک کنید تا فهرست "
             "مطالب آن باز شود. از فهرست سمت راست، فصل یا صفحه دلخواه را برگزینید تا متن آن نمایش داده شود.</p>\r\n"
             "<ul><li><a href=\"help1.htm\">اگر برنامه پیغام خطا داد</a></li>\r\n"
             "<li><a href=\"aboutSoftware.htm\">درباره نرم‌افزار</a></li>\r\n"
             "<li><a href=\"publisher.htm\">درباره ناشر</a></li></ul>\r\n"
             "<p>کلید Esc این پنجره را می‌بندد.</p>"));
    m.write_utf8_as_cp1256(
        "CAB/help/aboutSoftware.htm",
        page("درباره نرم‌افزار",
             "<p>کستورین نرم‌افزاری است برای خواندن و جستجوی کتاب‌های فارسی. هر کتاب با فهرست درختی فصل‌ها و "
             "صفحه‌هایش نمایش داده می‌شود و می‌توان در عنوان‌ها و متن صفحه‌ها جستجو کرد، متن را بزرگ‌تر دید، "
             "چاپ کرد و بخش‌هایی از آن را در یادداشت‌ها گرد آورد.</p>\r\n"
             "<p>قلم‌ها و رنگ‌های فهرست، متن و پانوشت را از صفحه تنظیمات می‌توان تغییر داد.</p>"));
    m.write_utf8_as_cp1256(
        "CAB/help/publisher.htm",
        page("درباره ناشر",
             "<p>این مجموعه را انتشارات مرواتن برای دوستداران ادب فارسی فراهم آورده است. متن کتاب‌ها از "
             "نسخه‌های معتبر برگرفته و با دقت بازخوانی شده است.</p>\r\n"
             "<p>برای پیشنهادها و گزارش اشکال‌ها با ما در تماس باشید.</p>"));
    m.write_utf8_as_cp1256(
        "CAB/help/help1.htm",
        page("اگر برنامه پیغام خطا داد",
             "<p>برنامه هر خطا را در پرونده‌ای به نام ERROR.MSG در پوشه FONT پوشه نصب ثبت می‌کند. اگر پیغامی "
             "درباره زبان سیستم دیدید، در تنظیمات منطقه‌ای ویندوز زبان برنامه‌های غیر یونیکد را فارسی قرار "
             "دهید و رایانه را دوباره راه‌اندازی کنید.</p>\r\n"
             "<p>اگر مشکل برطرف نشد، محتوای پرونده ERROR.MSG را برای پشتیبانی بفرستید.</p>"));
}
