/*
 * Encodes one picture as GIF through both palette paths, exact colours and colour cube, and reads
 * the bytes back with Qt's decoder.
 */
#include "draw.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage decode(const std::string& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "GIF");
}

}  // namespace

TEST(DemoGif, FewColoursRoundTripExactlyAndKeyIsTransparent) {
    int argc = 1;
    char arg0[] = "demo_tests";
    char* argv[] = {arg0};
    // Qt keeps references to argc and argv, so they must outlive the application object, which
    // text drawing needs.
    QGuiApplication app(argc, argv);
    QImage img = demo::canvas(300, 200, QColor(192, 192, 192));
    // Seven columns by five rows of blocks give 35 colours plus the key, few enough for an exact
    // palette.
    for (int y = 20; y < 180; ++y)
        for (int x = 30; x < 270; ++x) img.setPixel(x, y, qRgb((x / 40) * 30, 40, (y / 40) * 50));
    QImage back = decode(demo::gif(img, qRgb(192, 192, 192)));
    ASSERT_FALSE(back.isNull());
    ASSERT_EQ(back.size(), img.size());
    EXPECT_EQ(qAlpha(back.pixel(5, 5)), 0);                       // key pixel: transparent
    EXPECT_EQ(back.pixel(100, 100) | 0xFF000000, img.pixel(100, 100) | 0xFF000000);

    // Many colours (anti-aliased text) go through the colour cube; the key stays exact.
    demo::text(img, QRect(0, 0, 300, 200), "کتابخانه", 60, Qt::black);
    // Transparency is off here, so the key colour itself can be compared.
    QImage many = decode(demo::gif(img, qRgb(192, 192, 192), false));
    ASSERT_FALSE(many.isNull());
    EXPECT_EQ(many.pixel(2, 2) & 0xFFFFFF, 0xC0C0C0u);
}
