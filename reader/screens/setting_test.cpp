#include "screens/setting.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/cp1256.h"
#include "core/globals.h"
#include "core/settings.h"
#include "widgets/hotarea.h"
#include "core/test_support.h"

using kreader::setting;
namespace fs = std::filesystem;

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

using kcore::test::read;

// A working folder with FONT and html, the default settings, and dialogs that
// answer what the test says and record what they were opened with.
class SettingScreen : public ::testing::Test {
protected:
    // The screen reads and writes relative to the current directory, so that is moved into the
    // temporary folder. No image folder is made here, so the pictures are absent unless a test
    // adds them.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        old_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        QDir(dir_.path()).mkdir("FONT");
        QDir(dir_.path()).mkdir("html");
        // The settings are shared by the whole process, so they are set afresh for each test,
        // before a screen is built from them.
        kcore::globals().printer = kcore::default_settings();
        host_.resize(1024, 768);
    }
    // Runs before dir_ is destroyed, so the process has left the folder by the time it is removed.
    void TearDown() override {
        QDir::setCurrent(old_);
        kcore::globals().printer.clear();
    }

    setting* open() {
        auto* s = new setting(&host_);
        // Replacing the dialogs after construction is early enough, as the constructor opens none.
        s->set_dialogs(
            [this](const QFont& preset, QWidget*) {
                font_presets_.push_back(preset);
                return next_font_;
            },
            [this](const QColor& initial, QWidget*) {
                colour_initials_.push_back(initial);
                return next_colour_;
            });
        s->show();
        return s;
    }
    static QLabel* label(setting* s, const char* name) { return s->findChild<QLabel*>(name); }
    // No event loop runs between the steps of a test, so the deletion scheduled by close() is
    // delivered here by hand.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Style sheet colours reach the palette when the label is polished, so the tests call
    // ensurePolished() before reading them.
    static QColor text_colour(QLabel* l) { return l->palette().color(QPalette::WindowText); }
    static QColor back_colour(QLabel* l) { return l->palette().color(QPalette::Window); }

    QTemporaryDir dir_;
    QString old_;
    QWidget host_;
    std::optional<QFont> next_font_;
    // By default both dialogs answer as cancelled: -1 here and an empty next_font_.
    long long next_colour_ = -1;
    std::vector<QFont> font_presets_;
    std::vector<QColor> colour_initials_;
};

}  // namespace

TEST_F(SettingScreen, OpensWithTheStoredFontsAndColours) {
    setting* s = open();
    // The screen's x runs from 212 to 811 and the host's from 0 to 1023, and both centres round
    // down to 511; for y both give 383.
    EXPECT_EQ(s->geometry().center(), QRect(0, 0, 1024, 768).center());
    QLabel *font1 = label(s, "font1"), *font2 = label(s, "font2"), *font3 = label(s, "font3");
    ASSERT_TRUE(font1 && font2 && font3);
    EXPECT_EQ(font1->text(), q("قلم فهرست"));
    EXPECT_EQ(font2->text(), q("قلم متن "));
    EXPECT_EQ(font3->text(), q("قلم پاورقي "));
    // family() returns the name that was asked for, so this holds on a machine without the font
    // too.
    EXPECT_EQ(font1->font().family(), "B Lotus");
    EXPECT_EQ(font1->font().pointSize(), 14);
    EXPECT_EQ(font2->font().family(), "B Lotus");
    EXPECT_EQ(font2->font().pointSize(), 18);
    EXPECT_FALSE(font2->font().bold());
    EXPECT_EQ(font3->font().family(), "Tahoma");
    EXPECT_EQ(font3->font().pointSize(), 12);
    s->ensurePolished();
    font2->ensurePolished();
    font3->ensurePolished();
    EXPECT_EQ(text_colour(font2), QColor(0, 0, 0));
    // The stored number 64 fills just the lowest byte, which is red.
    EXPECT_EQ(text_colour(font3), QColor(64, 0, 0));
    QLabel *sw_text = label(s, "textcolortest"), *sw_foot = label(s, "pavarcolortest");
    ASSERT_TRUE(sw_text && sw_foot);
    sw_text->ensurePolished();
    sw_foot->ensurePolished();
    EXPECT_EQ(back_colour(sw_text), QColor(0, 0, 0));
    EXPECT_EQ(back_colour(sw_foot), QColor(64, 0, 0));
    // The areas ok and exit are made without a tip, so theirs must be empty.
    struct Tip {
        const char* name;
        const char* tip;
    } tips[] = {{"textfont", "انتخاب قلم متن"},         {"textcolor", "انتخاب رنگ قلم متن"},
                {"pavarcolor", "انتخاب رنگ قلم پاورقي"}, {"pavarfont", "انتخاب قلم پاورقي"},
                {"treeviewfont", "انتخاب قلم فهرست ها"}, {"ok", ""},
                {"exit", ""}};
    for (const auto& t : tips) {
        QLabel* a = label(s, t.name);
        ASSERT_NE(a, nullptr) << t.name;
        EXPECT_EQ(a->toolTip(), q(t.tip)) << t.name;
    }
    delete s;
}

TEST_F(SettingScreen, FontDialogIsPresetFromTheParsedFontAndItsTextIsStoredUnchanged) {
    // Element 6 is the seventh line, the footnote font. It is set before open() because the
    // constructor reads it, and its small letters check that "bi" counts as bold and italic.
    kcore::globals().printer[6] = "Tahoma,11,bi";
    setting* s = open();
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(16);
    chosen.setBold(true);
    chosen.setItalic(true);
    next_font_ = chosen;
    s->click("font3");  // the preview acts as its picker
    // The preset comes from the stored text, not from the font about to be returned.
    ASSERT_EQ(font_presets_.size(), 1u);
    EXPECT_EQ(font_presets_[0].family(), "Tahoma");
    EXPECT_EQ(font_presets_[0].pointSize(), 11);
    EXPECT_TRUE(font_presets_[0].bold() && font_presets_[0].italic());
    // The size is written without decimals and the marks in capitals.
    EXPECT_EQ(s->choices().foot_font, "DejaVu Sans,16,BI");
    EXPECT_EQ(label(s, "font3")->font().pointSize(), 16);
    EXPECT_TRUE(label(s, "font3")->font().italic());
    // The list font's preset: B Lotus 14, neither bold (the B of the name) nor italic.
    next_font_.reset();
    s->click("treeviewfont");
    ASSERT_EQ(font_presets_.size(), 2u);
    EXPECT_EQ(font_presets_[1].family(), "B Lotus");
    EXPECT_FALSE(font_presets_[1].bold());
    s->click("ok");
    // The settings change during the click itself, so no settle() is needed before reading them.
    EXPECT_EQ(kcore::globals().printer[6], "DejaVu Sans,16,BI");
    // The line breaks on both sides show that the text fills a whole line.
    EXPECT_NE(read("FONT/PRINTER.CFG").find("\r\nDejaVu Sans,16,BI\r\n"), std::string::npos);
}

TEST_F(SettingScreen, ColourDialogOpensOnTheAreasOwnColourAndWhiteIsStored) {
    setting* s = open();
    // This is 255 in all three bytes, the highest colour number, and must not be taken for the
    // negative cancel answer.
    next_colour_ = 16777215;
    s->click("textcolor");
    ASSERT_EQ(colour_initials_.size(), 1u);
    // The current text colour is black, so a dialog opened on the current choice would fail here.
    EXPECT_NE(colour_initials_[0], QColor(0, 0, 0));  // not the current choice
    QLabel* font2 = label(s, "font2");
    font2->ensurePolished();
    EXPECT_EQ(text_colour(font2), QColor(255, 255, 255));
    QLabel* sw = label(s, "textcolortest");
    sw->ensurePolished();
    EXPECT_EQ(back_colour(sw), QColor(255, 255, 255));
    // A second choice opens on the area's colour again, not on white.
    next_colour_ = -1;
    s->click("textcolor");
    ASSERT_EQ(colour_initials_.size(), 2u);
    EXPECT_EQ(colour_initials_[1], colour_initials_[0]);
    // The second dialog was cancelled, so the white from the first must still be there.
    EXPECT_EQ(s->choices().text_colour, 16777215);
    // The pointer turns null when the screen is deleted, which tells deletion from mere hiding.
    QPointer<setting> alive = s;
    s->click("ok");
    settle();
    EXPECT_TRUE(alive.isNull());
    // White stands in the fifth line, the text colour. The second, third and sixth lines belong to
    // no picker and must still be written, and the last line ends with a break too.
    EXPECT_EQ(read("FONT/PRINTER.CFG"),
              "B Lotus,14,N\r\n0\r\n13355464\r\nB Lotus,18,N\r\n16777215\r\n15395047\r\nTahoma,12,N\r\n64\r\n");
    // Compares with the settings as they are after ok, so the style sheet must have been made from
    // the new values.
    EXPECT_EQ(read("html/main.css"), kcore::css_text(kcore::globals().printer));
}

TEST_F(SettingScreen, CancelledDialogsAndExitStoreNothing) {
    // A marker text that a write by the screen would replace. The temporary stream closes at the
    // end of the statement, before the screen opens.
    std::ofstream("FONT/PRINTER.CFG", std::ios::binary) << "as it was";
    setting* s = open();
    const kcore::SettingChoices before = s->choices();
    next_font_.reset();
    next_colour_ = -1;
    // Goes through all five pickers, with both dialogs answering as cancelled.
    for (const char* name : {"textfont", "pavarfont", "treeviewfont", "textcolor", "pavarcolor"}) s->click(name);
    const kcore::SettingChoices after = s->choices();
    EXPECT_EQ(after.list_font, before.list_font);
    EXPECT_EQ(after.text_font, before.text_font);
    EXPECT_EQ(after.foot_font, before.foot_font);
    EXPECT_EQ(after.text_colour, before.text_colour);
    EXPECT_EQ(after.foot_colour, before.foot_colour);
    // Choices, then exit: nothing is stored.
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(30);
    next_font_ = f;
    // 255 is full red and differs from the stored 64, so a store on exit would show.
    next_colour_ = 255;
    s->click("textfont");
    s->click("pavarcolor");
    QPointer<setting> alive = s;
    s->click("exit");
    settle();
    EXPECT_TRUE(alive.isNull());
    // Both the settings in memory and the file must be untouched.
    EXPECT_EQ(kcore::globals().printer, kcore::default_settings());
    EXPECT_EQ(read("FONT/PRINTER.CFG"), "as it was");
    // The html folder exists from SetUp, so a missing main.css means that nothing was written.
    EXPECT_FALSE(fs::exists("html/main.css"));
    // Opening again shows the stored values.
    setting* again = open();
    // A new screen reads the settings again and must show 18 and 64, not the dropped 30 and 255.
    EXPECT_EQ(label(again, "font2")->font().pointSize(), 18);
    EXPECT_EQ(again->choices().foot_colour, 64);
    delete again;
}

TEST_F(SettingScreen, EmptyFontLineKeepsTheDefaultPreviewAndIsStoredEmpty) {
    kcore::globals().printer[0] = "";
    setting* s = open();
    const QFont shown = label(s, "font1")->font();
    // The label keeps the base font it was made with, since an empty line sets none.
    EXPECT_NE(shown.family(), "B Lotus");
    next_font_.reset();
    // The dialog is cancelled, so the picker's text stays empty; a chosen font would have filled
    // it.
    s->click("font1");
    ASSERT_EQ(font_presets_.size(), 1u);
    EXPECT_EQ(font_presets_[0].family(), shown.family());  // the default font
    s->click("ok");
    EXPECT_EQ(kcore::globals().printer[0], "");
    // Five characters: the break that ends the empty first line, then the second line "0" with its
    // break. The empty line must be kept, or the later lines would move up.
    EXPECT_EQ(read("FONT/PRINTER.CFG").substr(0, 5), "\r\n0\r\n");
}

TEST_F(SettingScreen, KeysDoNothing) {
    QPointer<setting> s = open();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent() delivers the key at once, so its effect is complete when the call returns.
        QApplication::sendEvent(s.data(), &press);
    }
    // Had a key closed the screen, this would delete it and the pointer below would be null.
    settle();
    ASSERT_FALSE(s.isNull());
    EXPECT_FALSE(s->isHidden());
    EXPECT_FALSE(fs::exists("html/main.css"));
    delete s.data();
}

TEST_F(SettingScreen, HoverPicturesAreHiddenAndNamedAfterTheirAreas) {
    // The pictures must be on disk before open(), because the constructor hands them to the areas.
    QDir(dir_.path()).mkdir("image");
    const std::pair<const char*, const char*> pictures[] = {
        {"setting_ok.jpg", "Image1"},
        {"setting_cancel.jpg", "Image3"},
        {"setting-font-size.jpg", "textfont1"},
        {"setting-font-color.jpg", "textcolor1"},
        {"setting--feuilletonfont-color.jpg", "pavarcolor1"},
        {"setting--feuilletonfont-size.jpg", "pavarfont1"},
        {"setting-list-size.jpg", "treeviewfont1"},
    };
    for (const auto& [file, name] : pictures) {
        // 30 by 20 matches none of the areas, whose height is 44, so the size check below would
        // notice a picture stretched to its area.
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::green);
        ASSERT_TRUE(img.save(dir_.filePath(QStringLiteral("image/") + file)));
    }
    setting* s = open();
    for (const auto& [file, name] : pictures) {
        QLabel* hover = label(s, name);
        ASSERT_NE(hover, nullptr) << name;
        EXPECT_TRUE(hover->isHidden()) << name;
        EXPECT_EQ(hover->size(), QSize(30, 20)) << name;  // its own size
    }
    // The controls lie one over the other in the order they are made: each
    // hover picture just beneath its area, the swatches on top.
    const QStringList order = {"Image1",        "ok",           "Image3",        "exit",        "font2",
                               "font3",         "textfont1",    "textfont",      "textcolor1",  "textcolor",
                               "pavarcolor1",   "pavarcolor",   "pavarfont1",    "pavarfont",   "treeviewfont1",
                               "treeviewfont",  "font1",        "textcolortest", "pavarcolortest"};
    QStringList stacked;
    // Qt keeps child widgets in stacking order, lowest first, so this list can stand for what lies
    // over what. Children with other names are left out.
    for (QObject* child : s->children())
        if (child->isWidgetType() && order.contains(child->objectName())) stacked << child->objectName();
    EXPECT_EQ(stacked, order);
    delete s;
}

// The font dialog the screen opens lists the fonts that write Persian and
// shows its sample in Persian letters. A preset that writes Persian is
// chosen as it is; one that is missing or does not (the stored "B Lotus" on
// a machine without it, a Latin font) gives way to a listed one, upright
// and of the preset's weight as the preset is.
TEST(SettingFontDialog, ShowsAPersianSampleAndKeepsThePresetsLook) {
    // kept tells whether the family writes Persian on this machine, and so whether the dialog
    // should open on it unchanged.
    struct Case {
        QString family;
        bool bold, kept;
    } cases[] = {
        {QStringLiteral("Noto Naskh Arabic"), false, true},
        {QStringLiteral("DejaVu Sans"), false, true},
        {QStringLiteral("DejaVu Sans"), true, true},
        {QStringLiteral("B Lotus"), false, false},
        {QStringLiteral("Noto Serif"), false, false},
    };
    const QStringList persian = QFontDatabase::families(QFontDatabase::Arabic);
    for (const Case& c : cases) {
        QFont preset(c.family, 14);
        preset.setBold(c.bold);
        // Stops the test when the installed fonts do not suit the table, before the dialog is
        // blamed for it.
        ASSERT_EQ(persian.contains(c.family), c.kept) << c.family.toStdString();
        QStringList samples;
        QFont shown;
        // The dialog blocks in its own event loop, so the check is queued first and runs inside
        // that loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            // Without a dialog the samples stay empty, and the check for the Persian sample then
            // fails.
            if (!d) return;
            for (const QLineEdit* e : d->findChildren<QLineEdit*>()) samples << e->text();
            shown = d->currentFont();
            // Ends the dialog's loop as a cancel, so the call below returns no font.
            d->reject();
        });
        EXPECT_FALSE(kreader::setting::system_font_dialog(preset, nullptr));
        const std::string name = c.family.toStdString() + (c.bold ? " bold" : "");
        EXPECT_TRUE(samples.contains(QFontDatabase::writingSystemSample(QFontDatabase::Arabic)))
            << name << ": " << samples.join('|').toStdString();
        // The sample for "Any" is the one shown before a writing system is chosen, so finding it
        // would mean the switch had no effect.
        EXPECT_FALSE(samples.contains(QFontDatabase::writingSystemSample(QFontDatabase::Any))) << name;
        if (c.kept) {
            EXPECT_EQ(shown.family(), c.family) << name;
        } else {
            // Which family takes over depends on the machine, so it need just be one of the
            // Persian list.
            EXPECT_TRUE(persian.contains(shown.family())) << name << ": " << shown.family().toStdString();
        }
        EXPECT_EQ(shown.style(), QFont::StyleNormal) << name << ": " << shown.styleName().toStdString();
        EXPECT_FALSE(shown.styleName().contains(QStringLiteral("Condensed"))) << name << ": " << shown.styleName().toStdString();
        // Weight and size must come through from the preset even where the family was replaced.
        EXPECT_EQ(shown.bold(), c.bold) << name << ": " << shown.styleName().toStdString();
        EXPECT_EQ(shown.pointSize(), 14) << name;
    }
}
