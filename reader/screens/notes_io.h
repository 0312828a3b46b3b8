#pragma once
// Export and import of the notes: the notes screen's save and open areas.
// Both work on the screen's edit box (through NotesHost) and on `fishtext`.
#include <string>
#include <string_view>

class QWidget;

namespace kreader {

// What the notes screen offers to its export and import.
class NotesHost {
public:
    virtual ~NotesHost() = default;
    // The notes window (the parent of dialogs and messages).
    virtual QWidget* notes_window() = 0;
    // The edit box's text, windows-1256.
    virtual std::string text() const = 0;
    // Puts `text` (windows-1256) into the edit box.
    virtual void set_text(std::string_view text) = 0;
};

// The save area: the edit box's text to a text, spreadsheet, word-processor
// or HTML file.
void notes_export(NotesHost& host);
// The open area: a text, word-processor or HTML file in place of the notes.
void notes_import(NotesHost& host);

}  // namespace kreader
