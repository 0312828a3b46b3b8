#pragma once
// The notes text `fishtext` in the notes editor's edit box. The notes keep
// the line breaks they were given (the move to the notes ends each piece with
// a CR; an imported file may bring CR LF); the edit box knows one kind of
// line break.
#include <string>
#include <string_view>
#include <vector>

namespace kcore {

// The text for the edit box: every CR LF, CR or LF one LF.
std::string notes_for_edit(std::string_view notes);

// The notes' line breaks in order, each CR LF, CR or LF as it stands: the
// breaks between the edit box's lines when it is filled from `notes`.
std::vector<std::string_view> notes_breaks(std::string_view notes);

// The notes from the edit box's lines: each line but the last followed by
// its break in `breaks`; a break without bytes (one the user made) and any
// past the end of `breaks` are CR LF. A bare LF that would follow a bare CR
// directly (the line between them emptied) is written CR LF, so that the
// two breaks stay two.
std::string notes_from_lines(const std::vector<std::string_view>& lines,
                             const std::vector<std::string_view>& breaks);

// `text` with every line break (LF, CR or CR LF) one CR LF, as the notes
// and everything written from them have it: for text that comes in with
// other breaks (the browser gives a page's text with LF).
std::string notes_crlf(std::string_view text);

// The title of the notes print, "يادداشت", windows-1256.
extern const char* const kNotesTitle;

}  // namespace kcore
