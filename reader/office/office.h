#pragma once
// The office layer of the notes export and import: spreadsheets and
// word-processor documents through LibreOffice run headless (soffice), and
// showing an exported file in the desktop's viewer.
//
// Every conversion runs soffice with its own private profile and passes paths
// as arguments (never through a shell). It converts into the job's own folder
// and checks the result there (soffice's exit status is 0 even when it
// failed); only a conversion that worked replaces the target.
//
//   if (!office::installed()) ...the "not installed" message...
//   office::write_sheet(lines, "/home/u/NOTES.XLS");   // throws kcore::Failure
//   std::string text = office::read_document_text("/home/u/a.doc");
#include <string>
#include <vector>

namespace kreader::office {

// The soffice program found in PATH (empty when LibreOffice is not installed).
// KESTORIN_SOFFICE, when set, names it instead (an empty value: none).
std::string soffice();
inline bool installed() { return !soffice().empty(); }

// A spreadsheet of `lines` (windows-1256), one per row in the first column,
// saved at `target` (an Excel 97 workbook; .xlsx names get Excel 2007 XML).
void write_sheet(const std::vector<std::string>& lines, const std::string& target);

// A word-processor document holding `text` (windows-1256), saved at `target`
// (Word 97; .docx names get Word 2007 XML).
void write_document(const std::string& text, const std::string& target);

// The text of a document (windows-1256, paragraphs ending CR LF).
std::string read_document_text(const std::string& path);

// Shows an exported file: the program named by KESTORIN_VIEWER, else
// xdg-open (never for text, whose windows-1256 bytes the desktop's editors
// misread), else (text and HTML pages) a window of the reader's own. A viewer
// that cannot be started is a failure (kcore::Failure).
enum class View { text, sheet, document, page };
void show(const std::string& path, View kind);

}  // namespace kreader::office
