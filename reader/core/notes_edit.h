#pragma once
// The notes text `fishtext` in the notes editor's edit box. The notes keep
// the line breaks they were given (the move to the notes ends each piece with
// a CR; an imported file may bring CR LF); the edit box knows one kind of
// line break.
#include <string>
#include <string_view>

namespace kcore {

// The text for the edit box: every CR LF, CR or LF one LF.
std::string notes_for_edit(std::string_view notes);

// The notes after the edit box held `edited` (LF line breaks), when it was
// filled from `original`: the breaks the user left alone keep their original
// bytes (a bare CR stays a CR), the ones typed are CR LF; an unchanged text
// is the original, byte for byte.
std::string notes_from_edit(std::string_view edited, std::string_view original);

// `text` with every line break (LF, CR or CR LF) one CR LF, as the notes
// and everything written from them have it: for text that comes in with
// other breaks (the browser gives a page's text with LF).
std::string notes_crlf(std::string_view text);

// The title of the notes print, "يادداشت", windows-1256.
extern const char* const kNotesTitle;

}  // namespace kcore
