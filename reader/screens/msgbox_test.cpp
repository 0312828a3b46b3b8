/*
 * Runs the message box for real: some tests call msgbox() and answer it from a callback, others
 * construct a MsgBox directly and compare its geometry, texts and pixels with the plan. A callback
 * must be registered before msgbox() is called, since that call blocks until the box closes.
 * Expected sizes are computed from the same font metrics that the box uses, so they hold whatever
 * font is installed. The picture test also changes the working folder and the search path, which
 * the whole process shares, and sets both again at its end.
 */
#include "screens/msgbox.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/main_window.h"
#include "app/search_path.h"
#include "core/cp1256.h"
#include "core/test_support.h"
#include "qt_test_support.h"

using kreader::MsgBox;
using kreader::test::when_shown;

namespace {

// Both events are delivered at once and straight to the widget, without the window system. The
// widget outlives the press even if that ends the box, because msgbox() deletes the box only after
// exec() has returned.
void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

QString u(const std::string& cp1256) { return QString::fromStdString(kcore::cp1256_to_utf8(cp1256)); }

}  // namespace

TEST(MsgBoxWindow, PressingEachButtonReturnsItsCode) {
    // Each row is type, button pressed and expected code. Type 2 has Abort, Retry and Ignore, so
    // its buttons 1, 2 and 3 give 3, 4 and 2: Ignore shares the code of Cancel.
    struct Case { kreader::MsgArg type; int press; int want; } cases[] = {
        {16, 1, 1}, {4 + 32 + 256, 1, 6}, {4 + 32 + 256, 2, 7}, {2, 3, 2}, {2, 1, 3},
        {2, 2, 4},  {3, 3, 2},            {5, 1, 4},            {1, 2, 2}, {6, 1, 1},
    };
    for (const auto& c : cases) {
        when_shown<MsgBox>([&](MsgBox* b) { b->button(c.press)->click(); });
        EXPECT_EQ(kreader::msgbox("text", c.type, "cap"), c.want) << c.type.number << " " << c.press;
    }
}

TEST(MsgBoxWindow, FocusStartsOnTheDefaultButtonAndEnterPressesIt) {
    // Adding 256 puts the focus on the second button and 512 on the third, so 3 + 512 answers
    // Cancel, 2. A bare 512 has only the OK button, and Enter must still give 1.
    struct Case { int type; int want; } cases[] = {{4 + 32 + 256, 7}, {4, 6}, {3 + 512, 2}, {512, 1}};
    for (const auto& c : cases) {
        when_shown<MsgBox>([](MsgBox* b) {
            // The zero timer delays the key to a later pass of the event loop, after showEvent()
            // has set the focus.
            QTimer::singleShot(0, b, [b] { key(b->focusWidget() ? b->focusWidget() : b, Qt::Key_Return); });
        });
        EXPECT_EQ(kreader::msgbox("t", c.type, "c"), c.want) << c.type;
    }
}

TEST(MsgBoxWindow, EscapeDoesNothingAndAClosedWindowGivesZero) {
    when_shown<MsgBox>([](MsgBox* b) {
        key(b, Qt::Key_Escape);
        EXPECT_TRUE(b->isVisible());
        // close() comes from the program, so closeEvent() lets it through. The box has a Cancel
        // button, yet the answer is 0 and not 2, because nothing was pressed.
        QTimer::singleShot(0, b, [b] { b->close(); });
    });
    EXPECT_EQ(kreader::msgbox("t", 1, "c"), 0);
}

TEST(MsgBoxWindow, LayoutFromTheFontMetrics) {
    const QFontMetrics fm(MsgBox::text_font());
    const QFontMetrics cm(MsgBox::caption_font());
    {
        MsgBox b(kcore::plan_msgbox("short line\rmuch longer second line", 16, "c"));
        const int w = fm.horizontalAdvance("much longer second line");
        EXPECT_EQ(b.widest(), w);
        EXPECT_EQ(b.rows(), 2);
        EXPECT_EQ(b.width(), std::max({55 + w + 20, 75 + 20, cm.horizontalAdvance("c") + 40}));
        EXPECT_EQ(b.height(), 15 + 2 * fm.height() + 25 + 26 + 13);
        EXPECT_EQ(b.text_area()->geometry(), QRect(23, 15, w + 20, 2 * fm.height() + 10));
        // The text area reaches under the picture. With w = 100 it spans 23 to 143 while the
        // picture starts at 135; the label's right margin of 15 ends the lines at 128.
        EXPECT_EQ(b.picture()->geometry(), QRect(w + 20 + 15, 10, 32, 32));
        EXPECT_FALSE(b.picture()->isHidden());
        EXPECT_EQ(b.button(1)->size(), QSize(75, 26));
        EXPECT_EQ(b.button(1)->text(), u("\xca\xc7\xc6\xed\xcf"));
        EXPECT_EQ(b.button(2), nullptr);
    }
    {
        // 600 bytes: three rows, sized to the widest piece.
        MsgBox b(kcore::plan_msgbox(std::string(600, 'x'), 0, "c"));
        EXPECT_EQ(b.rows(), 3);
        // A line without breaks is cut into pieces of at most 254 characters: 600 = 254 + 254 +
        // 92.
        EXPECT_EQ(b.widest(), fm.horizontalAdvance(QString(254, 'x')));
        EXPECT_EQ(b.height(), 15 + 3 * fm.height() + 25 + 26 + 13);
        EXPECT_TRUE(b.picture()->isHidden());
        const QRect t = b.text_area()->geometry();
        EXPECT_GE(t.left(), 0);
        EXPECT_LE(t.right(), b.width() - 1);
    }
    {
        // A caption wider than the text; buttons centred.
        const std::string caption(60, 'W');
        MsgBox b(kcore::plan_msgbox("a", 4, caption));
        const int width = cm.horizontalAdvance(QString::fromStdString(caption)) + 10 + 30;
        EXPECT_EQ(b.width(), width);
        // Two buttons of 75 with a gap of 6 take 156, so in a window 700 wide the first starts at
        // 272 and the second 81 further on, at 353.
        EXPECT_EQ(b.button(1)->x(), (width - (75 * 2 + 6)) / 2);
        EXPECT_EQ(b.button(2)->x(), b.button(1)->x() + 81);
        EXPECT_EQ(b.button(3), nullptr);
        EXPECT_TRUE(b.findChild<QPushButton*>("butt3")->isHidden());
    }
}

TEST(MsgBoxWindow, FaultDialogShowsItsOwnTexts) {
    // Each of these types is rejected: an unknown button set, 16 + 64, 256 + 512, a negative
    // number and a fraction. The box then drops the caller's text and caption and offers one
    // button that returns 1.
    for (kreader::MsgArg type : {kreader::MsgArg(6), kreader::MsgArg(80), kreader::MsgArg(768), kreader::MsgArg(-1),
                                 kreader::MsgArg(1.5)}) {
        when_shown<MsgBox>([](MsgBox* b) {
            // The checks in the callback are EXPECTs, which carry on after a failure. An ASSERT
            // would leave before the click, and msgbox() would wait for ever.
            EXPECT_EQ(b->windowTitle(), u("\xc7\xd4\xdf\xc7\xe1"));
            EXPECT_EQ(b->text_area()->text(), u("\xd4\xd1\xdf\xca Drubelka"));
            EXPECT_FALSE(b->picture()->isHidden());
            EXPECT_EQ(b->text_area()->x(), 23);
            b->button(1)->click();
        });
        EXPECT_EQ(kreader::msgbox("mine", type, "my caption"), 1);
    }
}

TEST(MsgBoxWindow, ArgumentsOfTheWrongKind) {
    when_shown<MsgBox>([](MsgBox* b) {
        EXPECT_EQ(b->windowTitle(), "title as type");
        EXPECT_EQ(b->text_area()->text(), "Drubelka");
        EXPECT_EQ(b->button(2), nullptr);
        b->button(1)->click();
    });
    // A string in the place of the type becomes the caption and wins over the real caption
    // argument; the empty text is replaced too, and a single button remains.
    EXPECT_EQ(kreader::msgbox("", "title as type", "other"), 1);
    when_shown<MsgBox>([](MsgBox* b) {
        EXPECT_EQ(b->windowTitle(), " ");
        b->button(2)->click();
    });
    // Custom captions equal to OK and Cancel answer 1 and 2 in place of Yes and No.
    EXPECT_EQ(kreader::msgbox("t", 4, "", "\xca\xc7\xc6\xed\xcf", "\xc7\xe4\xd5\xd1\xc7\xdd"), 2);
}

TEST(MsgBoxWindow, CarriesTheMainWindowsIcon) {
    QPixmap drawn(32, 32);
    drawn.fill(QColor(10, 200, 30));
    kreader::MainWindow main_window;
    main_window.setWindowIcon(QIcon(drawn));
    // The constructor looks for the main window among the top-level widgets, so the window and its
    // icon must exist by now. It need not be shown.
    MsgBox b(kcore::plan_msgbox("t", 16, "c"));
    ASSERT_FALSE(b.windowIcon().isNull());
    EXPECT_EQ(b.windowIcon().pixmap(32, 32).toImage().pixel(16, 16), qRgb(10, 200, 30));
}

namespace {

// The leftmost and rightmost dark, opaque column of the text area's drawing within
// rows [top, bottom); {-1, -1} when nothing is drawn there.
std::pair<int, int> ink_span(const QImage& img, int top, int bottom) {
    int left = -1, right = -1;
    // Rows are clamped to the image, so a band that reaches past the drawing is cut short instead
    // of reading outside it.
    for (int y = std::max(0, top); y < std::min(bottom, img.height()); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QRgb p = img.pixel(x, y); qAlpha(p) > 128 && qGray(p) < 100) {
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

}  // namespace

TEST(MsgBoxWindow, PersianLinesEndAtTheRightEdgeClearOfThePicture) {
    // "اين پيام دو سطر دارد كه اولي بلندتر است" / "كوتاه"
    const std::string text =
        "\xc7\xed\xe4 \x81\xed\xc7\xe3 \xcf\xe6 \xd3\xd8\xd1 \xcf\xc7\xd1\xcf \xdf\xe5 \xc7\xe6\xe1\xed "
        "\xc8\xe1\xe4\xcf\xca\xd1 \xc7\xd3\xca\r\xdf\xe6\xca\xc7\xe5";
    // Type 16 has a picture and type 0 has none, which covers both right margins of the text.
    for (int type : {16, 0}) {
        MsgBox b(kcore::plan_msgbox(text, type, "c"));
        b.show();
        const QImage img = b.text_area()->grab().toImage();
        const int line = QFontMetrics(MsgBox::text_font()).height();
        const auto [long_left, long_right] = ink_span(img, 0, line);
        const auto [short_left, short_right] = ink_span(img, line, 2 * line);
        ASSERT_GE(long_left, 0) << type;
        ASSERT_GE(short_left, 0) << type;
        // Both lines end at the same right edge; the short one starts far to its right.
        EXPECT_LE(std::abs(long_right - short_right), 3) << type;
        // The short line must start in the right half of the long one: if that runs from 20 to
        // 220, beyond 120.
        EXPECT_GT(short_left, long_left + (long_right - long_left) / 2) << type;
        // The span is counted from the label's left edge, so the label's position is added before
        // comparing with the window and the picture.
        const int right_in_box = b.text_area()->x() + long_right;
        EXPECT_LT(right_in_box, b.width()) << type;
        if (type == 16) {
            EXPECT_LT(right_in_box, b.picture()->x()) << "under the picture";
        }
    }
}

TEST(MsgBoxWindow, ALoneLineFeedIsMeasuredAsTheBreakItDraws) {
    const QFontMetrics fm(MsgBox::text_font());
    MsgBox b(kcore::plan_msgbox("one\rtwo\nthree and more", 16, "c"));
    EXPECT_EQ(b.rows(), 3);
    EXPECT_EQ(b.widest(), fm.horizontalAdvance("three and more"));
    EXPECT_EQ(b.text_area()->text(), "one\ntwo\nthree and more");
    EXPECT_EQ(b.text_area()->height(), 3 * fm.height() + 10);
    // All three rows push the button down: with a line height of 16 it sits at 15 + 48 + 25 = 88.
    EXPECT_EQ(b.button(1)->y(), 15 + 3 * fm.height() + 25);
}

TEST(MsgBoxWindow, TheTextShowsWhenTheTemporaryFolderIsFull) {
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QFontMetrics fm(MsgBox::text_font());
    // "موردي يافت نشد"
    const std::string text = "\xe3\xe6\xd1\xcf\xed \xed\xc7\xdd\xca \xe4\xd4\xcf\rsecond line";
    for (rlim_t room : {rlim_t(0), rlim_t(4)}) {
        // Declared before the box, so the limit stays in force until the box has been drawn and
        // destroyed.
        kcore::test::DiskFullAfter full(room);
        MsgBox b(kcore::plan_msgbox(text, 64, "c"));
        EXPECT_EQ(b.rows(), 2) << room;
        EXPECT_EQ(b.widest(), std::max(fm.horizontalAdvance(u("\xe3\xe6\xd1\xcf\xed \xed\xc7\xdd\xca \xe4\xd4\xcf")),
                                       fm.horizontalAdvance("second line")))
            << room;
        EXPECT_EQ(b.text_area()->height(), 2 * fm.height() + 10) << room;
        b.show();
        const QImage img = b.text_area()->grab().toImage();
        EXPECT_GE(ink_span(img, 0, fm.height()).first, 0) << "the first line is drawn, room " << room;
    }
    qunsetenv("TMPDIR");
    // The folder is searched while tmp still exists, since its destructor removes everything in
    // it.
    for (const auto& e : std::filesystem::recursive_directory_iterator(QFile::encodeName(tmp.path()).toStdString()))
        if (e.is_regular_file()) ADD_FAILURE() << "left behind: " << e.path();
}

TEST(MsgBoxWindow, PicturesAreFoundInTheSearchPathWhateverTheirCase) {
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path root = dir.path().toStdString();
    const fs::path old = fs::current_path();
    fs::create_directories(root / "Images");
    fs::create_directories(root / "effect");
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    // The three files lie in a search folder, in the working folder and in a folder not yet
    // searched, two of them under names whose case differs from the one asked for.
    ASSERT_TRUE(red.save(QString::fromStdString((root / "Images" / "STOP_XP.BMP").string()), "BMP"));
    ASSERT_TRUE(red.save(QString::fromStdString((root / "Inf_Xp.Bmp").string()), "BMP"));
    ASSERT_TRUE(red.save(QString::fromStdString((root / "effect" / "quest_xp.bmp").string()), "BMP"));
    // The search path below names its folders relative to the working folder, so this must come
    // before the lookups.
    fs::current_path(root);

    kreader::set_search_path({"images", "data"});
    struct Case { const char* name; std::string want; } cases[] = {
        {"stop_xp.bmp", (root / "Images" / "STOP_XP.BMP").string()},
        {"inf_xp.bmp", (root / "Inf_Xp.Bmp").string()},
        {"quest_xp.bmp", ""},  // effect is not on the search path now
        {"excl_xp.bmp", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kreader::msgbox_picture_path(c.name).toStdString(), c.want) << c.name;
    {
        MsgBox b(kcore::plan_msgbox("t", 16, "c"));
        ASSERT_FALSE(b.picture()->pixmap().isNull());
        EXPECT_EQ(b.picture()->pixmap().toImage().pixel(16, 16), qRgb(200, 0, 0));
    }
    // The main form's search path takes effect in.
    kreader::set_search_path({"images", "effect", "fish", "data"});
    // The same name gave nothing before, so a lookup follows the current search path and does not
    // keep an earlier miss.
    EXPECT_EQ(kreader::msgbox_picture_path("quest_xp.bmp").toStdString(), (root / "effect" / "quest_xp.bmp").string());

    // Leaves the temporary folder before dir deletes it.
    fs::current_path(old);
    kreader::set_search_path({});
}
