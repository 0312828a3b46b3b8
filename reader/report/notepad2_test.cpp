/*
 * Prints sample notes to PDF files and reads them back to check the report's text and page count.
 * The strings are turned into windows-1256, the report prints into a temporary folder, and
 * pdftotext turns the file back into text for comparison. The two tests that read a PDF are
 * skipped when that tool is missing; the third needs only an output path that cannot be opened.
 */
#include "report/notepad2.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/cp1256.h"
#include "core/errors.h"

using kreader::notepad2;
using kreader::PageRange;

namespace {

// The text of a PDF file and its page count, through poppler's tools.
struct PdfText {
    QString text;
    int pages = 0;
};

PdfText read_pdf(const QString& file) {
    PdfText r;
    QProcess p;
    // The closing dash sends the text to standard output, where it is collected below, so no text
    // file is written.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    // Shaped text comes back in presentation forms, inside direction marks,
    // and with the Persian forms of yeh and kaf: fold them to the letters.
    r.text = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    r.text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}\\x{200E}\\x{200F}]")));
    r.text.replace(QChar(0x06CC), QChar(0x064A)).replace(QChar(0x06A9), QChar(0x0643));
    // pdftotext ends each page with a form feed, so a three-page file counts 3.
    r.pages = static_cast<int>(r.text.count(QChar('\f')));
    return r;
}

std::string cp(const char* utf8) { return kcore::utf8_to_cp1256(utf8); }

// Notes of `n` numbered paragraphs.
std::string long_notes(int n) {
    std::string s;
    // The number makes each paragraph distinct, so the text of a page shows which paragraphs fell
    // on it.
    for (int i = 1; i <= n; ++i) s += cp("بند ") + std::to_string(i) + "\r";
    return s;
}

int print_pdf(notepad2& report, const QString& file, const PageRange& r) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return report.print(printer, r);
}

}  // namespace

TEST(Notepad2, PrintsTitleAndTextRightToLeft) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.pdf"));
    notepad2 report(cp("يادداشت"), cp("درود بر شما\r---------------------------\rمتن دوم"));
    EXPECT_EQ(print_pdf(report, file, {}), 1);
    const PdfText pdf = read_pdf(file);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.text.contains(QString::fromUtf8("يادداشت"))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QString::fromUtf8("درود بر شما"))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QString::fromUtf8("متن دوم"))) << pdf.text.toStdString();
}

TEST(Notepad2, PageRangeCountsTheReportsPages) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    QTemporaryDir dir;
    notepad2 report(cp("يادداشت"), long_notes(150));
    // Set up with the same resolution mode and format as the printer in print_pdf, so that the
    // page count found here also holds for the printed files.
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    const int count = report.layout(probe);
    // The first case prints pages 2 to 3, so a shorter report would make its expected count wrong.
    ASSERT_GE(count, 3);
    // Ranges are cut to the pages that exist: from the last page to 9999 leaves one page, and 0 to
    // 1 leaves page 1.
    struct Case { PageRange r; int want; } cases[] = {
        {{true, 2, 3}, 2},
        {{true, 1, 9999}, count},
        {{true, count, 9999}, 1},
        {{false, 5, 2}, count},  // all pages: the fields do not count
        {{true, 5, 2}, 0},       // no page in the range: nothing printed
        {{true, count + 1, 9999}, 0},
        {{true, 0, 1}, 1},
    };
    int k = 0;
    for (const auto& c : cases) {
        const QString file = dir.filePath(QStringLiteral("r%1.pdf").arg(++k));
        EXPECT_EQ(print_pdf(report, file, c.r), c.want) << k;
        if (c.want > 0) {
            const PdfText pdf = read_pdf(file);
            EXPECT_EQ(pdf.pages, c.want) << k;
        }
    }
    // Page 2 onwards does not repeat the first page's paragraphs.
    const QString file = dir.filePath(QStringLiteral("p2.pdf"));
    print_pdf(report, file, {true, 2, 2});
    // The line break in the pattern matters: without it paragraph 1 would also match 10 or 100.
    EXPECT_FALSE(read_pdf(file).text.contains(QString::fromUtf8("بند 1\n")));
}

TEST(Notepad2, APrinterThatCannotStartIsNotReady) {
    notepad2 report(cp("يادداشت"), cp("متن"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/x/notes.pdf"));
    try {
        report.print(printer, {});
        FAIL() << "no error raised";
    } catch (const kcore::Failure& f) {
        EXPECT_EQ(f.number(), kcore::err::printer_not_ready);
    }
}
