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
            if (i + 1 < notes.size() && notes[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string notes_from_edit(std::string_view edited, std::string_view original) {
    if (edited == notes_for_edit(original)) return std::string(original);
    std::string out;
    out.reserve(edited.size() + edited.size() / 16);
    for (char c : edited) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

}  // namespace kcore
