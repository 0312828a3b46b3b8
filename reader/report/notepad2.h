#pragma once
// The notes report NOTEPAD2: the title TETR_PR above the text MATN_PR, right
// to left, the text running over as many pages as it needs.
//
//   kreader::notepad2 report;                       // reads TETR_PR and MATN_PR
//   report.print(printer, {true, 2, 3});            // pages 2 to 3 to the printer
//   report.preview(printer, range, parent);         // modal preview window
#include <QString>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace kreader {

// All pages, or from `from` to `to` (pages counted from 1). A range that
// holds no page of the report prints nothing.
struct PageRange {
    bool range = false;
    int from = 1;
    int to = 9999;
};

class notepad2 {
public:
    // The title and text (windows-1256) as the program-wide values hold them.
    notepad2();
    notepad2(const std::string& title, const std::string& text);
    ~notepad2();

    // The report laid out for the printer's page; returns its page count.
    int layout(QPrinter& printer);
    // The pages of the range that exist, first and last (last < first: none).
    std::pair<int, int> pages(QPrinter& printer, const PageRange& r);

    // Straight to the printer, without a print prompt. Returns the pages
    // printed; a printer that cannot start or ends in its error state raises
    // error 125 (printer not ready).
    int print(QPrinter& printer, const PageRange& r);
    // The modal preview window over `parent`.
    void preview(QPrinter& printer, const PageRange& r, QWidget* parent);

    // Draws the pages of the range on a painter already begun on `printer`.
    int draw(QPrinter& printer, const PageRange& r);

private:
    QString title_, text_;
    std::unique_ptr<QTextDocument> doc_;
};

}  // namespace kreader
