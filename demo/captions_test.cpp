// The pictures that draw the captions of real controls (the search page's
// mode buttons, the print dialog's options) draw each caption flush against
// its own control: the gaps are measured on the pictures.
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

#include "draw.h"
#include "fulltext/search_page.h"
#include "medium.h"
#include "screens/frmprint_layout.h"
#include "screens/library_search_layout.h"

namespace {

using Ink = std::function<bool(QRgb)>;

// The first and last column holding ink between x `from` and `to` (exclusive)
// in the rows of `band`.
std::optional<std::pair<int, int>> ink_columns(const QImage& img, const QRect& band, int from, int to, const Ink& ink) {
    std::optional<std::pair<int, int>> got;
    for (int x = from; x < to; ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (ink(img.pixel(x, y))) {
                if (!got) got = std::make_pair(x, x);
                got->second = x;
                break;
            }
    return got;
}

enum class Side { left, right };  // where the caption stands beside its control

struct Case {
    const char* caption;
    QRect control;
    Side side;
    int from, to;  // the stretch of the row the caption may take
};

// Each caption's ink lies within `gap` pixels of its own control.
void expect_flush(const QImage& img, const Case& c, const Ink& ink, int gap) {
    const auto cols = ink_columns(img, c.control.adjusted(0, -2, 0, 2), c.from, c.to, ink);
    ASSERT_TRUE(cols) << c.caption << ": no ink";
    const int got = c.side == Side::left ? c.control.left() - cols->second - 1 : cols->first - c.control.right() - 1;
    EXPECT_GE(got, 0) << c.caption;
    EXPECT_LE(got, gap) << c.caption << ": ink " << cols->first << ".." << cols->second;
}

class App {
public:
    App() : app_(argc_, argv_) {}

private:
    int argc_ = 1;
    char arg0_[11] = "demo_tests";
    char* argv_[1] = {arg0_};
    QGuiApplication app_;
};

}  // namespace

TEST(DemoCaptions, SearchPageModeCaptionsStandAgainstTheirButtons) {
    App app;
    namespace SL = kreader::library_search_layout;
    QImage img = demo::canvas(1024, 768, QColor(20, 20, 40));
    demo::draw_search_page_captions(img);
    const Ink light = [](QRgb c) { return qRed(c) > 140; };
    const Case cases[] = {
        {"combined", SL::Option1, Side::left, SL::Option2.right() + 1, SL::Option1.left()},
        {"exact", SL::Option2, Side::left, SL::ContorCaption.right() + 1, SL::Option2.left()},
        {"count", SL::Contor, Side::right, SL::Contor.right() + 1, SL::Option2Caption.left()},
    };
    for (const Case& c : cases) expect_flush(img, c, light, 6);
}

TEST(DemoCaptions, PrintDialogCaptionsStandAgainstTheirControls) {
    App app;
    namespace L = kreader::frmprint_layout;
    QTemporaryDir dir;
    demo::Medium m(dir.path().toStdString(), {});
    bool written = false;
    for (const auto& a : demo::assets())
        if (a.name == "print_pictures") {
            a.write(m);
            written = true;
        }
    ASSERT_TRUE(written);
    const QImage img(QString::fromStdString((m.root() / "CAB/image/back_printer.jpg").string()));
    ASSERT_EQ(img.size(), QSize(L::width, L::height));
    const Ink dark = [](QRgb c) { return qGray(c) < 120; };
    const int left = 10, right = L::width - 10;  // inside the picture's frame
    const Case cases[] = {
        {"portrait", L::orient1, Side::left, L::orient2.right() + 1, L::orient1.left()},
        {"landscape", L::orient2, Side::left, left, L::orient2.left()},
        {"orientation", L::orient1, Side::right, L::orient1.right() + 1, right},
        {"all pages", L::range1, Side::left, left, L::range1.left()},
        {"pages", L::range1, Side::right, L::range1.right() + 1, right},
        {"from", L::range2, Side::left, L::Mytext1.right() + 1, L::range2.left()},
        {"preview in the report window", L::Check1, Side::left, left, L::Check1.left()},
        {"printer", L::Mycombo1, Side::right, L::Mycombo1.right() + 1, right},
        {"paper", L::MYCOMBO2, Side::right, L::MYCOMBO2.right() + 1, right},
    };
    for (const Case& c : cases) expect_flush(img, c, dark, 8);
}
