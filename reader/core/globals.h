#pragma once
// The reader's program-wide values. Screens hand data to each other only
// through these and through files; every text is windows-1256.
#include <string>
#include <vector>

namespace kcore {

struct Globals {
    // The settings list `_printer`: the lines of FONT\PRINTER.CFG, line 1 at
    // index 0. It holds as many texts as the file had lines (see load_settings).
    std::vector<std::string> printer;
    std::string tar;            // today's Persian date, m2sh format
    std::string booklink;       // the book to open: "menu" + number
    std::string help_n;         // the help page to show
    std::string lastbook;       // the last-position record number
    std::string TETR_PR;        // print title of the notes
    std::string MATN_PR;        // print text of the notes
    std::string fishtext;       // the notes text
    std::string html_content;   // the page fragment shown last
    std::string TempFileHtml2;  // the result-page file name
    std::vector<std::string> WORD_HTML;  // the words of the full-text query
    std::string javab;          // the full-text search's answer text

    // The full path of the table that is currently selected (empty when none);
    // the error handler names it when the table's index needs rebuilding.
    std::string selected_table;
    // Printer output switch; the error handler turns it off while it asks
    // about a printer that is not ready.
    bool printer_output = true;

    // Line n (from 1) of `_printer`, or an empty text when the list is shorter.
    const std::string& printer_line(int n) const;
};

// The one store of the program-wide values.
Globals& globals();

}  // namespace kcore
