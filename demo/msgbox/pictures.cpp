// The message box's five pictures: information, exclamation, question and
// stop as 32x32 bitmaps, and the fault dialog's icon.
#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "draw.h"
#include "medium.h"

namespace {

// Paints a filled shape with one glyph on transparent ground: a circle by default, and the
// triangle wins if both flags are set.
QImage badge(QColor fill, const char* glyph, bool triangle = false, bool octagon = false) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(150), 1.5));
    p.setBrush(fill);
    if (triangle) {
        QPainterPath path;
        path.moveTo(16, 2);
        path.lineTo(30, 29);
        path.lineTo(2, 29);
        path.closeSubpath();
        p.drawPath(path);
    } else if (octagon) {
        QPolygonF poly;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees puts flat edges at the top, bottom and sides; the first
            // corner lies near (29.4, 21.5).
            const double a = (22.5 + 45.0 * i) * 3.14159265 / 180.0;
            poly << QPointF(16 + 14.5 * std::cos(a), 16 + 14.5 * std::sin(a));
        }
        p.drawPolygon(poly);
    } else {
        p.drawEllipse(QRectF(2, 2, 28, 28));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(triangle ? Qt::black : Qt::white);
    // The triangle is wide only near its base, so its glyph is centred at y = 20 instead of 15.
    p.drawText(QRect(0, triangle ? 6 : 1, 32, 28), Qt::AlignCenter, QString::fromLatin1(glyph));
    return img;
}

std::string bmp(const QImage& img) {
    // The box draws the picture over its own background: flatten onto the
    // dialog face so the bitmap needs no alpha.
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(QColor(240, 240, 240));
    // The temporary painter is destroyed at the end of this statement, so drawing has finished
    // before save() reads the image.
    QPainter(&flat).drawImage(0, 0, img);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    flat.save(&buffer, "BMP");
    return bytes.toStdString();
}

}  // namespace

DEMO_ASSET(msgbox_pictures) {
    m.write("CAB/inf_xp.bmp", bmp(badge(QColor(30, 90, 200), "i")));
    m.write("CAB/excl_xp.bmp", bmp(badge(QColor(250, 200, 40), "!", true)));
    m.write("CAB/quest_xp.bmp", bmp(badge(QColor(30, 90, 200), "?")));
    m.write("CAB/stop_xp.bmp", bmp(badge(QColor(200, 30, 30), "x", false, true)));
    // Unlike the bitmaps, the icon's picture skips bmp() and is handed over with its transparent
    // corners.
    m.write("CAB/appwiz.ico", demo::ico(badge(QColor(60, 140, 60), "*")));
}
