#include "screens/notepad.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/cp1256.h"
#include "core/globals.h"
#include "widgets/hotarea.h"

using kreader::notepad_lib;

namespace {

std::string cp(const char* utf8) { return kcore::utf8_to_cp1256(utf8); }

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The page text a move to the notes appends, with its separator.
std::string piece(const char* utf8) { return cp(utf8) + "\r---------------------------\r"; }

// A working folder of its own and a main window to hold the notes windows.
class NotesScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        old_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        host_.resize(1024, 768);
        auto& g = kcore::globals();
        g.fishtext.clear();
        g.TETR_PR.clear();
        g.MATN_PR.clear();
    }
    void TearDown() override {
        QDir::setCurrent(old_);
        kcore::globals().fishtext.clear();
    }

    notepad_lib* open() {
        auto* n = new notepad_lib(&host_);
        n->set_print_dialog([this](QWidget*) {
            printed_.push_back({kcore::globals().TETR_PR, kcore::globals().MATN_PR});
        });
        n->show();
        return n;
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir_;
    QString old_;
    QWidget host_;
    std::vector<std::pair<std::string, std::string>> printed_;
};

}  // namespace

TEST_F(NotesScreen, AreasTipsAndHoverPictureNames) {
    QPointer<notepad_lib> n = open();
    EXPECT_EQ(n->objectName(), "notepad");
    EXPECT_EQ(n->windowTitle(), q("يادداشت"));
    EXPECT_EQ(n->edit()->layoutDirection(), Qt::RightToLeft);
    struct Area {
        const char* name;
        const char* tip;
    } areas[] = {{"printer", "چاپ يادداشت"},        {"clear", "خالي كردن يادداشت"},
                 {"save", "ذخيره يادداشت"},         {"open", "خواندن اطلاعات جديد"},
                 {"Exit", ""},                      {"minimize", ""}};
    for (const auto& a : areas) {
        kreader::HotArea* area = n->area(a.name);
        ASSERT_NE(area, nullptr) << a.name;
        EXPECT_EQ(area->toolTip(), q(a.tip)) << a.name;
        EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor) << a.name;
    }
    // The screen lies centred inside its host.
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(n->geometry()));
}

TEST_F(NotesScreen, EmptyNotesShowAnEmptyBoxAndStillPrint) {
    notepad_lib* n = open();
    EXPECT_TRUE(n->edit()->toPlainText().isEmpty());
    n->print();
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_[0].first, cp("يادداشت"));
    EXPECT_EQ(printed_[0].second, "");
}

TEST_F(NotesScreen, PrintTakesTheEditedTextWhileTheNotesKeepTheOldUntilExit) {
    const std::string old = piece("متن اول");
    kcore::globals().fishtext = old;
    QPointer<notepad_lib> n = open();
    EXPECT_EQ(n->edit()->toPlainText(), q("متن اول\n---------------------------\n"));
    n->edit()->moveCursor(QTextCursor::End);
    n->edit()->insertPlainText(q("افزوده"));
    n->print();
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_[0].second, old + cp("افزوده"));
    EXPECT_EQ(kcore::globals().fishtext, old);
    n->exit();
    settle();
    EXPECT_TRUE(n.isNull());
    EXPECT_EQ(kcore::globals().fishtext, old + cp("افزوده"));
}

TEST_F(NotesScreen, UnchangedNotesComeBackByteForByte) {
    const std::string old = piece("الف") + cp("ب\r\nج");
    kcore::globals().fishtext = old;
    notepad_lib* n = open();
    n->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, old);
}

TEST_F(NotesScreen, NoBreakSpacesAndHalfSpacesKeepTheirBytes) {
    // Page text brings no-break spaces (0xA0) and half-spaces (0x9D); neither
    // an untouched nor an edited box may turn them into other characters.
    const std::string old = cp("كتاب") + "\xa0" + cp("خانه") + "\x9d" + cp("ها") + "\r";
    kcore::globals().fishtext = old;
    notepad_lib* n = open();
    kreader::NotesHost& host = *n;
    EXPECT_EQ(host.text(), old);
    n->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, old);
    n = open();
    n->edit()->moveCursor(QTextCursor::End);
    n->edit()->insertPlainText(q("ب"));
    n->print();
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_[0].second, old + cp("ب"));
    n->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, printed_[0].second);
}

TEST_F(NotesScreen, TextMovedWhileOpenIsLostOnExit) {
    kcore::globals().fishtext = piece("يك");
    notepad_lib* n = open();
    kcore::globals().fishtext += piece("دو");  // the library screen's move meanwhile
    EXPECT_EQ(n->edit()->toPlainText(), q("يك\n---------------------------\n"));
    n->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, piece("يك"));
}

TEST_F(NotesScreen, ClearEmptiesBoxAndNotesAndExitKeepsThemEmpty) {
    kcore::globals().fishtext = piece("يك");
    notepad_lib* n = open();
    n->clear();
    EXPECT_TRUE(n->edit()->toPlainText().isEmpty());
    EXPECT_EQ(kcore::globals().fishtext, "");
    n->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, "");
}

TEST_F(NotesScreen, TwoWindowsEachFromTheNotesAsTheyWereAndTheLastExitDecides) {
    kcore::globals().fishtext = piece("يك");
    QPointer<notepad_lib> a = open();
    kcore::globals().fishtext += piece("دو");
    QPointer<notepad_lib> b = open();
    EXPECT_NE(a.data(), b.data());
    EXPECT_EQ(a->edit()->toPlainText(), q("يك\n---------------------------\n"));
    EXPECT_EQ(b->edit()->toPlainText(), q("يك\n---------------------------\nدو\n---------------------------\n"));
    b->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, piece("يك") + piece("دو"));
    a->exit();
    settle();
    EXPECT_TRUE(a.isNull() && b.isNull());
    EXPECT_EQ(kcore::globals().fishtext, piece("يك"));
}

TEST_F(NotesScreen, EscapeChangesNothing) {
    kcore::globals().fishtext = piece("يك");
    QPointer<notepad_lib> n = open();
    n->edit()->setFocus();
    for (QWidget* target : {static_cast<QWidget*>(n->edit()), static_cast<QWidget*>(n.data())}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    settle();
    ASSERT_FALSE(n.isNull());
    EXPECT_FALSE(n->isHidden());
    EXPECT_EQ(n->edit()->toPlainText(), q("يك\n---------------------------\n"));
    EXPECT_EQ(kcore::globals().fishtext, piece("يك"));
    delete n.data();
}

TEST_F(NotesScreen, ImportedTextReplacesTheBoxAndReachesTheNotesOnExit) {
    notepad_lib* n = open();
    kreader::NotesHost& host = *n;
    host.set_text(cp("خط 1\r\nخط 2"));
    EXPECT_EQ(n->edit()->toPlainText(), q("خط 1\nخط 2"));
    EXPECT_EQ(host.text(), cp("خط 1\r\nخط 2"));
    EXPECT_EQ(host.notes_window(), n);
    n->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, cp("خط 1\r\nخط 2"));
}

TEST_F(NotesScreen, HoverPicturesAreHiddenAndNamedAsTheScreenNamesThem) {
    QDir(dir_.path()).mkdir("image");
    const std::pair<const char*, const char*> pictures[] = {
        {"notepage--print.png", "printer01"}, {"notepage--delete.png", "clear01"},
        {"notepage--save.png", "save01"},     {"notepage--copy.png", "open01"},
        {"mini.png", "exit1"},                {"retern.png", "minimize1"},
    };
    for (const auto& [file, name] : pictures) {
        QImage img(30, 20, QImage::Format_ARGB32);
        img.fill(Qt::green);
        ASSERT_TRUE(img.save(dir_.filePath(QStringLiteral("image/") + file)));
    }
    notepad_lib* n = open();
    for (const auto& [file, name] : pictures) {
        QLabel* hover = n->findChild<QLabel*>(name);
        ASSERT_NE(hover, nullptr) << name;
        EXPECT_TRUE(hover->isHidden()) << name;
        EXPECT_EQ(hover->size(), QSize(30, 20)) << name;
    }
    delete n;
}
