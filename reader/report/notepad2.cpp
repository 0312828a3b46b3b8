/*
 * Lays out a titled right-to-left note as a text document and sends its pages to a printer or a
 * preview dialog. The constructors turn the Windows-1256 title and text into Unicode once. Both
 * print() and preview() go through draw(), which has pages() lay the document out anew for the
 * given printer before it paints. The document kept in the object therefore matches the printer
 * used last.
 */
#include "report/notepad2.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "app/guard.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/errors.h"
#include "core/globals.h"

namespace kreader {

namespace {

QString q1256(const std::string& s) { return QString::fromStdString(kcore::cp1256_to_utf8(s)); }

QFont report_font(int points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("B Lotus"), QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Nazli"),
                   QStringLiteral("DejaVu Sans")});
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

}  // namespace

notepad2::notepad2() : notepad2(kcore::globals().TETR_PR, kcore::globals().MATN_PR) {}

notepad2::notepad2(const std::string& title, const std::string& text) : title_(q1256(title)), text_(q1256(text)) {
    // Line breaks of the notes (CR, CR LF or LF) become paragraphs.
    text_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Must follow the CR LF replacement: done first, it would turn one CR LF into two line feeds
    // and add an empty paragraph.
    text_.replace(QChar('\r'), QChar('\n'));
}

notepad2::~notepad2() = default;

int notepad2::layout(QPrinter& printer) {
    doc_ = std::make_unique<QTextDocument>();
    // Fonts are then measured at the printer's resolution, so line breaks and page count agree
    // with what is painted.
    doc_->documentLayout()->setPaintDevice(&printer);
    doc_->setDefaultFont(report_font(14, false));
    QTextOption opt = doc_->defaultTextOption();
    opt.setTextDirection(Qt::RightToLeft);
    // In right-to-left text Qt mirrors AlignRight to the left edge; AlignAbsolute keeps it on the
    // right.
    opt.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    doc_->setDefaultTextOption(opt);

    QTextCursor c(doc_.get());
    QTextBlockFormat head;
    head.setLayoutDirection(Qt::RightToLeft);
    head.setAlignment(Qt::AlignHCenter);
    head.setBottomMargin(24);
    QTextCharFormat headChars;
    headChars.setFont(report_font(20, true));
    c.setBlockFormat(head);
    c.insertText(title_, headChars);

    QTextBlockFormat body;
    body.setLayoutDirection(Qt::RightToLeft);
    body.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    QTextCharFormat bodyChars;
    bodyChars.setFont(report_font(14, false));
    // Empty parts are kept, so blank lines of the note stay as empty paragraphs.
    const QStringList paras = text_.split(QChar('\n'));
    for (const QString& p : paras) {
        c.insertBlock(body, bodyChars);
        c.insertText(p, bodyChars);
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    doc_->setPageSize(page.size());
    return doc_->pageCount();
}

std::pair<int, int> notepad2::pages(QPrinter& printer, const PageRange& r) {
    const int count = layout(printer);
    if (!r.range) return {1, count};
    // With 3 pages, a range of 0 to 9 becomes 1 to 3, while 5 to 9 becomes 5 to 3, which draw()
    // takes as nothing to print.
    return {std::max(r.from, 1), std::min(r.to, count)};
}

int notepad2::draw(QPrinter& printer, const PageRange& r) {
    const auto [first, last] = pages(printer, r);
    // Tested before the painter starts, so an empty range opens no print job.
    if (last < first) return 0;
    QPainter p;
    if (!p.begin(&printer)) kcore::fail(kcore::err::printer_not_ready);
    const QSizeF size = doc_->pageSize();
    for (int page = first; page <= last; ++page) {
        // Starting the painter has already opened the first sheet.
        if (page > first) printer.newPage();
        p.save();
        // The document is one tall strip: with pages 1000 high, page 3 is shifted up by 2000 and
        // the strip from 2000 to 3000 is drawn.
        p.translate(0, -(page - 1) * size.height());
        doc_->drawContents(&p, QRectF(0, (page - 1) * size.height(), size.width(), size.height()));
        p.restore();
    }
    p.end();
    // Looked at after end(), since a job can still fail while it is being finished.
    if (printer.printerState() == QPrinter::Error) kcore::fail(kcore::err::printer_not_ready);
    return last - first + 1;
}

int notepad2::print(QPrinter& printer, const PageRange& r) {
    const int n = draw(printer, r);
    trace(QStringLiteral("report printed %1 %2").arg(printer.printerName()).arg(n));
    return n;
}

void notepad2::preview(QPrinter& printer, const PageRange& r, QWidget* parent) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("preview"));
    dialog.setWindowTitle(title_);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.resize(900, 700);
    // The dialog asks again whenever it needs repainting, and each request lays out and draws
    // afresh. The captured references stay valid because exec() returns before they go out of
    // scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
        int n = 0;
        KGUARD("NOTEPAD2", [&] { n = draw(*target, r); });
        trace(QStringLiteral("report preview %1").arg(n));
    });
    dialog.exec();
}

}  // namespace kreader
