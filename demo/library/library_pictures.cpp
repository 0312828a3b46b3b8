// The library screen's pictures: one background per book (image/m01.jpg ...
// m18.jpg) and the search page's (image/back_search.jpg), with the buttons
// drawn where the screen lays its tool labels; the labels' hover pictures;
// the four node pictures of the trees.
#include <QPainter>
#include <QPainterPath>
#include <string>

#include "draw.h"
#include "fulltext/search_page.h"
#include "medium.h"
#include "screens/library_layout.h"

namespace {

namespace L = kreader::library_layout;

// The area is a reference to the layout's own rectangle, not a copy: face_of() recognises a tool
// by that address. With a copied QRect no comparison would match and all buttons would get the
// default brown.
struct Tool {
    const QRect& area;
    const char* caption;
    const char* hover;  // hover picture file in image/, or nullptr
};

// The hover names are used letter for letter and do not always suit the tool: mini.png belongs to
// Exit, retern.png to minimize, and p_normal..png has two dots. A tool with nullptr is drawn on
// the screens but gets no hover file.
const Tool kTools[] = {
    {L::menu1, "فهرست", nullptr},
    {L::MENU3, "جستجو", nullptr},
    {L::save, "انتقال", "note--goto.png"},
    {L::notepad, "یادداشت", "note--note.png"},
    {L::Printer, "چاپ", "note--print.png"},
    {L::minimize, "_", "retern.png"},
    {L::Exit, "×", "mini.png"},
    {L::ZoomOut, "+", "p_zoomout.png"},
    {L::MaxPage, "⛶", "p_zoom.png"},
    {L::ZoomNormal, "۱۰۰", "p_normal..png"},
    {L::Zoomin, "−", "p_zoomin.png"},
    {L::StartSeach, "جستجو", "search.png"},
};

QColor face_of(const Tool& t) {
    if (&t.area == &L::Exit) return QColor(160, 40, 40);
    if (&t.area == &L::menu1 || &t.area == &L::MENU3) return QColor(40, 110, 90);
    return QColor(150, 92, 40);
}

// Draws both the button on the full screen and its hover picture, so the two match in size and
// caption. The origin is subtracted from the area: (0, 0) leaves it in place on a screen, while
// the area's own top left moves it to the corner of a picture of just its size.
void draw_tool(QImage& img, const Tool& t, const QPoint& origin, bool hovered) {
    QColor face = face_of(t);
    if (hovered) face = face.lighter(145);
    demo::button(img, t.area.translated(-origin), t.caption, face, hovered ? QColor(255, 250, 210) : Qt::white);
}

void panel(QImage& img, const QRect& r, QColor fill) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(170), 2));
    p.setBrush(fill);
    // Reaches four pixels beyond r on each side, so a rim stays visible around a control that
    // covers r.
    p.drawRoundedRect(QRectF(r).adjusted(-4, -4, 4, 4), 8, 8);
}

QImage screen_picture(QColor top, QColor bottom, const char* title, const char* subtitle) {
    QImage img = demo::canvas(L::width, L::height, top);
    demo::backdrop(img, top, bottom);
    panel(img, L::WebBrowser, QColor(235, 235, 228));
    panel(img, L::WebIcon, bottom.lighter(130));
    panel(img, L::Pageframe1, bottom.lighter(150));
    // Title and subtitle share one layout box: this one is moved up and shortened at the bottom,
    // the next starts 26 pixels lower and is 40 wider on each side.
    demo::text(img, L::Title.adjusted(0, -6, 0, -14), title, 24, QColor(250, 226, 150), Qt::AlignCenter, true);
    demo::text(img, L::Title.adjusted(-40, 26, 40, 10), subtitle, 14, QColor(220, 230, 240));
    // Drawn last, so that no panel covers a button.
    for (const Tool& t : kTools) draw_tool(img, t, QPoint(0, 0), false);
    return img;
}

// Indexed with the book number less one; it needs an entry for each pass of the loop in
// library_pictures.
const char* const kOrdinal[18] = {"یکم", "دوم", "سوم", "چهارم", "پنجم", "ششم", "هفتم", "هشتم", "نهم",
                                  "دهم", "یازدهم", "دوازدهم", "سیزدهم", "چهاردهم", "پانزدهم", "شانزدهم",
                                  "هفدهم", "هجدهم"};

// The node pictures: an open book, a question mark (the selected book), a
// pen and a pencil (the selected entry).
QImage node_picture(const char* key) {
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // As a std::string the key is compared by its text, not by its address.
    const std::string k = key;
    if (k == "openbook") {
        p.setPen(QPen(QColor(90, 50, 20), 1.2));
        p.setBrush(QColor(250, 240, 210));
        QPainterPath left, right;
        // The right page mirrors the left about x = 10: 7 becomes 13, 3 becomes 17 and 1 becomes
        // 19. A change to one side needs its counterpart on the other.
        left.moveTo(10, 5);
        left.cubicTo(7, 3, 3, 3, 1, 4);
        left.lineTo(1, 16);
        left.cubicTo(3, 15, 7, 15, 10, 17);
        left.closeSubpath();
        right.moveTo(10, 5);
        right.cubicTo(13, 3, 17, 3, 19, 4);
        right.lineTo(19, 16);
        right.cubicTo(17, 15, 13, 15, 10, 17);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        p.setPen(QPen(QColor(150, 120, 90), 0.8));
        for (int y = 7; y <= 13; y += 3) {
            p.drawLine(3, y, 8, y + 1);
            p.drawLine(12, y + 1, 17, y);
        }
    } else if (k == "question") {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawEllipse(QRectF(1, 1, 18, 18));
        QFont f(demo::persian_family());
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 0, 18, 19), Qt::AlignCenter, QStringLiteral("?"));
    } else {
        // Any key but the two above ends up here, and all except "pencil" give the pen.
        const bool pencil = k == "pencil";
        // With the origin at the centre, the shape is laid out along the x axis from -9 to 9 and
        // then turned 45 degrees anticlockwise, so the tip at (9, 0) points to the upper right,
        // near (16, 4).
        p.translate(10, 10);
        p.rotate(-45);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(pencil ? QColor(240, 190, 40) : QColor(40, 70, 160));
        p.drawRect(QRectF(-7, -2.5, 11, 5));
        QPolygonF tip;
        tip << QPointF(4, -2.5) << QPointF(9, 0) << QPointF(4, 2.5);
        p.setBrush(pencil ? QColor(235, 200, 160) : QColor(200, 200, 210));
        p.drawPolygon(tip);
        p.setBrush(pencil ? QColor(230, 120, 140) : QColor(20, 30, 80));
        p.drawRect(QRectF(-9, -2.5, 2, 5));
    }
    return img;
}

}  // namespace

DEMO_ASSET(library_pictures) {
    for (int n = 1; n <= 18; ++n) {
        // Steps of 20 degrees give each of the 18 books its own hue: book 1 has 20, book 17 has
        // 340 and book 18 wraps round to 0.
        const QColor top = QColor::fromHsv((n * 20) % 360, 120, 120), bottom = top.darker(220);
        const std::string subtitle = std::string("کتاب ") + kOrdinal[n - 1];
        char name[32];
        std::snprintf(name, sizeof name, "CAB/image/m%02d.jpg", n);
        m.write(name, demo::jpeg(screen_picture(top, bottom, "کتابخانه", subtitle.c_str()), 88));
    }
    QImage search = screen_picture(QColor(60, 60, 90), QColor(20, 20, 40), "کتابخانه", "جستجو در متن کتاب‌ها");
    demo::draw_search_page_captions(search);
    m.write("CAB/image/back_search.jpg", demo::jpeg(search, 88));
    // Hover pictures: the button lit, at the label's own size.
    for (const Tool& t : kTools) {
        if (!t.hover) continue;
        QImage img = demo::canvas(t.area.width(), t.area.height(), QColor(0, 0, 0));
        // The format with alpha and the transparent fill replace the black canvas, so whatever the
        // button leaves uncovered, such as its corners, stays see-through in the PNG.
        img = img.convertToFormat(QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        draw_tool(img, t, t.area.topLeft(), true);
        m.write(std::string("CAB/image/") + t.hover, demo::png(img));
    }
    // Each key selects the drawing and also names the file.
    for (const char* key : {"openbook", "question", "pen", "pencil"})
        m.write(std::string("CAB/image/") + key + ".png", demo::png(node_picture(key)));
}
