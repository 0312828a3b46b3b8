#include "screens/notes_io.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/cp1256.h"
#include "core/date.h"
#include "core/globals.h"
#include "core/notes.h"
#include "office/office.h"
#include "screens/msgbox.h"
#include "screens/notes_files.h"
#include "widgets/notice.h"

using namespace kreader;

namespace {

class Host : public NotesHost {
public:
    QWidget window;
    std::string box;
    int sets = 0;
    QWidget* notes_window() override { return &window; }
    std::string text() const override { return box; }
    void set_text(std::string_view t) override {
        box = std::string(t);
        ++sets;
    }
};

std::string cp(const char* utf8) { return kcore::utf8_to_cp1256(utf8); }

std::string read(const QString& path) {
    std::ifstream f(QFile::encodeName(path).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void write(const QString& path, const std::string& bytes) {
    std::ofstream f(QFile::encodeName(path).toStdString(), std::ios::binary);
    f << bytes;
}

// The dialogs answer with a fixed path and count their calls.
struct Chooser {
    std::string path;
    int calls = 0;
    std::string default_name;
    NotesFileChooser old;
    explicit Chooser(std::string p) : path(std::move(p)) {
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
    NoViewer() { qputenv("KESTORIN_VIEWER", "true"); }
    ~NoViewer() { qunsetenv("KESTORIN_VIEWER"); }
};

const std::string kNotes = cp("سلام دنيا\r---------------------------\r") + std::string(30, 'a') + " " +
                           std::string(30, 'b') + "\r";

}  // namespace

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
    write(opener, "#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(mark).toStdString() + "'\n");
    QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ":" + path);
    qunsetenv("KESTORIN_VIEWER");
    Host h;
    h.box = kNotes;
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("n.txt"))).toStdString());
        notes_export(h);
    }
    QWidget* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("office_viewer") && w->isVisible()) viewer = w;
    ASSERT_NE(viewer, nullptr);
    auto* edit = qobject_cast<QPlainTextEdit*>(viewer);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->toPlainText().contains(QString::fromUtf8("سلام دنيا")));
    viewer->close();
    {
        Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("n.htm"))).toStdString());
        notes_export(h);
    }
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
    EXPECT_NE(page.find("<BR>" + std::string(30, 'a') + "\r\n<BR>" + std::string(30, 'b') + "\r\n"), std::string::npos);

    write(dir.filePath(QStringLiteral("in.html")), "<html><body><b>" + cp("متن") + "</b>&nbsp;x</body></html>");
    Host in;
    in.box = "before";
    Chooser c(QFile::encodeName(dir.filePath(QStringLiteral("in.html"))).toStdString());
    notes_import(in);
    EXPECT_EQ(in.box, cp("متن") + " x");
    EXPECT_EQ(kcore::globals().fishtext, in.box);
}

TEST(NotesIo, TextImportKeepsTheBytes) {
    QTemporaryDir dir;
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
    for (const std::string& path : {QFile::encodeName(dir.filePath(QStringLiteral("a.pdf"))).toStdString(),
                                    std::string()}) {
        Host h;
        h.box = "kept";
        Chooser c(path);
        notes_import(h);
        EXPECT_EQ(h.sets, 0) << path;
        EXPECT_EQ(kcore::globals().fishtext, "kept");
        notes_export(h);  // nothing written for a path of no kind
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << path;
    }
}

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
    for (const auto& k : cases) {
        Host h;
        h.box = "notes";
        write(dir.filePath(QStringLiteral("N.DOC")), "x");
        Chooser c(QFile::encodeName(dir.filePath(QString::fromLatin1(k.name))).toStdString());
        QString seen;
        auto* t = new QTimer;
        t->setInterval(20);
        QObject::connect(t, &QTimer::timeout, [t, &seen] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<MsgBox*>(w); b && b->isVisible()) {
                    seen = QString::fromStdString(kcore::cp1256_to_utf8(b->plan().text));
                    b->close();
                    t->deleteLater();
                    return;
                }
        });
        t->start();
        if (k.import) notes_import(h);
        else notes_export(h);
        EXPECT_EQ(seen, QString::fromUtf8(k.message)) << k.name;
        EXPECT_EQ(h.box, "notes");
    }
    qunsetenv("KESTORIN_SOFFICE");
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
    QApplication::clipboard()->clear();
    Host in;
    {
        Chooser c(QFile::encodeName(doc).toStdString());
        notes_import(in);
    }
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
    QTemporaryDir profile;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QString::fromStdString(office::soffice()),
            {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
             QStringLiteral("--outdir"), dir.filePath(QStringLiteral("csv")), xls});
    ASSERT_TRUE(p.waitForFinished(120000));
    const std::string csv = read(dir.filePath(QStringLiteral("csv/NOTES.csv")));
    EXPECT_EQ(csv, std::string(30, 'a') + "\n" + std::string(30, 'b') + "\n" + "سطر\n");
}
