#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>

#include "core/cp1256.h"
#include "core/text.h"
#include "draw.h"
#include "medium.h"
#include "menu_layout.h"
#include "swf.h"
#include "table/book_entries.h"

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_asset(const char* name, const demo::Medium& m) {
    for (const auto& a : demo::assets())
        if (a.name == name) return a.write(m);
    FAIL() << "no asset " << name;
}

}  // namespace

// The menu movie carries exactly the commands of the main form's table.
TEST(DemoMainMenu, MovieButtonsSendTheMenuCommands) {
    int argc = 1;
    char arg0[] = "demo_tests";
    char* argv[] = {arg0};
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    demo::Medium m(dir.path().toStdString(), {});
    for (const char* a : {"main_menu", "splash_picture", "main_window_files", "help_pages"}) write_asset(a, m);

    const auto p = demo::swf::parse(slurp(m.root() / "CAB/main.swf"));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.stage_width, 1024);
    EXPECT_EQ(p.stage_height, 768);
    std::set<std::string> got(p.get_urls.begin(), p.get_urls.end()), want;
    for (int n = 1; n <= 18; ++n) want.insert("FSCommand:fscommand|menu" + std::to_string(n));
    for (const char* a : {"menu19", "menu20", "setting", "mini", "exit"}) want.insert(std::string("FSCommand:fscommand|") + a);
    EXPECT_EQ(got, want);
    EXPECT_EQ(p.get_urls.size(), 23u);

    // The splash: corner pixel is the colour key and transparent; the card is opaque.
    QImage splash(QString::fromStdString((m.root() / "CAB/splash.gif").string()));
    ASSERT_FALSE(splash.isNull());
    EXPECT_EQ(qAlpha(splash.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(splash.pixel(splash.width() / 2, splash.height() / 2)), 255);

    // Persian texts are windows-1256 through and through (no '?' for a missing character).
    for (const char* f : {"CAB/title.txt", "CAB/help/index.htm", "CAB/help/aboutSoftware.htm",
                          "CAB/help/publisher.htm", "CAB/help/help1.htm"}) {
        const std::string text = slurp(m.root() / f);
        EXPECT_FALSE(text.empty()) << f;
        EXPECT_EQ(text.find('?'), std::string::npos) << f;
    }
    const std::string title = slurp(m.root() / "CAB/title.txt");
    EXPECT_EQ(title.front(), ' ');
    EXPECT_EQ(title.back(), ' ');
}

// Each book button names its book as the library does (the book entry's NAME,
// Kaf and Yeh as stored), on one line inside the button.
TEST(DemoMainMenu, BookButtonsCarryTheLibrarysTitlesAndFit) {
    int argc = 1;
    char arg0[] = "demo_tests";
    char* argv[] = {arg0};
    QGuiApplication app(argc, argv);
    std::map<int, std::string> names;
    for (const auto& e : demo::load_books(demo::source_dir() / "books"))
        if (e.parent == 0) names[e.idbook] = kcore::cp1256_to_utf8(kcore::trim_blanks(e.name));
    ASSERT_EQ(names.size(), 18u);
    const auto buttons = demo::menu_buttons();
    ASSERT_EQ(buttons.size(), 23u);
    std::set<std::string> captions;
    for (const auto& b : buttons) {
        const QString caption = QString::fromStdString(b.caption);
        const QRect box(b.x, b.y, b.w, b.h);
        EXPECT_LE(demo::caption_width(caption, demo::caption_pixel_size(box, caption)), b.w - 2 * demo::kCaptionMargin)
            << b.caption;
        EXPECT_FALSE(caption.contains(QChar(0x06A9)) || caption.contains(QChar(0x06CC))) << b.caption;
        EXPECT_FALSE(caption.contains(QChar('?'))) << b.caption;
        EXPECT_TRUE(captions.insert(b.caption).second) << b.caption;
        if (b.argument.size() > 4 && b.argument.rfind("menu", 0) == 0) {
            const int n = std::stoi(b.argument.substr(4));
            if (n <= 18) {
                EXPECT_EQ(b.caption, names[n]) << b.argument;
            }
        }
    }
    EXPECT_EQ(buttons.front().caption, kcore::cp1256_to_utf8(demo::stored_text("گلستان سعدی")));
}

// Every row of buttons, the book grid's and the bottom bar's, is centred on
// the 1024-wide stage, as the title is.
TEST(DemoMainMenu, ButtonRowsAreCentredOnTheStage) {
    int argc = 1;
    char arg0[] = "demo_tests";
    char* argv[] = {arg0};
    QGuiApplication app(argc, argv);
    std::map<int, std::pair<int, int>> rows;  // top -> leftmost left, rightmost right
    for (const auto& b : demo::menu_buttons()) {
        auto [it, fresh] = rows.try_emplace(b.y, b.x, b.x + b.w);
        it->second.first = std::min(it->second.first, b.x);
        it->second.second = std::max(it->second.second, b.x + b.w);
    }
    ASSERT_EQ(rows.size(), 7u);
    for (const auto& [top, span] : rows) {
        EXPECT_EQ(span.first, 1024 - span.second) << "row at " << top << ": " << span.first << ".." << span.second;
    }
}
