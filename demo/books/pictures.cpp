// The pictures that the demo books' pages name (image_user): a drawn scene or
// ornament with the page's title as its Persian caption.
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <string>

#include "books/bookfile.h"
#include "draw.h"
#include "medium.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kScene = 240;  // the caption band lies below

// Fills only the rows above kScene, so the canvas colour stays visible in the caption band. It
// paints over the whole scene area and must come first in a scene.
void sky(QPainter& p, QColor top, QColor bottom) {
    QLinearGradient g(0, 0, 0, kScene);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, kWidth, kScene, g);
}

// `base` is the ground line and y grows downwards, so the tip is at base - height. The crown is
// two mirrored curves that meet at the tip and 6 pixels above the ground, which overlaps the 8
// pixel trunk by 2 and leaves no gap.
void cypress(QPainter& p, double x, double base, double height) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 40));
    p.drawRect(QRectF(x - 2, base - 8, 4, 8));
    p.setBrush(QColor(30, 90, 50));
    QPainterPath tree;
    tree.moveTo(x, base - height);
    tree.cubicTo(x + height * 0.18, base - height * 0.6, x + height * 0.14, base - 10, x, base - 6);
    tree.cubicTo(x - height * 0.14, base - 10, x - height * 0.18, base - height * 0.6, x, base - height);
    p.drawPath(tree);
}

// Six petals sit 60 degrees apart at distance r. Their radius of 0.7r makes neighbours overlap,
// and the yellow centre goes on last to cover their inner ends. With r = 6 a flower reaches about
// 10 pixels from `c`.
void flower(QPainter& p, QPointF c, double r, QColor petal) {
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawEllipse(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)), r * 0.7, r * 0.7);
    }
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(c, r * 0.6, r * 0.6);
}

// A garden: cypresses, a pool and roses.
void garden(QPainter& p) {
    sky(p, QColor(120, 180, 230), QColor(220, 235, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 70));
    p.drawRect(0, 150, kWidth, kScene - 150);
    p.setBrush(QColor(60, 120, 180));
    p.drawRect(QRectF(150, 170, 100, 70));
    p.setBrush(QColor(200, 190, 160));
    p.drawRect(QRectF(140, 165, 120, 6));
    // The trees stand at y 170, below the horizon at 150, with their tips at 50. The x values
    // leave the pool between 140 and 260 free.
    for (double x : {40.0, 95.0, 305.0, 360.0}) cypress(p, x, 170, 120);
    // Flowers 0, 3 and 6 are white, the others red, and odd ones sit 14 pixels lower. The lower
    // row reaches about y 234, still above the caption band.
    for (int i = 0; i < 9; ++i)
        flower(p, QPointF(20 + i * 45, 210 + (i % 2) * 14), 6, i % 3 ? QColor(200, 40, 60) : QColor(240, 240, 240));
}

// Mountains under the sun.
void mountains(QPainter& p) {
    sky(p, QColor(240, 170, 90), QColor(250, 225, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 180));
    p.drawEllipse(QPointF(300, 80), 34, 34);
    const QColor ranges[] = {QColor(150, 110, 120), QColor(110, 80, 90), QColor(80, 60, 60)};
    // Back to front: each range starts 35 pixels lower and is darker, and covers the foot of the
    // one behind it.
    for (int r = 0; r < 3; ++r) {
        QPainterPath path;
        path.moveTo(0, kScene);
        for (int x = 0; x <= kWidth; x += 40) {
            // Every second point is raised by 25, which turns the sine wave into peaks; r * 70
            // shifts the wave so that the ranges don't run parallel. For r = 0, x = 0 gives 120
            // and x = 40 gives 120 + 19.9 - 25, about 115.
            const double y = 120 + r * 35 + 30 * std::sin((x + r * 70) / 55.0) - (x % 80 ? 25 : 0);
            path.lineTo(x, y);
        }
        path.lineTo(kWidth, kScene);
        path.closeSubpath();
        p.setBrush(ranges[r]);
        p.drawPath(path);
    }
}

// A desert night: moon, stars and a caravan's tent.
void night(QPainter& p) {
    sky(p, QColor(10, 20, 60), QColor(40, 60, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 210));
    // The multipliers scatter the stars without a random generator, so each run draws the same
    // picture. Star 5 lands at 485 % 400 = 85 and 265 % 150 = 115.
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF((i * 97) % kWidth, (i * 53) % 150), 1.3, 1.3);
    p.drawEllipse(QPointF(90, 60), 26, 26);
    p.setBrush(QColor(10, 20, 60));
    // A disc in the sky's top colour, shifted right and up, hides part of the moon and leaves a
    // crescent, so it has to follow the moon.
    p.drawEllipse(QPointF(101, 52), 24, 24);
    QPainterPath dune;
    dune.moveTo(0, 200);
    dune.cubicTo(120, 160, 250, 230, kWidth, 185);
    dune.lineTo(kWidth, kScene);
    dune.lineTo(0, kScene);
    dune.closeSubpath();
    p.setBrush(QColor(170, 130, 80));
    p.drawPath(dune);
    QPolygonF tent({QPointF(230, 200), QPointF(280, 140), QPointF(330, 198)});
    p.setBrush(QColor(120, 40, 40));
    p.drawPolygon(tent);
    p.setBrush(QColor(60, 20, 20));
    p.drawPolygon(QPolygonF({QPointF(272, 199), QPointF(280, 160), QPointF(288, 199)}));
}

// A geometric rosette on tile blue, in the manner of a book's opening page.
void rosette(QPainter& p) {
    p.fillRect(0, 0, kWidth, kScene, QColor(20, 70, 110));
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kWidth / 2.0, kScene / 2.0);
    // The rings are filled, so the largest goes first: outer radii 100, 70 and 40, with inner ones
    // 55, 38.5 and 22.
    for (int ring = 0; ring < 3; ++ring) {
        const double outer = 100 - ring * 30, inner = outer * 0.55;
        QPolygonF star;
        // 24 points 15 degrees apart, alternating between the two radii, make a star of 12 tips.
        for (int i = 0; i < 24; ++i) {
            const double a = i * M_PI / 12;
            const double r = i % 2 ? inner : outer;
            star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        p.setPen(QPen(QColor(240, 210, 120), 2));
        p.setBrush(ring == 1 ? QColor(230, 240, 250) : QColor(40, 130, 170));
        p.drawPolygon(star);
    }
    p.setBrush(QColor(200, 60, 50));
    p.drawEllipse(c, 14, 14);
    p.setPen(QPen(QColor(240, 210, 120), 3));
    // Without this the frame's rectangle would be filled and hide the rosette.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 8, kWidth - 16, kScene - 16));
}

// A river with a boat, under willows.
void river(QPainter& p) {
    sky(p, QColor(160, 200, 230), QColor(230, 240, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 160, 80));
    p.drawRect(0, 120, kWidth, kScene - 120);
    QPainterPath water;
    water.moveTo(0, 170);
    water.cubicTo(130, 140, 260, 200, kWidth, 160);
    water.lineTo(kWidth, 215);
    water.cubicTo(260, 240, 140, 195, 0, 225);
    water.closeSubpath();
    p.setBrush(QColor(70, 130, 190));
    p.drawPath(water);
    p.setBrush(QColor(110, 70, 40));
    p.drawPolygon(QPolygonF({QPointF(170, 180), QPointF(240, 180), QPointF(228, 192), QPointF(182, 192)}));
    p.setPen(QPen(QColor(80, 50, 30), 2));
    p.drawLine(QPointF(205, 180), QPointF(205, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 230));
    p.drawPolygon(QPolygonF({QPointF(207, 142), QPointF(207, 176), QPointF(232, 176)}));
    // The crown spans y 55 to 115 and is drawn after the trunk, whose top at 90 it hides.
    for (double x : {50.0, 350.0}) {
        p.setBrush(QColor(90, 70, 40));
        p.drawRect(QRectF(x - 3, 90, 6, 60));
        p.setBrush(QColor(60, 130, 60));
        p.drawEllipse(QPointF(x, 85), 38, 30);
    }
}

// Indexed by picture number modulo the table's size: picture 7 gets entry 2, night. Adding or
// reordering entries changes which scene many pictures get.
void (*const kScenes[])(QPainter&) = {garden, mountains, night, rosette, river};

QImage picture(int index, const std::string& caption, const std::string& book) {
    QImage img = demo::canvas(kWidth, kHeight, QColor(245, 235, 210));
    {
        // The block ends this painter before demo::text opens its own, because Qt allows one
        // active painter per image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        kScenes[index % std::size(kScenes)](p);
        p.setPen(QPen(QColor(120, 80, 40), 3));
        p.drawLine(0, kScene, kWidth, kScene);
    }
    // The title takes y 244 to 275 and the book's name 276 to 295, which fits the 60 pixel band
    // below the scene.
    demo::text(img, QRect(10, kScene + 4, kWidth - 20, 32), caption.c_str(), 20, QColor(90, 40, 20), Qt::AlignCenter,
               true);
    demo::text(img, QRect(10, kScene + 36, kWidth - 20, 20), book.c_str(), 13, QColor(110, 80, 50));
    return img;
}

}  // namespace

DEMO_ASSET(book_pictures) {
    // Counts across all books and advances only for pages that name a picture, so consecutive
    // pictures get different scenes. A picture added to an early book shifts the scenes of all
    // later ones.
    int index = 0;
    for (const auto& file : demo::book_files()) {
        const demo::BookFile book = demo::read_book(file);
        auto draw = [&](const demo::BookPage& page) {
            if (page.picture.empty()) return;
            m.write("CAB/image_user/" + page.picture, demo::jpeg(picture(index++, page.title, book.title)));
        };
        for (const auto& page : book.pages) draw(page);
        for (const auto& chapter : book.chapters)
            for (const auto& page : chapter.pages) draw(page);
    }
}
