// The settings screen's pictures: image/back_setting.jpg with the buttons
// drawn where the screen lays its hot areas, and the hover pictures of ok,
// exit and the five pickers, each the lit button at the area's own size.
#include <QPainter>
#include <string>

#include "draw.h"
#include "medium.h"
#include "screens/setting_layout.h"

namespace {

namespace L = kreader::setting_layout;

struct Button {
    const QRect& area;
    const char* caption;
    const char* hover;  // file in image/
    QColor face;
};

const QColor kFont(52, 96, 150), kColour(150, 84, 40), kOk(40, 120, 80), kExit(160, 40, 40);

const Button kButtons[] = {
    {L::ok, "تأیید", "setting_ok.jpg", kOk},
    {L::exit, "انصراف", "setting_cancel.jpg", kExit},
    {L::textfont, "قلم متن", "setting-font-size.jpg", kFont},
    {L::textcolor, "رنگ متن", "setting-font-color.jpg", kColour},
    {L::pavarcolor, "رنگ پاورقی", "setting--feuilletonfont-color.jpg", kColour},
    {L::pavarfont, "قلم پاورقی", "setting--feuilletonfont-size.jpg", kFont},
    {L::treeviewfont, "قلم فهرست‌ها", "setting-list-size.jpg", kFont},
};

void draw_button(QImage& img, const Button& b, const QPoint& origin, bool lit) {
    const QRect box = b.area.translated(-origin);
    const QColor face = lit ? b.face.lighter(150) : b.face;
    demo::button(img, box, "", face);
    demo::text(img, box, b.caption, 17, lit ? QColor(255, 250, 210) : Qt::white, Qt::AlignCenter, true);
}

void panel(QImage& img, const QRect& r, QColor fill) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(160), 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(r).adjusted(-2, -2, 2, 2), 6, 6);
}

}  // namespace

DEMO_ASSET(setting_pictures) {
    QImage back = demo::canvas(L::width, L::height, QColor(30, 60, 100));
    demo::backdrop(back, QColor(44, 84, 128), QColor(14, 36, 70));
    demo::text(back, L::Title, "تنظیم قلم‌ها و رنگ‌ها", 26, QColor(250, 226, 150), Qt::AlignCenter, true);
    // The previews stand on the backgrounds they preview: the lists' and the page's.
    panel(back, L::font1, QColor(200, 201, 203));
    panel(back, L::font2, QColor(231, 232, 234));
    panel(back, L::font3, QColor(231, 232, 234));
    for (const Button& b : kButtons) draw_button(back, b, QPoint(0, 0), false);
    demo::text(back, QRect(20, 312, 560, 30), "برای دیدن هر قلم یا رنگ، دکمه آن را بزنید", 14,
               QColor(220, 230, 240));
    m.write("CAB/image/back_setting.jpg", demo::jpeg(back));

    for (const Button& b : kButtons) {
        QImage img = demo::canvas(b.area.width(), b.area.height(), QColor(30, 60, 100));
        // The corners outside the rounded face take the backdrop's tone at that height.
        QPainter(&img).drawImage(QPoint(0, 0), back.copy(b.area));
        draw_button(img, b, b.area.topLeft(), true);
        m.write(std::string("CAB/image/") + b.hover, demo::jpeg(img, 92));
    }
}
