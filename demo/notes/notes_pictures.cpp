// The notes screen's pictures: image/back_notpad.jpg with its buttons drawn
// where the screen lays its click areas, the hover pictures of print, clear,
// save and open, and the print sound printer.wav. Exit and minimise use the
// library screen's image/mini.png and image/retern.png.
#include <QPainter>
#include <string>

#include "draw.h"
#include "medium.h"
#include "screens/notepad_layout.h"
#include "wav.h"

namespace {

namespace L = kreader::notepad_layout;

struct Button {
    const QRect& area;
    const char* caption;
    const char* hover;  // file in image/, or nullptr
    QColor face;
};

const QColor kTool(150, 92, 40);

const Button kButtons[] = {
    {L::printer, "چاپ", "notepage--print.png", kTool},
    {L::clear, "پاک کردن", "notepage--delete.png", kTool},
    {L::save, "ذخیره", "notepage--save.png", kTool},
    {L::open, "خواندن", "notepage--copy.png", kTool},
    {L::minimize, "_", nullptr, kTool},
    {L::Exit, "×", nullptr, QColor(160, 40, 40)},
};

void draw_button(QImage& img, const Button& b, const QPoint& origin, bool lit) {
    const QRect box = b.area.translated(-origin);
    const QColor face = lit ? b.face.lighter(145) : b.face;
    demo::button(img, box, "", face);
    demo::text(img, box, b.caption, 19, lit ? QColor(255, 250, 210) : Qt::white, Qt::AlignCenter, true);
}

}  // namespace

DEMO_ASSET(notes_pictures) {
    QImage back = demo::canvas(L::width, L::height, QColor(40, 70, 60));
    demo::backdrop(back, QColor(52, 96, 80), QColor(18, 44, 36));
    {
        QPainter p(&back);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 90, 50), 3));
        p.setBrush(QColor(250, 246, 232));
        p.drawRoundedRect(QRectF(L::Edit1).adjusted(-5, -5, 5, 5), 6, 6);
    }
    for (const Button& b : kButtons) draw_button(back, b, QPoint(0, 0), false);
    demo::text(back, QRect(130, L::printer.y(), 48, L::printer.height()), "یادداشت", 12, QColor(250, 226, 150),
               Qt::AlignCenter, true);
    m.write("CAB/image/back_notpad.jpg", demo::jpeg(back));

    for (const Button& b : kButtons) {
        if (!b.hover) continue;
        QImage img(b.area.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        draw_button(img, b, b.area.topLeft(), true);
        m.write(std::string("CAB/image/") + b.hover, demo::png(img));
    }

    m.write("CAB/printer.wav", demo::wav_tone({{880, 0.0, 0.07}, {660, 0.09, 0.2}}, 0.24));
}
