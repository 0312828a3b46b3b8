#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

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

// The text lines drawn dark within `box`: for each run of rows holding ink
// (gaps of a few rows, as between letters and their dots, inside a line),
// the leftmost and rightmost ink column.
struct InkLine { int top, left, right; };
std::vector<InkLine> ink_lines(const QImage& rgb, const QRect& box) {
    std::vector<InkLine> lines;
    int last_ink = -100;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int left = -1, right = -1;
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(rgb.pixel(x, y)) < 110) {
                if (left < 0) left = x;
                right = x;
            }
        if (left < 0) continue;
        if (y - last_ink > 6) lines.push_back({y, left, right});
        last_ink = y;
        lines.back().left = std::min(lines.back().left, left);
        lines.back().right = std::max(lines.back().right, right);
    }
    return lines;
}

QImage screen_picture(const demo::Medium& m, const char* name) {
    return QImage(QString::fromStdString((m.root() / "Setup" / name).string()), "GIF")
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// A medium holding the installer's screen pictures, as the generator writes them.
class DemoInstallerScreens : public ::testing::Test {
protected:
    void SetUp() override {
        bool found = false;
        for (const auto& a : demo::assets())
            if (a.name == "installer_screens") {
                a.write(m);
                found = true;
            }
        ASSERT_TRUE(found);
    }
    int argc = 1;
    char arg0[11] = "demo_tests";
    char* argv[1] = {arg0};
    QGuiApplication app{argc, argv};
    QTemporaryDir dir;
    demo::Medium m{dir.path().toStdString(), {}};
};

TEST_F(DemoInstallerScreens, GifsWithSeeThroughSilverAndButtonsUnderTheHotAreas) {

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

// Persian paragraphs and labels end flush right in their boxes.
TEST_F(DemoInstallerScreens, PersianTextEndsFlushRight) {

    struct Case { const char* picture; QRect box; size_t min_lines; } cases[] = {
        {"welcome.gif", {140, 240, 540, 200}, 3},  // the copyright paragraph
        {"finish.gif", {180, 280, 460, 80}, 2},    // the regional-settings advice
        {"path.gif", {300, 300, 300, 28}, 1},      // the labels above the fields
        {"path.gif", {300, 417, 300, 28}, 1},
    };
    for (const auto& c : cases) {
        const auto lines = ink_lines(screen_picture(m, c.picture), c.box);
        ASSERT_GE(lines.size(), c.min_lines) << c.picture << " " << c.box.y();
        for (const InkLine& l : lines)
            EXPECT_GE(l.right, c.box.right() - 6) << c.picture << " line at " << l.top;
        if (c.min_lines > 1) {
            // The last, shorter line is ragged on the left.
            EXPECT_GT(lines.back().left, lines.front().left + 20) << c.picture;
        }
    }
}
