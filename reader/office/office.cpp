#include "office/office.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include "app/trace.h"
#include "core/cp1256.h"
#include "core/errors.h"
#include "core/replace_file.h"
#include "widgets/rtl_text.h"
#include "widgets/input_hold.h"

namespace kreader::office {

namespace {

QString local(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

bool ends_with_x(const std::string& target) {
    QString s = local(target).toLower();
    return s.endsWith(QLatin1String("x"));
}

// What goes wrong inside a job (its private files, soffice itself) is a
// failing office call, not a failing read or write of the user's files: the
// error handler logs it and the export or import goes on.
[[noreturn]] void office_failed(const std::string& why) { kcore::fail(kcore::err::other, why); }

void write_all(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        office_failed("cannot write the office job's file " + f.errorString().toStdString());
}

// One soffice job with its own profile in a private folder.
struct Job {
    QTemporaryDir dir;

    QString profile_url() const { return QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(); }

    // Runs soffice with `args`; returns its standard error.
    QString run(const QStringList& args, int timeout_ms = 120000) {
        const QString program = QString::fromStdString(soffice());
        if (program.isEmpty()) kcore::fail(kcore::err::file_not_found, "LibreOffice (soffice) is not installed");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), dir.path());
        p.setProcessEnvironment(env);
        QStringList all{QStringLiteral("-env:UserInstallation=") + profile_url(), QStringLiteral("--headless"),
                        QStringLiteral("--norestore"), QStringLiteral("--nologo")};
        all += args;
        p.start(program, all);
        if (!p.waitForStarted(30000)) kcore::fail(kcore::err::file_not_found, "LibreOffice could not be started");
        // The windows go on drawing meanwhile, and Alt+F4 still ends the
        // program; the user's other keys and clicks wait for the end.
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        if (p.state() != QProcess::NotRunning && !run_held(loop, timeout_ms)) {
            p.kill();
            p.waitForFinished(5000);
            office_failed("LibreOffice did not finish");
        }
        if (p.exitStatus() == QProcess::CrashExit) office_failed("LibreOffice crashed");
        return QString::fromUtf8(p.readAllStandardError());
    }

    // Converts `input` into the job's out folder and only then puts the result
    // in place of `target`: a conversion that fails leaves an existing target
    // as it was.
    void convert(const QString& input, const QString& infilter, const QString& to, const std::string& target) {
        const QString out = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        QStringList args;
        if (!infilter.isEmpty()) args << QStringLiteral("--infilter=") + infilter;
        args << QStringLiteral("--convert-to") << to << QStringLiteral("--outdir") << out << input;
        const QString err = run(args);
        const QString ext = to.section(QChar(':'), 0, 0);
        const QString made = QDir(out).filePath(QFileInfo(input).completeBaseName() + QChar('.') + ext);
        if (!QFileInfo(made).isFile() || err.contains(QLatin1String("Error:")))
            office_failed("LibreOffice could not convert the notes: " + err.trimmed().toStdString());
        QFile result(made);
        if (!result.open(QIODevice::ReadOnly)) office_failed("cannot read LibreOffice's result");
        kcore::replace_file_or_fail(target, result.readAll().toStdString());
    }
};


QString csv_field(const QString& s) {
    QString q = s;
    q.replace(QChar('"'), QStringLiteral("\"\""));
    return QChar('"') + q + QChar('"');
}

}  // namespace

std::string soffice() {
    if (qEnvironmentVariableIsSet("KESTORIN_SOFFICE")) return qEnvironmentVariable("KESTORIN_SOFFICE").toStdString();
    return QStandardPaths::findExecutable(QStringLiteral("soffice")).toStdString();
}

void write_sheet(const std::vector<std::string>& lines, const std::string& target) {
    Job job;
    if (!job.dir.isValid()) office_failed("no private folder for the office job");
    // UTF-8 CSV, every row one quoted field, read back as text (column 1 format 2).
    QByteArray csv;
    for (const std::string& line : lines)
        csv += csv_field(QString::fromStdString(kcore::cp1256_to_utf8(line))).toUtf8() + "\r\n";
    const QString input = job.dir.filePath(QStringLiteral("notes.csv"));
    write_all(input, csv);
    job.convert(input, QStringLiteral("CSV:44,34,76,1,1/2"),
                ends_with_x(target) ? QStringLiteral("xlsx:Calc MS Excel 2007 XML")
                                    : QStringLiteral("xls:MS Excel 97"),
                target);
    trace("office sheet " + QString::fromStdString(target));
}

void write_document(const std::string& text, const std::string& target) {
    Job job;
    if (!job.dir.isValid()) office_failed("no private folder for the office job");
    // The text as windows-1256 with CR LF line ends, as the filter reads it.
    QByteArray bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            bytes += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            bytes += "\r\n";
        } else {
            bytes += c;
        }
    }
    const QString input = job.dir.filePath(QStringLiteral("notes.txt"));
    write_all(input, bytes);
    job.convert(input, QStringLiteral("Text (encoded):MS_1256,CRLF,,fa-IR,"),
                ends_with_x(target) ? QStringLiteral("docx:MS Word 2007 XML") : QStringLiteral("doc:MS Word 97"),
                target);
    trace("office document " + QString::fromStdString(target));
}

std::string read_document_text(const std::string& path) {
    Job job;
    if (!job.dir.isValid()) office_failed("no private folder for the office job");
    const QString src = QFileInfo(local(path)).absoluteFilePath();
    if (!QFileInfo::exists(src)) kcore::fail(kcore::err::file_not_found);
    // A private copy with a plain name: the converter names its output after its input.
    const QString input = job.dir.filePath(QStringLiteral("document.") + QFileInfo(src).suffix().toLower());
    if (!QFile::copy(src, input)) office_failed("cannot copy the document into the office job");
    const QString txt = job.dir.filePath(QStringLiteral("document.txt"));
    job.convert(input, {}, QStringLiteral("txt:Text (encoded):UTF8,LF,,,false"), txt.toStdString());
    QFile f(txt);
    if (!f.open(QIODevice::ReadOnly)) office_failed("cannot read LibreOffice's result");
    QByteArray utf8 = f.readAll();
    if (utf8.startsWith("\xef\xbb\xbf")) utf8.remove(0, 3);
    while (utf8.endsWith('\n')) utf8.chop(1);
    utf8.replace("\n", "\r\n");
    return kcore::utf8_to_cp1256(utf8.toStdString());
}

void show(const std::string& path, View kind) {
    const QString file = local(path);
    QString viewer = qEnvironmentVariable("KESTORIN_VIEWER");
    // A text export holds windows-1256 bytes, which the desktop's text
    // editors take for another code page: it shows in the reader's own window.
    if (viewer.isEmpty() && kind != View::text)
        viewer = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!viewer.isEmpty()) {
        trace("office show " + file);
        if (!QProcess::startDetached(viewer, {file}))
            kcore::fail(kcore::err::other, "the viewer " + viewer.toStdString() + " could not be started");
        return;
    }
    QFile f(file);
    if (kind == View::sheet || kind == View::document || !f.open(QIODevice::ReadOnly)) {
        trace("office show none " + file);
        return;
    }
    const QString text = QString::fromStdString(kcore::cp1256_to_utf8(f.readAll().toStdString()));
    QWidget* w = nullptr;
    if (kind == View::page) {
        auto* b = new QTextBrowser;
        b->setHtml(text);
        w = b;
    } else {
        auto* e = new QPlainTextEdit;
        set_right_to_left_text(*e);
        e->setPlainText(text);
        w = e;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setObjectName(QStringLiteral("office_viewer"));
    w->setWindowTitle(QFileInfo(file).fileName());
    w->setLayoutDirection(Qt::RightToLeft);
    w->resize(640, 480);
    w->show();
    trace("office show window " + file);
}

}  // namespace kreader::office
