/*
 * Draws the three mode captions onto the given image, in boxes from the shared layout header.
 */
#include "fulltext/search_page.h"

#include <QPainter>

#include "draw.h"
#include "screens/library_search_layout.h"

namespace demo {

void draw_search_page_captions(QImage& img) {
    namespace SL = kreader::library_search_layout;
    const QColor ink(255, 243, 192);
    {
        // This painter must end before text() opens its own on the image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(SL::Contor.adjusted(-2, -3, 2, 3)), 5, 5);
    }
    // Each caption is aligned to the box edge nearest its control: right for the two options, left
    // for the count.
    text(img, SL::Option1Caption, "ترکیبی", 15, ink, Qt::AlignRight | Qt::AlignVCenter, true);
    text(img, SL::Option2Caption, "دقیق", 15, ink, Qt::AlignRight | Qt::AlignVCenter, true);
    text(img, SL::ContorCaption, "تعداد", 13, ink, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace demo
