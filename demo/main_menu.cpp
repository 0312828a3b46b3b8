// The main menu and the start-up files of the install folder: main.swf (a
// drawn menu with the 18 books' buttons and the bottom bar), back.jpg, main.ico,
// title.txt, the sounds, timer.txt and the splash picture.
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "books/bookfile.h"
#include "core/cp1256.h"
#include "draw.h"
#include "medium.h"
#include "menu_layout.h"
#include "swf.h"
#include "table/content_table.h"
#include "wav.h"

namespace {

// The movie's texts are spelt as the table stores its texts (stored_text),
// so that a book's button reads exactly like its entry in the library.
std::string stored_spelling(std::string_view utf8) { return kcore::cp1256_to_utf8(demo::stored_text(utf8)); }

void draw_text(QImage& img, const QRect& box, const char* utf8, int pixel_size, QColor color,
               Qt::Alignment align = Qt::AlignCenter, bool bold = false) {
    demo::text(img, box, stored_spelling(utf8).c_str(), pixel_size, color, align, bold);
}

QImage menu_picture() {
    QImage img = demo::canvas(1024, 768, QColor(0, 64, 128));
    demo::backdrop(img, QColor(18, 60, 104), QColor(6, 28, 56));
    draw_text(img, QRect(0, 24, 1024, 70), "کستورین: کتابخانه فارسی", 46, QColor(250, 226, 150),
              Qt::AlignCenter, true);
    draw_text(img, QRect(0, 92, 1024, 36), "کتابی را برای خواندن برگزینید", 22, QColor(210, 225, 240));
    for (const auto& b : demo::menu_buttons()) {
        const bool book = b.argument.rfind("menu", 0) == 0 && b.argument != "menu19" && b.argument != "menu20";
        QColor face = book ? QColor(150, 92, 40) : QColor(40, 110, 90);
        if (b.argument == "exit") face = QColor(160, 40, 40);
        demo::button(img, QRect(b.x, b.y, b.w, b.h), b.caption.c_str(), face);
    }
    return img;
}

}  // namespace

// A publisher's menu names its books: each book button carries its book's
// title (the book file's first line), spelt as the table stores it.
std::vector<demo::MenuButton> demo::menu_buttons() {
    std::vector<MenuButton> v;
    const auto files = book_files();
    for (int n = 1; n <= 18; ++n) v.push_back(book_button(n, stored_spelling(read_book(files[n - 1]).title)));
    for (auto& b : bar_buttons()) {
        b.caption = stored_spelling(b.caption);
        v.push_back(std::move(b));
    }
    return v;
}

DEMO_ASSET(main_menu) {
    demo::swf::Movie movie;
    movie.background_jpeg = demo::jpeg(menu_picture(), 90);
    for (const auto& b : demo::menu_buttons()) {
        demo::swf::Button sb;
        sb.x = b.x;
        sb.y = b.y;
        sb.width = b.w;
        sb.height = b.h;
        sb.argument = b.argument;
        movie.buttons.push_back(sb);
    }
    m.write("CAB/main.swf", demo::swf::write(movie));
}

DEMO_ASSET(main_window_files) {
    // back.jpg: the main window's own background, seen around the forms.
    QImage back = demo::canvas(1024, 768, QColor(0, 64, 128));
    demo::backdrop(back, QColor(0, 64, 128), QColor(0, 32, 72));
    m.write("CAB/back.jpg", demo::jpeg(back));

    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(150, 92, 40));
        p.setPen(QPen(QColor(80, 40, 10), 2));
        p.drawRoundedRect(QRectF(4, 3, 24, 26), 3, 3);
        p.setPen(QPen(QColor(250, 226, 150), 2));
        p.drawLine(16, 6, 16, 26);
    }
    m.write("CAB/main.ico", demo::ico(icon));

    // The caption between blanks: the reader trims them.
    m.write_utf8_as_cp1256("CAB/title.txt", "  کستورین - کتابخانه فارسی  ");
}

DEMO_ASSET(sounds) {
    m.write("CAB/click.wav", demo::wav_tone({{1200, 0.0, 0.05}}, 0.06));
    m.write("CAB/main.wav", demo::wav_tone({{392, 0.0, 0.6}, {494, 0.3, 0.9}, {587, 0.6, 1.6}}, 1.8));
    m.write("CAB/timer.txt", "2500");
}

DEMO_ASSET(splash_picture) {
    // Drawn on the colour key (magenta, nowhere else in the picture): the
    // reader keys it out, so only the rounded card shows over the desktop.
    const QRgb key = qRgb(255, 0, 255);
    QImage img = demo::canvas(520, 320, QColor(key));
    {
        QPainter p(&img);
        QPainterPath card;
        card.addRoundedRect(QRectF(10, 10, 500, 300), 40, 40);
        p.fillPath(card, QColor(18, 60, 104));  // no anti-aliasing: no pixel mixes with the key
        p.setPen(QPen(QColor(250, 226, 150), 6));
        p.drawPath(card);
    }
    // Text drawn on its own canvas (anti-aliased against the card colour only).
    QImage inner = demo::canvas(440, 220, QColor(18, 60, 104));
    demo::text(inner, QRect(0, 10, 440, 90), "کستورین", 64, QColor(250, 226, 150), Qt::AlignCenter, true);
    demo::text(inner, QRect(0, 110, 440, 50), "کتابخانهٔ فارسی", 30, QColor(230, 236, 245));
    demo::text(inner, QRect(0, 170, 440, 40), "در حال آماده‌سازی...", 20, QColor(190, 205, 225));
    {
        QPainter p(&img);
        p.drawImage(40, 50, inner);
    }
    m.write("CAB/splash.gif", demo::gif(img, key, true));
}
