// The enlarged view's background (image/back_full1.jpg) with its buttons
// drawn where the view lays its tools, and the print tool's hover picture
// (image/p_print.png). The zoom tools' hover pictures are the library
// screen's, drawn with it.
#include <QPainter>

#include "draw.h"
#include "medium.h"
#include "screens/show_html_layout.h"

namespace {

namespace L = kreader::show_html_layout;

QRect rect(const L::Box& b) { return QRect(b.x, b.y, b.w, b.h); }

const QColor kTool(150, 92, 40);
const QColor kExit(160, 40, 40);

struct Tool {
    L::Box box;
    const char* caption;
    QColor face;
};

const Tool kTools[] = {
    {L::kExit, "×", kExit},        {L::kMinimize, "_", kTool},    {L::kPrintPage, "چاپ", kTool},
    {L::kZoomin, "−", kTool},      {L::kZoomNormal, "۱۰۰", kTool}, {L::kZoomOut, "+", kTool},
};

}  // namespace

DEMO_ASSET(fulltext_pictures) {
    const QColor top(70, 80, 60), bottom(25, 30, 20);
    QImage img = demo::canvas(L::kWidth, L::kHeight, top);
    demo::backdrop(img, top, bottom);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fill(235, 235, 228);
        p.setPen(QPen(fill.darker(170), 2));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect(L::kBrowser)).adjusted(-4, -4, 4, 4), 8, 8);
    }
    demo::text(img, rect(L::kTitle), "بزرگ نمایی متن", 24, QColor(250, 226, 150), Qt::AlignCenter, true);
    for (const Tool& t : kTools) demo::button(img, rect(t.box), t.caption, t.face);
    m.write("CAB/image/back_full1.jpg", demo::jpeg(img, 88));

    // The print tool lit, at its own size.
    QImage hover(L::kPrintPage.w, L::kPrintPage.h, QImage::Format_ARGB32);
    hover.fill(Qt::transparent);
    demo::button(hover, QRect(0, 0, L::kPrintPage.w, L::kPrintPage.h), "چاپ", kTool.lighter(145),
                 QColor(255, 250, 210));
    m.write("CAB/image/p_print.png", demo::png(hover));
}
