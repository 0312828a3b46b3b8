// The notes print dialog's pictures: image/back_printer.jpg, which draws every
// text of the dialog and the faces of its three buttons at the places the
// dialog lays its controls, and the buttons' hover pictures print_pre.jpg,
// print_ok.jpg and print_cancel.jpg.
#include <QPainter>
#include <string>

#include "draw.h"
#include "medium.h"
#include "screens/frmprint_layout.h"

namespace {

namespace L = kreader::frmprint_layout;

const QColor kInk(30, 30, 60);
const QColor kFace(40, 90, 150);

// A caption to the right of a control (right to left), flush against it.
void caption(QImage& img, const QRect& control, const char* utf8) {
    demo::text(img, QRect(control.right() + 6, control.y() - 2, L::width - control.right() - 18, control.height() + 4),
               utf8, 14, kInk, Qt::AlignLeft | Qt::AlignVCenter, true);
}

// A caption beside an option or check box, to its left, flush against it.
void beside(QImage& img, const QRect& box, int width, const char* utf8) {
    demo::text(img, QRect(box.x() - width - 6, box.y() - 3, width, box.height() + 6), utf8, 13, kInk,
               Qt::AlignRight | Qt::AlignVCenter, false);
}

struct Button {
    const QRect& area;
    const char* caption;
    const char* hover;
};

const Button kButtons[] = {
    {L::priview2, "پیش نمایش", "print_pre.jpg"},
    {L::printer, "چاپ", "print_ok.jpg"},
    {L::exit, "انصراف", "print_cancel.jpg"},
};

}  // namespace

DEMO_ASSET(print_pictures) {
    QImage back = demo::canvas(L::width, L::height, QColor(226, 222, 210));
    demo::backdrop(back, QColor(236, 232, 220), QColor(206, 200, 186));
    {
        QPainter p(&back);
        p.setPen(QPen(QColor(90, 80, 60), 2));
        p.drawRect(QRect(1, 1, L::width - 2, L::height - 2));
        p.fillRect(QRect(2, 2, L::width - 4, 36), QColor(40, 70, 120));
        p.setPen(QPen(QColor(150, 140, 120), 1));
        p.drawLine(16, 103, L::width - 16, 103);
        p.drawLine(16, 200, L::width - 16, 200);
        p.drawLine(16, 288, L::width - 16, 288);
    }
    demo::text(back, QRect(10, 2, L::width - 20, 36), "چاپگر", 19, Qt::white, Qt::AlignCenter, true);
    caption(back, L::Mycombo1, "چاپگر:");
    caption(back, L::Mylabel3, "درگاه:");
    demo::text(back, QRect(L::orient1.right() + 6, L::orient1.y() - 3, 108, 24), "جهت:", 14, kInk,
               Qt::AlignLeft | Qt::AlignVCenter, true);
    beside(back, L::orient1, 70, "عمودی");
    beside(back, L::orient2, 60, "افقی");
    caption(back, L::MYCOMBO2, "کاغذ:");
    caption(back, L::Mycombo3, "منبع کاغذ:");
    demo::text(back, QRect(L::range1.right() + 6, L::range1.y() - 3, 108, 24), "صفحات:", 14, kInk,
               Qt::AlignLeft | Qt::AlignVCenter, true);
    beside(back, L::range1, 120, "همه صفحات");
    beside(back, L::range2, 40, "از");
    demo::text(back, QRect(L::Mytext2.right() + 2, L::Mytext1.y(), L::Mytext1.x() - L::Mytext2.right() - 4,
                           L::Mytext1.height()),
               "تا", 13, kInk, Qt::AlignCenter, false);
    beside(back, L::Check1, 260, "پیش نمایش با پنجره گزارش");
    for (const Button& b : kButtons) demo::button(back, b.area, b.caption, kFace);
    m.write("CAB/image/back_printer.jpg", demo::jpeg(back));

    for (const Button& b : kButtons) {
        QImage img(b.area.size(), QImage::Format_RGB32);
        img.fill(QColor(226, 222, 210));
        demo::button(img, QRect(QPoint(0, 0), b.area.size()), b.caption, kFace.lighter(150), QColor(255, 250, 200));
        m.write(std::string("CAB/image/") + b.hover, demo::jpeg(img));
    }
}
