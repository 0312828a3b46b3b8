#pragma once
// The file dialogs of the notes export and import, replaceable for tests.
#include <functional>
#include <string>

class QWidget;

namespace kreader {

// Returns the chosen path (file-system bytes), or an empty text when the
// dialog was cancelled. `save`: the save dialog with `default_name`.
using NotesFileChooser = std::function<std::string(QWidget* parent, bool save, const std::string& default_name)>;

// The standard dialogs unless replaced; returns the previous chooser.
NotesFileChooser install_notes_file_chooser(NotesFileChooser chooser);

}  // namespace kreader
