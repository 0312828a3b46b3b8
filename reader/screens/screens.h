#pragma once
// How the main form opens the other screens. Each screen's owner implements
// its entry; the screens read what they need from the program-wide values.
class QWidget;

namespace kreader {

// The library screen for the book in `booklink`, as a modeless child of `host`.
void open_library(QWidget* host);
// The settings screen, modeless child of `host`.
void open_settings(QWidget* host);
// The help viewer on `help_n`, modal over `host`.
void open_help(QWidget* host);
// The notes screen on `fishtext`, modeless child of `host`; every call opens
// a further window.
void open_notes(QWidget* host);
// The print dialog of the notes (TETR_PR, MATN_PR), modal over `host`.
void open_print_dialog(QWidget* host);

}  // namespace kreader
