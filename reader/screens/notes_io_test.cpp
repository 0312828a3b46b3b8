/*
 * Runs notes_export and notes_import against real files in temporary folders, with code answering
 * wherever a user would be asked. A Host stands in for the notes screen, a Chooser hands over a
 * fixed path instead of a dialog, and environment variables select the viewer and soffice
 * programs. Results are read back from the written files, the Host's text and globals().fishtext,
 * and failures from the log FONT/ERROR.MSG under the working folder. The chooser, the environment,
 * the working folder and fishtext belong to the whole process, so a test sets what it relies on
 * before the call, and the scope helpers undo their part when they are destroyed.
 */
#include "screens/notes_io.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/cp1256.h"
#include "core/date.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/notes.h"
#include "core/test_support.h"
#include "qt_test_support.h"
#include "office/office.h"
#include "screens/msgbox.h"
#include "screens/notes_files.h"
#include "widgets/notice.h"

using namespace kreader;
using kcore::test::GoOn;
using kreader::test::when_shown;

namespace {

// An edit box reduced to a string: what an import puts in can be compared byte for byte, with no
// widget changing line ends on the way.
class Host : public NotesHost {
public:
    QWidget window;
    std::string box;
    // Counts the calls of set_text, so a test can tell notes that were left alone from notes
    // overwritten with the same text.
    int sets = 0;
    QWidget* notes_window() override { return &window; }
    std::string text() const override { return box; }
    void set_text(std::string_view t) override {
        box = std::string(t);
        ++sets;
    }
};

std::string cp(const char* utf8) { return kcore::utf8_to_cp1256(utf8); }

// A file that cannot be opened gives an empty string, the same as an empty file. Tests that depend
// on the difference check QFile::exists as well.
std::string read(const QString& path) {
    std::ifstream f(QFile::encodeName(path).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Binary mode keeps CR, LF and control bytes as given, and an existing file is cut to the new
// content. The stream closes on return, so the file is complete before the code under test opens
// it.
void write(const QString& path, const std::string& bytes) {
    std::ofstream f(QFile::encodeName(path).toStdString(), std::ios::binary);
    f << bytes;
}

// The dialogs answer with a fixed path and count their calls.
struct Chooser {
    std::string path;
    int calls = 0;
    std::string default_name;
    // The chooser that was installed before, put back by the destructor; nested or successive
    // Choosers therefore have to end in the reverse order of their making.
    NotesFileChooser old;
    explicit Chooser(std::string p) : path(std::move(p)) {
        // The lambda holds `this`, so a Chooser must stay where it was constructed for as long as
        // it is installed. It ignores the `save` flag: one object answers an import and an export
        // alike.
        old = install_notes_file_chooser([this](QWidget*, bool, const std::string& def) {
            ++calls;
            default_name = def;
            return path;
        });
    }
    ~Chooser() { install_notes_file_chooser(old); }
};

// Viewers are not started by these tests.
struct NoViewer {
    // `true` is the Unix command that does nothing and reports success, so showing an export
    // counts as having worked and adds no line to the log.
    NoViewer() { qputenv("KESTORIN_VIEWER", "true"); }
    ~NoViewer() { qunsetenv("KESTORIN_VIEWER"); }
};

// The working folder (where FONT\ERROR.MSG is written) in a temporary folder.
struct InFolder {
    // Initialised before the constructor body runs, hence it holds the folder that was current
    // before setCurrent.
    QString old = QDir::currentPath();
    explicit InFolder(const QString& dir) { QDir::setCurrent(dir); }
    ~InFolder() { QDir::setCurrent(old); }
};

// Lines end in a lone CR, as in the edit box. The last line has 30 + 1 + 30 = 61 characters, with
// its one space in the middle, which makes it long enough for the notes' line breaking to split it
// there.
const std::string kNotes = cp("سلام دنيا\r---------------------------\r") + std::string(30, 'a') + " " +
                           std::string(30, 'b') + "\r";

}  // namespace

// The empty text is noticed before the chooser is called, so the path given here is never used;
// the user gets a notice instead of a dialog.
TEST(NotesIo, EmptyNotesOpenNoDialog) {
    Host h;
    kcore::globals().fishtext = "old notes";
    Chooser c("/nowhere/x.txt");
    notes_export(h);
    EXPECT_EQ(c.calls, 0);
    ASSERT_NE(notice_window(), nullptr);
    EXPECT_EQ(kcore::globals().fishtext, "old notes");
}

TEST(NotesIo, TextExportIsByteForByteUnderTheCapitalName) {
    NoViewer v;
    QTemporaryDir dir;
    Host h;
    h.box = kNotes;
    Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("my notes.txt"))).toStdString());
    notes_export(h);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.default_name, kcore::notes::export_name(kcore::m2sh(kcore::today())));
    // Tells the two spellings apart, which takes a file system that distinguishes capitals from
    // small letters.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("my notes.txt"))));
    EXPECT_EQ(read(dir.filePath(QStringLiteral("MY NOTES.TXT"))), kNotes);
}

TEST(NotesIo, TextExportShowsInTheReadersOwnWindow) {
    // A desktop opener in PATH that leaves a mark: it serves the HTML page,
    // not the text, whose windows-1256 bytes desktop editors misread.
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    const QString opener = dir.filePath(QStringLiteral("bin/xdg-open"));
    const QString mark = dir.filePath(QStringLiteral("opened"));
    // The script appends its first argument as one line per start, so the mark records both what
    // was opened and how many times.
    write(opener, "#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(mark).toStdString() + "'\n");
    QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front of the old PATH, so this xdg-open is found before an installed one
    // while the shell and other tools remain reachable.
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ":" + path);
    // A viewer named by the variable would take the place of the choice this test is about.
    qunsetenv("KESTORIN_VIEWER");
    Host h;
    h.box = kNotes;
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("n.txt"))).toStdString());
        notes_export(h);
    }
    QWidget* viewer = nullptr;
    // The viewer is not handed back by the export, so it is looked up among the top-level windows
    // by its object name; a hidden one left from earlier does not count.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("office_viewer") && w->isVisible()) viewer = w;
    ASSERT_NE(viewer, nullptr);
    auto* edit = qobject_cast<QPlainTextEdit*>(viewer);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->toPlainText().contains(QString::fromUtf8("سلام دنيا")));
    // Right to left and flush right as in the notes editor, the hyphen line
    // and the Latin line too.
    QApplication::processEvents();
    const QTextOption option = edit->document()->defaultTextOption();
    EXPECT_EQ(option.textDirection(), Qt::RightToLeft);
    // The document margin lies on both sides of the text, so it is taken off twice to get the
    // width a line can fill.
    const qreal width = edit->viewport()->width() - 2 * edit->document()->documentMargin();
    // With a very narrow viewport the check of the right edge below would prove little.
    ASSERT_GT(width, 100);
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        // An empty block, such as the one after the closing line end, has no text whose position
        // could be measured.
        if (b.text().isEmpty()) continue;
        ASSERT_TRUE(b.layout() && b.layout()->lineCount() > 0) << b.text().toStdString();
        const QRectF line = b.layout()->lineAt(0).naturalTextRect();
        // naturalTextRect covers just the text itself, so a short line set flush left would end
        // far from the right edge. Eight pixels are allowed for rounding and the margin.
        EXPECT_GT(line.right(), width - 8) << b.text().toStdString() << ": " << line.left() << ".." << line.right();
    }
    viewer->close();
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("n.htm"))).toStdString());
        notes_export(h);
    }
    // The opener runs as a process of its own and may finish after the export returns. The wait
    // ends as soon as the mark exists, and after 100 rounds of 50 ms, 5 seconds, at the latest.
    for (int i = 0; i < 100 && !QFile::exists(mark); ++i) QThread::msleep(50);
    qputenv("PATH", path);
    // Only the page went to the opener.
    EXPECT_EQ(read(mark), QFile::encodeName(dir.filePath(QStringLiteral("N.HTM"))).toStdString() + "\n");
}

TEST(NotesIo, HtmlExportAndImport) {
    NoViewer v;
    QTemporaryDir dir;
    Host h;
    h.box = kNotes;
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("n.htm"))).toStdString());
        notes_export(h);
    }
    const std::string page = read(dir.filePath(QStringLiteral("N.HTM")));
    EXPECT_EQ(page, kcore::notes::html_page(kcore::notes::lines(kNotes)));
    // The 61-character line becomes two page lines of 30 characters each; the space where it was
    // split is dropped, and both halves get their own <BR> and CRLF.
    EXPECT_NE(page.find("<BR>" + std::string(30, 'a') + "\r\n<BR>" + std::string(30, 'b') + "\r\n"), std::string::npos);

    // The longer extension .html is used on purpose: an export writes .htm, but an import has to
    // accept both.
    write(dir.filePath(QStringLiteral("in.html")), "<html><body><b>" + cp("متن") + "</b>&nbsp;x</body></html>");
    Host in;
    in.box = "before";
    Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("in.html"))).toStdString());
    notes_import(in);
    // The tags are gone and &nbsp; has become an ordinary space. The earlier text "before" is
    // replaced, not added to.
    EXPECT_EQ(in.box, cp("متن") + " x");
    EXPECT_EQ(kcore::globals().fishtext, in.box);
}

TEST(NotesIo, TextImportKeepsTheBytes) {
    QTemporaryDir dir;
    // CRLF beside a lone CR, a control byte and 0xff: a conversion of line ends or characters
    // anywhere on the way would change this text.
    const std::string bytes = cp("خط يك\r\nخط دو\r") + "\x01\xff";
    write(dir.filePath(QStringLiteral("a.txt")), bytes);
    Host h;
    Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("a.txt"))).toStdString());
    notes_import(h);
    EXPECT_EQ(h.box, bytes);
    EXPECT_EQ(kcore::globals().fishtext, bytes);
}

TEST(NotesIo, OtherKindsAndCancelChangeNothing) {
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("a.pdf")), "%PDF");
    kcore::globals().fishtext = "kept";
    // Two ways to do nothing: a path whose extension has no import kind, and the empty path that
    // stands for a cancelled dialog.
    for (const std::string& path : {QFile::encodeName(dir.filePath(QStringLiteral("a.pdf"))).toStdString(),
                                    std::string()}) {
        Host h;
        h.box = "kept";
        Chooser c(path);
        notes_import(h);
        EXPECT_EQ(h.sets, 0) << path;
        EXPECT_EQ(kcore::globals().fishtext, "kept");
        notes_export(h);  // nothing written for a path of no kind
        // The one file is a.pdf itself; an export to the capital name would have made a second,
        // A.PDF.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << path;
    }
}

// The read fails inside the guard, which then yields false, so the import skips both set_text and
// the change of fishtext.
TEST(NotesIo, MissingFileKeepsTheNotes) {
    Host h;
    h.box = "kept";
    kcore::globals().fishtext = "kept";
    Chooser c("/nonexistent-folder/x.txt");
    notes_import(h);
    EXPECT_EQ(h.sets, 0);
    EXPECT_EQ(kcore::globals().fishtext, "kept");
}

TEST(NotesIo, WithoutLibreOfficeTheNotInstalledMessages) {
    qputenv("KESTORIN_SOFFICE", "");
    QTemporaryDir dir;
    struct Case { const char* name; const char* message; bool import; } cases[] = {
        {"n.xls", "بر روي سيستم شما نرم افزار اکسل از مجموعه آفيس نصب نشده است", false},
        {"n.doc", "بر روي سيستم شما نرم افزار ورد از مجموعه آفيس نصب نشده است", false},
        {"n.doc", "بر روي سيستم شما نرم افزار ورد از مجموعه آفيس نصب نشده است", true},
    };
    // The failed creation reaches the log before the message shows.
    InFolder in(dir.path());
    const QString log = dir.filePath(QStringLiteral("FONT/ERROR.MSG"));
    int logged = 0;
    for (const auto& k : cases) {
        Host h;
        h.box = "notes";
        // Gives the import case a document beside the log. Its content does not matter, since the
        // check for the office program comes before the file is read.
        write(dir.filePath(QStringLiteral("N.DOC")), "x");
        Chooser c(QFile::encodeName(dir.filePath(QString::fromLatin1(k.name))).toStdString());
        QString seen;
        // Has to be armed before the call below, because the message appears during that call;
        // closing it lets the call return, after which `seen` can be checked.
        when_shown<MsgBox>([&seen](MsgBox* b) {
            seen = QString::fromStdString(kcore::cp1256_to_utf8(b->plan().text));
            b->close();
        });
        if (k.import) notes_import(h);
        else notes_export(h);
        EXPECT_EQ(seen, QString::fromUtf8(k.message)) << k.name;
        EXPECT_EQ(h.box, "notes");
        const std::string lines = read(log);
        // The log grows through the loop, so the expected count goes 1, 2, 3: one new line for
        // each case.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), ++logged) << k.name;
        EXPECT_NE(lines.rfind("NOTEPAD_LIB"), std::string::npos) << lines;
    }
    qunsetenv("KESTORIN_SOFFICE");
}

TEST(NotesIo, AViewerThatDoesNotStartIsLogged) {
    QTemporaryDir dir;
    InFolder in(dir.path());
    // A path in the fresh temporary folder, where no such program exists, so that starting the
    // viewer is sure to fail.
    qputenv("KESTORIN_VIEWER", QFile::encodeName(dir.filePath(QStringLiteral("no-such-viewer"))));
    Host h;
    h.box = kNotes;
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("n.htm"))).toStdString());
        notes_export(h);
    }
    qunsetenv("KESTORIN_VIEWER");
    // Writing and showing are guarded separately: the viewer is started after the write has
    // succeeded, and its failure does not undo the page.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("N.HTM"))));  // the page stays written
    const std::string lines = read(dir.filePath(QStringLiteral("FONT/ERROR.MSG")));
    EXPECT_NE(lines.find("NOTEPAD_LIB"), std::string::npos) << lines;
    EXPECT_NE(lines.find("no-such-viewer"), std::string::npos) << lines;
}

TEST(NotesIo, AnExportIntoAMissingFolderIsLoggedAsAMissingFile) {
    // The write goes through a new file beside the target, whose creation
    // fails in a missing folder: no question, the number 1.
    NoViewer v;
    // Counts the questions a failure would put to the user; the check at the end expects none.
    GoOn go_on;
    QTemporaryDir dir;
    InFolder in(dir.path());
    for (const char* name : {"x.txt", "x.htm"}) {
        Host h;
        h.box = kNotes;
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("missing/") + QString::fromLatin1(name))).toStdString());
        notes_export(h);
    }
    const std::string lines = read(dir.filePath(QStringLiteral("FONT/ERROR.MSG")));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
    // The error number is right-aligned in six columns, so 1 appears as five spaces and a digit.
    // Moving `at` one past each match keeps the search from finding the same entry again.
    std::size_t at = 0, ones = 0;
    while ((at = lines.find(" E:     1 ", at)) != std::string::npos) ++ones, ++at;
    EXPECT_EQ(ones, 2u) << lines;
    EXPECT_EQ(go_on.questions, 0);
    // The export must not create the folder on its own to make the write succeed.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST(NotesIo, AnExportOverAFileTheUserMayNotWriteIsLoggedAndKeepsIt) {
    NoViewer v;
    GoOn go_on;
    QTemporaryDir dir;
    InFolder in(dir.path());
    // The log's folder is made beforehand and named to OrdinaryUser below, so that the failure can
    // still be logged while the rights are reduced.
    QDir(dir.path()).mkdir(QStringLiteral("FONT"));
    for (const char* name : {"X.TXT", "X.HTM"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        write(path, "old");
        // Under POSIX, renaming a new file over this one needs rights to the folder, not to the
        // file. The old content therefore survives only if the export respects the target's own
        // read-only mode.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        Host h;
        h.box = kNotes;
        Chooser c(QFile::encodeName(path).toStdString());
        // Root is not held back by permission bits, so the export has to run as another user. The
        // object ends with each round, which gives the rights back before the next file is set up
        // and before the results are read.
        kcore::test::OrdinaryUser user({QFile::encodeName(dir.path()).toStdString(),
                                        QFile::encodeName(dir.filePath(QStringLiteral("FONT"))).toStdString()});
        if (!user.ok()) GTEST_SKIP() << "cannot run as an ordinary user (seteuid to nobody failed)";
        notes_export(h);
    }
    for (const char* name : {"X.TXT", "X.HTM"}) EXPECT_EQ(read(dir.filePath(QString::fromLatin1(name))), "old") << name;
    const std::string lines = read(dir.filePath(QStringLiteral("FONT/ERROR.MSG")));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
    std::size_t at = 0, denied = 0;
    while ((at = lines.find(" E:  1705 ", at)) != std::string::npos) ++denied, ++at;
    EXPECT_EQ(denied, 2u) << lines;
    // The two files are X.TXT and X.HTM. The listing does not go into FONT, so the log is not
    // counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no new file left behind";
}

// A stand-in soffice: `behaviour` decides what a conversion does. "ok" writes
// the converted file where soffice would; the others fail as soffice does.
QString fake_soffice(const QTemporaryDir& dir, const char* behaviour) {
    const QString path = dir.filePath(QStringLiteral("soffice-") + QString::fromLatin1(behaviour));
    // The loop remembers the previous argument to pick up the values of --outdir and --convert-to,
    // and `in` ends as the last argument, the source file. ${a%%:*} cuts a filter name off the
    // type: with --outdir /t --convert-to xls:F and /t/a.htm, the result is /t/a.xls. "error" and
    // "partial" end with an echo and so exit with status 0; the caller can learn of the failure
    // only from the error output.
    write(path, std::string("#!/bin/sh\n"
                            "out=; to=; prev=; for a; do\n"
                            "  [ \"$prev\" = --outdir ] && out=$a; [ \"$prev\" = --convert-to ] && to=${a%%:*}\n"
                            "  prev=$a; in=$a\n"
                            "done\n"
                            "base=$(basename \"$in\"); made=\"$out/${base%.*}.$to\"\n"
                            "case ") + behaviour + " in\n"
                "  ok) printf new > \"$made\" ;;\n"
                "  error) echo 'Error: source file could not be loaded' >&2 ;;\n"
                "  partial) printf half > \"$made\"; echo 'Error: Please verify input parameters' >&2 ;;\n"
                "  crash) kill -SEGV $$ ;;\n"
                "esac\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

TEST(NotesIo, OfficeExportReplacesAnExistingFileOnlyAfterAConversionThatWorked) {
    NoViewer v;
    GoOn go_on;
    QTemporaryDir dir;
    InFolder in(dir.path());
    struct Case { const char* behaviour; const char* chosen; const char* written; std::string after; } cases[] = {
        {"error", "c.xls", "C.XLS", "old"},   {"partial", "c.xls", "C.XLS", "old"},
        {"crash", "c.xls", "C.XLS", "old"},   {"error", "d.doc", "D.DOC", "old"},
        {"crash", "d.doc", "D.DOC", "old"},   {"ok", "c.xls", "C.XLS", "new"},
        {"ok", "d.doc", "D.DOC", "new"},
    };
    for (const auto& k : cases) {
        const QString target = dir.filePath(QString::fromLatin1(k.written));
        // Each round starts from "old" again, so a result cannot come from the case before it.
        write(target, "old");
        qputenv("KESTORIN_SOFFICE", QFile::encodeName(fake_soffice(dir, k.behaviour)));
        Host h;
        h.box = kNotes;
        Chooser c(QFile::encodeName(dir.filePath(QString::fromLatin1(k.chosen))).toStdString());
        notes_export(h);
        // In the "partial" case a file with "half" in it was made, yet the target must still hold
        // "old": the converter's output may not reach the target until the conversion is known to
        // be good.
        EXPECT_EQ(read(target), k.after) << k.behaviour << " " << k.chosen;
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(k.chosen)))) << k.chosen;
    }
    qunsetenv("KESTORIN_SOFFICE");
    // Nothing but the targets and the log is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.XLS"), QStringLiteral("*.DOC")}, QDir::Files).size(), 2);
}

// A conversion that fails (an "Error:" line, a crash, a document soffice
// rejects) is a failing office call: logged as such (1098), with no question
// whose No would end the program, and the notes stay.
TEST(NotesIo, AFailedConversionIsLoggedAndAsksNothing) {
    NoViewer v;
    GoOn go_on;
    QTemporaryDir dir;
    InFolder in(dir.path());
    // In capitals already and used for the import cases, which open the path as chosen; an export
    // to d.doc goes to D.DOC and leaves it alone.
    write(dir.filePath(QStringLiteral("IN.DOC")), "not a document");
    struct Case { const char* behaviour; const char* path; bool import; } cases[] = {
        {"error", "c.xls", false}, {"partial", "c.xls", false}, {"crash", "c.xls", false},
        {"error", "d.doc", false}, {"crash", "d.doc", false},   {"error", "IN.DOC", true},
        {"crash", "IN.DOC", true},
    };
    int logged = 0;
    for (const auto& k : cases) {
        qputenv("KESTORIN_SOFFICE", QFile::encodeName(fake_soffice(dir, k.behaviour)));
        kcore::globals().fishtext = "kept";
        // A successful document import fills the clipboard, so a known text in it shows whether a
        // failed one touched it.
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        Host h;
        h.box = kNotes;
        Chooser c(QFile::encodeName(dir.filePath(QString::fromLatin1(k.path))).toStdString());
        if (k.import) notes_import(h);
        else notes_export(h);
        const std::string lines = read(dir.filePath(QStringLiteral("FONT/ERROR.MSG")));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), ++logged) << k.behaviour << " " << k.path << lines;
        // Takes the last line with its line end. The search starts at size - 2 to step over the
        // final newline: in "a\nb\n" it starts at 2, finds the newline at 1 and keeps "b\n". With
        // a single line nothing is found, and npos + 1 wraps to 0, so the whole text is kept.
        const std::string last = lines.substr(lines.rfind('\n', lines.size() - 2) + 1);
        EXPECT_NE(last.find("NOTEPAD_LIB E:  1098 M: LibreOffice"), std::string::npos) << last;
        EXPECT_EQ(go_on.questions, 0) << k.behaviour << " " << k.path;
        EXPECT_EQ(h.box, kNotes);
        EXPECT_EQ(h.sets, 0);
        EXPECT_EQ(kcore::globals().fishtext, "kept");
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    }
    qunsetenv("KESTORIN_SOFFICE");
}

TEST(NotesIo, TheSaveDialogAsksAboutTheFileThatIsReplaced) {
    // The name is typed in small letters; the export writes it in capitals.
    NoViewer v;
    // An empty function installs the standard dialog, the one under test here; the chooser
    // returned is put back at the end.
    const NotesFileChooser standard = install_notes_file_chooser(nullptr);
    struct Case {
        const char* existing;     // the file there before, holding "old"
        const char* answer;       // the answer to the question, or nullptr: none expected
        bool replaced;
    } cases[] = {
        {"C.HTM", "no", false},
        {"C.HTM", "yes", true},
        {"c.htm", nullptr, true},  // the file as typed is not the one written
    };
    for (const auto& k : cases) {
        QTemporaryDir dir;
        write(dir.filePath(QString::fromLatin1(k.existing)), "old");
        QString asked;
        // The export blocks inside the dialog's exec(), so the dialog has to be driven from this
        // callback, which is set up before the export starts.
        when_shown<QFileDialog>([&](QFileDialog* d) {
            d->setDirectory(dir.path());
            // Qt's own object name for the name field. It exists because the standard chooser
            // turns the native dialog off.
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("c.htm"));
            // Armed before accept is invoked, since the question blocks inside accept() until one
            // of its buttons is clicked.
            when_shown<QMessageBox>([&](QMessageBox* b) {
                asked = b->text();
                const bool yes = k.answer && std::string(k.answer) == "yes";
                b->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            // Invoked by name because accept() is protected in QFileDialog; being virtual, the
            // call still reaches the override that asks the question. The direct connection makes
            // it return after the answer has been dealt with.
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
            // After a No the dialog stays open for another name. Rejecting it ends exec(), and the
            // export then counts as cancelled.
            if (d->isVisible()) d->reject();
        });
        Host h;
        h.box = kNotes;
        notes_export(h);
        const std::string upper = read(dir.filePath(QStringLiteral("C.HTM")));
        if (k.answer) {
            EXPECT_TRUE(asked.contains(QStringLiteral("C.HTM"))) << asked.toStdString();
        } else {
            EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
        }
        // "old" in C.HTM means nothing was written. In the third case C.HTM did not exist at
        // first, so `replaced` there means that it was created beside c.htm.
        EXPECT_EQ(upper == "old", !k.replaced) << k.existing << " " << (k.answer ? k.answer : "-");
        if (k.replaced) {
            EXPECT_EQ(upper, kcore::notes::html_page(kcore::notes::lines(kNotes)));
        }
    }
    install_notes_file_chooser(standard);
}

// The LibreOffice round trips: one conversion each way per kind.
TEST(NotesIo, WordAndSpreadsheetRoundTrips) {
    if (!office::installed()) GTEST_SKIP() << "LibreOffice is not installed";
    NoViewer v;
    QTemporaryDir dir;
    Host h;
    h.box = cp("سلام دنيا\rخط دوم");
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("notes.doc"))).toStdString());
        notes_export(h);
    }
    const QString doc = dir.filePath(QStringLiteral("NOTES.DOC"));
    ASSERT_TRUE(QFile::exists(doc));
    EXPECT_TRUE(read(doc).rfind("\xd0\xcf\x11\xe0", 0) == 0);  // an OLE compound file, as Word 97 writes
    // Emptied so that the text found there later must have come from the import.
    QApplication::clipboard()->clear();
    Host in;
    {
        Chooser c(QFile::encodeName(doc).toStdString());
        notes_import(in);
    }
    // The lone CR that was exported comes back from the document as CRLF, so the round trip keeps
    // the lines but not the bytes between them.
    EXPECT_EQ(in.box, cp("سلام دنيا\r\nخط دوم"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("سلام دنيا\r\nخط دوم"));

    // The spreadsheet: one notes line per row of the first column, read back as CSV.
    h.box = std::string(30, 'a') + " " + std::string(30, 'b') + "\r" + cp("سطر");
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("notes.xls"))).toStdString());
        notes_export(h);
    }
    const QString xls = dir.filePath(QStringLiteral("NOTES.XLS"));
    ASSERT_TRUE(QFile::exists(xls));
    // A user profile of its own keeps this soffice run apart from the settings and the running
    // instance of the default profile.
    QTemporaryDir profile;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QString::fromStdString(office::soffice()),
            {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
             QStringLiteral("--outdir"), dir.filePath(QStringLiteral("csv")), xls});
    ASSERT_TRUE(p.waitForFinished(120000));
    const std::string csv = read(dir.filePath(QStringLiteral("csv/NOTES.csv")));
    // Three rows from two notes lines: the 61-character line is split at its space before it
    // reaches the sheet.
    EXPECT_EQ(csv, std::string(30, 'a') + "\n" + std::string(30, 'b') + "\n" + "سطر\n");
}

// An import the edit box cannot hold (a line too long for its layout, a text
// too large for it) is refused with the system's message; the notes stay.
TEST(NotesIo, AnImportTooLargeForTheEditBoxIsRefused) {
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.path()).toStdString();
    // One character over the limit; line.substr(1) below is exactly at it and has to be accepted,
    // so the pair pins the boundary.
    const std::string line(kcore::notes::kImportMaxLine + 1, 'a');
    struct Case { const char* name; std::function<void(const std::string&)> make; bool refused; } cases[] = {
        {"long.txt", [&](const std::string& p) { std::ofstream(p, std::ios::binary) << line; }, true},
        {"fits.txt", [&](const std::string& p) { std::ofstream(p, std::ios::binary) << line.substr(1) << "\r\nb"; },
         false},
        // 300 MB, nearly all NULs (sparse): refused without reading it through.
        {"nul.txt", [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "x";
             // Extending the file fills it with NULs without writing them: 300 << 20 is
             // 314,572,800 bytes. The import reads at most kImportMaxBytes + 1 of them, enough to
             // see that the text does not fit.
             std::filesystem::resize_file(p, 300u << 20);
         }, true},
        {"long.htm", [&](const std::string& p) { std::ofstream(p, std::ios::binary) << "<p>" << line << "</p>"; },
         true},
        // Markup beyond what an HTML import may hold, whatever its text.
        {"huge.htm", [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "<p>x</p>";
             // One byte over the four times kImportMaxBytes that an HTML import accepts. The
             // import reads one byte past its bound to notice this, and refuses before the text is
             // taken out of the markup.
             std::filesystem::resize_file(p, 4 * kcore::notes::kImportMaxBytes + 1);
         }, true},
    };
    for (const auto& k : cases) {
        const std::string file = path + "/" + k.name;
        k.make(file);
        Host h;
        h.box = "notes";
        kcore::globals().fishtext = "notes";
        Chooser c(file);
        QString seen, caption;
        // A repeating timer, because the accepted case shows no message to wait for. Every 20 ms
        // it looks for a visible MsgBox, notes its text and caption, and closes it so that the
        // blocked import can return.
        auto* t = new QTimer;
        t->setInterval(20);
        QObject::connect(t, &QTimer::timeout, [t, &seen, &caption] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<MsgBox*>(w); b && b->isVisible()) {
                    seen = QString::fromStdString(kcore::cp1256_to_utf8(b->plan().text));
                    caption = QString::fromStdString(kcore::cp1256_to_utf8(b->plan().caption));
                    b->close();
                    t->deleteLater();
                    return;
                }
        });
        t->start();
        notes_import(h);
        if (k.refused) {
            EXPECT_EQ(seen, QString::fromUtf8("حجم متن اين فايل براي يادداشت بيش از اندازه است")) << k.name;
            EXPECT_EQ(caption, QString::fromUtf8("اخطار")) << k.name;
            EXPECT_EQ(h.sets, 0) << k.name;
            EXPECT_EQ(h.box, "notes") << k.name;
            EXPECT_EQ(kcore::globals().fishtext, "notes") << k.name;
        } else {
            t->deleteLater();
            EXPECT_TRUE(seen.isEmpty()) << k.name;
            // The text arrives whole, with the CRLF and the short second line: the limit holds for
            // a single line, not for the sum of them.
            EXPECT_EQ(h.box, line.substr(1) + "\r\nb") << k.name;
        }
        std::filesystem::remove(file);
    }
}
