#pragma once
// The notes screen `notepad_lib` (window `notepad`): the notes `fishtext` in
// one right-to-left edit box, with click areas to print, clear, save (export),
// open (import), leave (Exit) and minimise. The edit box is filled from
// `fishtext` when the window opens; only Exit writes it back. Escape does
// nothing here; the window closes only through Exit, and the keyboard then
// goes back to the screen that had it when the window opened.
//
//   kreader::open_notes(main_window);   // every call a further window
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

#include "screens/notes_io.h"
#include "widgets/keyboard_return.h"

class QPlainTextEdit;

namespace kreader {

class HotArea;
class NotesBreaks;

class notepad_lib : public QWidget, public NotesHost {
    Q_OBJECT
public:
    explicit notepad_lib(QWidget* host);

    QPlainTextEdit* edit() const { return edit1_; }
    // A click area by name: "printer", "clear", "save", "open", "Exit", "minimize".
    HotArea* area(const std::string& name) const;

    // The actions of the click areas.
    void print();
    void clear();
    void exit();
    void minimize();
    // Plays printer.wav of the working folder once.
    void play();

    // NotesHost
    QWidget* notes_window() override { return this; }
    std::string text() const override;
    void set_text(std::string_view text) override;

    // The print dialog the print action opens (open_print_dialog unless
    // replaced, as tests do).
    void set_print_dialog(std::function<void(QWidget*)> dialog) { print_dialog_ = std::move(dialog); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HotArea* make_area(const char* name, const QRect& rect, const char* hover, const char* hover_name,
                       const char* tip_cp1256);

    QPixmap background_;
    QPlainTextEdit* edit1_ = nullptr;
    NotesBreaks* breaks_ = nullptr;  // the bytes of the edit box's line breaks
    std::function<void(QWidget*)> print_dialog_;
    KeyboardReturn keyboard_;  // to the screen below, when Exit closes the window
};

}  // namespace kreader
