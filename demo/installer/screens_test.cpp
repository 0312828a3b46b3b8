#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "medium.h"

namespace {

struct HotArea {
    const char* picture;
    QRect rect;
};

// The installer's hot areas: a drawn button must lie under each one.
const HotArea kHotAreas[] = {
    {"welcome.gif", {474, 533, 83, 35}}, {"path.gif", {305, 381, 128, 26}}, {"path.gif", {466, 536, 82, 29}},
    {"path.gif", {361, 537, 83, 29}},    {"finish.gif", {220, 595, 84, 30}}, {"finish2.gif", {220, 595, 84, 30}},
    {"chooser.gif", {415, 584, 85, 27}}, {"chooser.gif", {311, 585, 82, 25}}, {"confirm.gif", {467, 393, 86, 27}},
    {"confirm.gif", {363, 393, 85, 25}},
};

bool isButtonFace(QRgb c) {
    c &= 0xFFFFFF;
    return c == (qRgb(0, 85, 153) & 0xFFFFFF) || c == (qRgb(102, 127, 153) & 0xFFFFFF);
}

}  // namespace

TEST(DemoInstallerScreens, GifsWithSeeThroughSilverAndButtonsUnderTheHotAreas) {
    int argc = 1;
    char arg0[] = "demo_tests";
    char* argv[] = {arg0};
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    demo::Medium m(dir.path().toStdString(), {});
    bool found = false;
    for (const auto& a : demo::assets())
        if (a.name == "installer_screens") {
            a.write(m);
            found = true;
        }
    ASSERT_TRUE(found);

    for (const char* name :
         {"welcome.gif", "path.gif", "chooser.gif", "confirm.gif", "finish.gif", "finish2.gif"}) {
        const auto path = m.root() / "Setup" / name;
        std::ifstream in(path, std::ios::binary);
        const std::string g((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GT(g.size(), 13u + 768u + 8u) << name;
        auto u8 = [&](size_t i) { return static_cast<unsigned char>(g[i]); };
        EXPECT_EQ(g.substr(0, 6), "GIF89a") << name;
        EXPECT_EQ(u8(6) | (u8(7) << 8), 819) << name;
        EXPECT_EQ(u8(8) | (u8(9) << 8), 704) << name;
        EXPECT_EQ(u8(10), 0xF7) << name;  // a global table of 256 colours
        EXPECT_EQ(u8(13), 192);           // index 0 is silver
        EXPECT_EQ(u8(14), 192);
        EXPECT_EQ(u8(15), 192);
        // The graphic control extension makes index 0 transparent.
        const size_t gce = 13 + 768;
        EXPECT_EQ(u8(gce), 0x21) << name;
        EXPECT_EQ(u8(gce + 1), 0xF9) << name;
        EXPECT_EQ(u8(gce + 3) & 1, 1) << name;
        EXPECT_EQ(u8(gce + 6), 0) << name;

        QImage img(QString::fromStdString(path.string()), "GIF");
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << name;
        EXPECT_EQ(qAlpha(img.pixel(818, 703)), 0) << name;
        EXPECT_EQ(qAlpha(img.pixel(410, 300)), 255) << name;  // the panel
    }
    for (const HotArea& h : kHotAreas) {
        QImage img(QString::fromStdString((m.root() / "Setup" / h.picture).string()), "GIF");
        const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
        // The button face fills the area, a few pixels in from its edges.
        for (QPoint p : {h.rect.center(), h.rect.topLeft() + QPoint(5, 5), h.rect.bottomRight() - QPoint(5, 5)}) {
            bool face = isButtonFace(rgb.pixel(p));
            // Text may cover the centre: then a pixel beside it must be the face.
            for (int dx = -6; !face && dx <= 6; ++dx) face = isButtonFace(rgb.pixel(p + QPoint(dx, 0)));
            EXPECT_TRUE(face) << h.picture << " at " << p.x() << "," << p.y();
        }
        // Just outside the area there is no button face.
        EXPECT_FALSE(isButtonFace(rgb.pixel(h.rect.left() - 4, h.rect.center().y()))) << h.picture;
        EXPECT_FALSE(isButtonFace(rgb.pixel(h.rect.right() + 4, h.rect.center().y()))) << h.picture;
    }
}
