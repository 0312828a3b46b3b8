/*
 * Tests the notes window through real widgets, following text from the global fishtext into the
 * edit box and back. Each test sets fishtext before opening a window, because the constructor
 * reads it, then edits or acts and compares the bytes stored by exit. The fixture gives every test
 * an empty working folder and cleared globals, and replaces the print dialog with a recorder. The
 * later tests send key events through a small helper, to check that edits leave untouched line
 * breaks as they were.
 */
#include "screens/notepad.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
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
    // The globals outlive a single test, so they are cleared here. The current folder becomes an
    // empty temporary one, where picture files are absent unless a test writes them.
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
        // The old folder is restored before dir_ is destroyed and removes the temporary one, so
        // the process is not left in a deleted folder.
        QDir::setCurrent(old_);
        kcore::globals().fishtext.clear();
    }

    // host_ owns the window, so one that a test leaves open is destroyed with the fixture.
    notepad_lib* open() {
        auto* n = new notepad_lib(&host_);
        // Copies the globals at the moment the dialog would open, which also proves that print()
        // has filled them by then.
        n->set_print_dialog([this](QWidget*) {
            printed_.push_back({kcore::globals().TETR_PR, kcore::globals().MATN_PR});
        });
        n->show();
        return n;
    }
    // Closing a window only posts its deletion, and no event loop runs here to carry it out.
    // Without this call a QPointer would still be set after exit().
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir_;
    QString old_;
    QWidget host_;
    std::vector<std::pair<std::string, std::string>> printed_;
};

}  // namespace

// No picture files exist in this test, so it also shows that the areas are made when their hover
// pictures cannot load. Areas given a null tip report an empty one.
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

// Printing is not skipped for empty notes: the recorder is called once, with the title and an
// empty text.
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
    // The notes end in a break, so the end of the box is an empty last line. The added word
    // follows the final CR and brings no break of its own.
    n->edit()->moveCursor(QTextCursor::End);
    n->edit()->insertPlainText(q("افزوده"));
    n->print();
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_[0].second, old + cp("افزوده"));
    EXPECT_EQ(kcore::globals().fishtext, old);
    n->exit();
    settle();
    // The QPointer turns null only when the window is really deleted, so this checks the
    // delete-on-close behaviour as well as the stored text.
    EXPECT_TRUE(n.isNull());
    EXPECT_EQ(kcore::globals().fishtext, old + cp("افزوده"));
}

// The notes hold two lone CRs and one CR LF. The box shows all three as the same line break, so
// the bytes can only come back from the breaks recorded at filling.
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
    // Reads through the same interface that import and export get. toPlainText() would not do for
    // this check, as it turns no-break spaces into ordinary blanks.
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

// The box is a snapshot taken at opening. Exit replaces fishtext as a whole rather than merging,
// so the piece appended meanwhile disappears.
TEST_F(NotesScreen, TextMovedWhileOpenIsLostOnExit) {
    kcore::globals().fishtext = piece("يك");
    notepad_lib* n = open();
    kcore::globals().fishtext += piece("دو");  // the library screen's move meanwhile
    EXPECT_EQ(n->edit()->toPlainText(), q("يك\n---------------------------\n"));
    n->exit();
    settle();
    EXPECT_EQ(kcore::globals().fishtext, piece("يك"));
}

// After clear() the later exit writes the text of the empty box, so the old notes must not come
// back from it.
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

// Window a holds one piece and b holds two. When b exits, both pieces are stored; when a exits
// afterwards, its older snapshot replaces them and one piece remains.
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
    // The events go straight to the box and then to the window, so the result does not depend on
    // which widget really has the focus.
    for (QWidget* target : {static_cast<QWidget*>(n->edit()), static_cast<QWidget*>(n.data())}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    // Had Escape closed the window, its pending deletion would be carried out here and the next
    // check would see a null pointer.
    settle();
    ASSERT_FALSE(n.isNull());
    EXPECT_FALSE(n->isHidden());
    EXPECT_EQ(n->edit()->toPlainText(), q("يك\n---------------------------\n"));
    EXPECT_EQ(kcore::globals().fishtext, piece("يك"));
    delete n.data();
}

// set_text() changes only the box; fishtext gets the imported text at exit. The CR LF counts as
// one break, so the box shows two lines, not three.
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
    // The pictures must be on disk before open(), because the constructor loads them.
    QDir(dir_.path()).mkdir("image");
    const std::pair<const char*, const char*> pictures[] = {
        {"notepage--print.png", "printer01"}, {"notepage--delete.png", "clear01"},
        {"notepage--save.png", "save01"},     {"notepage--copy.png", "open01"},
        {"mini.png", "exit1"},                {"retern.png", "minimize1"},
    };
    for (const auto& [file, name] : pictures) {
        // The 30 by 20 size differs from that of the click areas, so the size check below shows
        // that the label takes its size from the picture.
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

namespace {

// Edits made as a user makes them: the cursor placed, keys pressed.
struct Box {
    // Not owned; the box must outlive this helper's use.
    QPlainTextEdit* e;
    // Lines count from 0 and are text blocks, so each break in the box starts a new one.
    void at(int line, int column) {  // column -1: the line's end
        QTextCursor c(e->document()->findBlockByNumber(line));
        if (column < 0) c.movePosition(QTextCursor::EndOfBlock);
        else c.setPosition(c.position() + column);
        e->setTextCursor(c);
    }
    void select(int line, int column, int to_line, int to_column) {
        at(to_line, to_column);
        const int end = e->textCursor().position();
        at(line, column);
        QTextCursor c = e->textCursor();
        c.setPosition(end, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
    // The box inserts the text carried by the press, so letters need no matching key code.
    // sendEvent delivers at once, and the edit is done when this returns.
    void key(int k, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(e, &press);
        QApplication::sendEvent(e, &release);
    }
    void type(const char* utf8) {
        for (QChar ch : QString::fromUtf8(utf8)) {
            // A newline is sent as the Return key, so the break is made by the box's own key
            // handling, unlike the pasted lines, which go in through insertPlainText.
            if (ch == QLatin1Char('\n')) key(Qt::Key_Return, QStringLiteral("\r"));
            else key(Qt::Key_unknown, QString(ch));
        }
    }
    void all() { e->selectAll(); }
};

}  // namespace

TEST_F(NotesScreen, AnEditKeepsTheBreaksItDidNotTouch) {
    const std::string sep = "\r---------------------------\r";
    // The six breaks are, in order, CR LF, CR, CR, LF, CR, CR. With the kinds mixed, a break that
    // took its neighbour's bytes after an edit would show in the result.
    const std::string notes = "one\r\ntwo" + sep + "three\nfour" + sep;
    // Lines of the box: 0 one, 1 two, 2 ---, 3 three, 4 four, 5 ---, 6 (empty).
    struct Case {
        const char* what;
        std::string notes;
        std::function<void(Box&)> edit;
        // The exact bytes expected after exit. Breaks made by the edit are CR LF, and removed ones
        // vanish without affecting the rest: joining "three" and "four" drops only the LF between
        // them, and the CR after "four" stays.
        std::string want;
    } cases[] = {
        {"unchanged", notes, [](Box&) {}, notes},
        {"a letter typed", notes, [](Box& b) { b.at(0, -1), b.type("!"); }, "one!\r\ntwo" + sep + "three\nfour" + sep},
        {"a letter typed at the end", notes, [](Box& b) { b.at(6, 0), b.type("x"); }, notes + "x"},
        {"a line typed", notes, [](Box& b) { b.at(6, 0), b.type("new\n"); }, notes + "new\r\n"},
        {"a break typed inside a line", notes, [](Box& b) { b.at(1, 2), b.type("\n"); },
         "one\r\ntw\r\no" + sep + "three\nfour" + sep},
        {"two lines joined", notes, [](Box& b) { b.at(4, 0), b.key(Qt::Key_Backspace); },
         "one\r\ntwo" + sep + "threefour" + sep},
        {"two lines joined from the end of the first", notes, [](Box& b) { b.at(3, -1), b.key(Qt::Key_Delete); },
         "one\r\ntwo" + sep + "threefour" + sep},
        {"a line deleted", notes, [](Box& b) { b.select(3, 0, 4, 0), b.key(Qt::Key_Delete); },
         "one\r\ntwo" + sep + "four" + sep},
        {"edits at both ends", notes, [](Box& b) { b.select(0, 0, 0, 3), b.type("ONE"), b.at(6, 0), b.type("end"); },
         "ONE\r\ntwo" + sep + "three\nfour" + sep + "end"},
        {"an edit in the middle of each piece", notes, [](Box& b) { b.at(1, -1), b.type("!"), b.at(4, -1), b.type("!"); },
         "one\r\ntwo!" + sep + "three\nfour!" + sep},
        {"lines pasted", notes, [](Box& b) { b.at(1, 1), b.e->insertPlainText(QStringLiteral("p\nq")); },
         "one\r\ntp\r\nqwo" + sep + "three\nfour" + sep},
        {"everything replaced", notes, [](Box& b) { b.all(), b.type("a\nb"); }, "a\r\nb"},
        {"emptied", notes, [](Box& b) { b.all(), b.key(Qt::Key_Delete); }, ""},
        {"typed into empty notes", "", [](Box& b) { b.type("a\n\nb"); }, "a\r\n\r\nb"},
        {"all but the first line replaced", "a\r---------------------------\rb\r\nc\nd",
         [](Box& b) { b.select(1, 0, 4, -1), b.type("x"); }, "a\rx"},
        // The CR and the LF stay two breaks: the emptied line is still there.
        {"a line emptied between a CR and an LF", "a\rb\nc", [](Box& b) { b.select(1, 0, 1, 1), b.key(Qt::Key_Delete); },
         "a\r\r\nc"},
    };
    for (auto& c : cases) {
        kcore::globals().fishtext = c.notes;
        QPointer<notepad_lib> n = open();
        Box box{n->edit()};
        c.edit(box);
        // Taken before exit(), since the box is gone once settle() has run.
        const QString shown = n->edit()->toPlainText();
        n->exit();
        settle();
        EXPECT_EQ(kcore::globals().fishtext, c.want) << c.what;
        // Opened again, the box shows the lines the user left.
        n = open();
        // Guards against breaks that merge when stored. With "b" removed from "a\rb\nc", writing
        // CR and LF side by side would read back as one break and lose the empty line; storing
        // "a\r\r\nc" keeps three lines.
        EXPECT_EQ(n->edit()->toPlainText(), shown) << c.what;
        // Deleted directly, without exit(), as this second window was opened only to look at.
        delete n.data();
    }
}

TEST_F(NotesScreen, LongNotesKeepEveryBreakAroundEditsFarApart) {
    std::string notes;
    for (int i = 0; i < 3000; ++i) notes += "line " + std::to_string(i) + "\r";
    kcore::globals().fishtext = notes;
    notepad_lib* n = open();
    Box box{n->edit()};
    box.at(0, -1), box.type("x");
    box.at(2999, -1), box.type("y");
    n->exit();
    settle();
    std::string want = notes;
    want.insert(want.find('\r'), "x");
    want.insert(want.size() - 1, "y");
    // Compared whole, not printed: the notes run to 30 KB.
    EXPECT_EQ(kcore::globals().fishtext.size(), want.size());
    EXPECT_TRUE(kcore::globals().fishtext == want) << "a break changed its bytes";
}
