#pragma once
// The line breaks of the notes' edit box. The box knows one kind of line
// break; the notes keep the bytes of each one (CR LF, CR or LF). Every break
// the box is filled with stays with its separator in the box while the user
// edits around it: one the user removes (a join, a deleted line) is gone, one
// the user makes (Return, a pasted line) is CR LF. Nothing is matched after
// the fact, so notes of any length keep their bytes.
//
//   NotesBreaks breaks(edit->document());
//   breaks.fill(fishtext);            // fills the box
//   fishtext = breaks.notes();        // the box's text with its breaks' bytes
#include <QObject>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace kreader {

class NotesBreaks : public QObject {
public:
    explicit NotesBreaks(QTextDocument* doc);

    // Fills the document with `notes` (windows-1256), every break one line
    // break of the box, and takes the notes' breaks as the separators'.
    void fill(std::string_view notes);
    // The document's text in windows-1256 with each separator's break.
    std::string notes() const;

private:
    enum Break : uint8_t { made, crlf, cr, lf };
    void changed(int position, int removed, int added);

    QTextDocument* doc_;
    std::vector<int> at_;       // the document position of each separator, ascending
    std::vector<Break> break_;  // its break
};

}  // namespace kreader
