/*
 * Converts line breaks so that notes can be edited with plain LF and put together again with the
 * breaks they had. notes_breaks must read the notes before editing; notes_from_lines then pairs
 * the recorded breaks with the edited lines by position.
 */
#include "core/notes_edit.h"


namespace kcore {

// يادداشت
const char* const kNotesTitle = "\xed\xc7\xcf\xcf\xc7\xd4\xca";

std::string notes_for_edit(std::string_view notes) {
    std::string out;
    out.reserve(notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        const char c = notes[i];
        if (c == '\r') {
            out += '\n';
            // A CR LF pair becomes one LF, so the LFs here match the entries of notes_breaks one
            // for one: "a\r\nb\rc" has two of each.
            if (i + 1 < notes.size() && notes[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string notes_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string_view> notes_breaks(std::string_view notes) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') {
            // The views point into the notes, which must stay alive and unchanged while they are
            // used.
            out.push_back(notes.substr(i, 2));
            ++i;
        } else if (notes[i] == '\r' || notes[i] == '\n') {
            out.push_back(notes.substr(i, 1));
        }
    }
    return out;
}

std::string notes_from_lines(const std::vector<std::string_view>& lines,
                             const std::vector<std::string_view>& breaks) {
    size_t size = 0;
    for (std::string_view l : lines) size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (size_t i = 0; i < lines.size(); ++i) {
        out.append(lines[i]);
        // No break follows the last line; a text that ended in a break needs an empty last line to
        // keep it.
        if (i + 1 == lines.size()) break;
        // Lines added beyond the recorded breaks are joined with CR LF.
        std::string_view brk = i < breaks.size() && !breaks[i].empty() ? breaks[i] : std::string_view("\r\n");
        // A bare LF right after a bare CR would read back as one CR LF break.
        if (brk == "\n" && !out.empty() && out.back() == '\r') brk = "\r\n";
        // Lines a, empty, b with breaks CR and LF give "a\r\r\nb", which still reads as two
        // breaks.
        out.append(brk);
    }
    return out;
}

}  // namespace kcore
