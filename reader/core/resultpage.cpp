/*
 * Builds the HTML of a full-text hit as bytes, writes page files and puts together the notes after
 * a move. result_fragment is the centre: it sets the anchor into the raw text, marks the hits,
 * puts the heading of ancestors in front and adds the picture and footnote when there are any.
 * result_page then wraps the fragment, and replace_result_file stores a page under a new name.
 * Nothing is kept between calls, so the caller holds the path of the current file and the query.
 */
#include "core/resultpage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <unordered_set>

#include "core/errors.h"
#include "core/notes_edit.h"
#include "core/page_links.h"
#include "core/paths.h"
#include "core/text.h"

namespace kcore {

const char* const kResultAnchor = "<A name=\"TOP\"> </A>";
const char* const kNotesSeparator = "---------------------------";
// Spelled as byte values in windows-1256, so the text does not depend on the encoding of the
// source file.
const char* const kMovedToNotes =
    "\xC7\xD8\xE1\xC7\xDA\xC7\xCA\x20\xD5\xDD\xCD\xE5\x20\xCC\xC7\xD1\xED\x20\xC8\xE5\x20\xC8\xCE\xD4\x20\xED\xC7"
    "\xCF\xCF\xC7\xD4\xCA\x20\xC7\xE4\xCA\xDE\xC7\xE1\x20\xED\xC7\xDD\xCA";

namespace {

// Every occurrence, left to right, without overlaps; the scan goes on after
// each replacement, so a replacement is never searched again.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // An empty piece would be found at the same place again and again, and the loop would never
    // end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
        out.append(text, at, hit - at);
        out.append(to);
    }
    out.append(text, at, std::string_view::npos);
    return out;
}

// CR becomes CR "<BR>", then the blanks at both ends go.
std::string page_text(std::string_view text) {
    // CR LF becomes CR "<BR>" LF, while an LF alone gets no "<BR>". Trimming comes last, so a CR
    // at the end has become a "<BR>" by then and stays.
    return trim_blanks(replace_all(text, "\r", "\r<BR>"));
}

std::string marked(std::string_view piece) {
    return "<span style=\"background-color: yellow;\"><b>" + std::string(piece) + "</b></span>";
}

}  // namespace

std::size_t anchor_position(std::string_view dsc, std::string_view term) {
    const std::size_t at = dsc.find(term);
    if (term.empty() || at == std::string_view::npos) return 1;
    const std::size_t p = at + 1;
    // Walks back from the hit to the blank before its word. In "one concat" the term "cat" is
    // found at 8 and the result is 4, the blank before "concat", so the anchor does not split the
    // word. A term that starts with a blank stops at once.
    for (std::size_t q = p; q >= 1; --q)
        if (dsc[q - 1] == ' ') return q;
    return p;
}

namespace {

// Occurrences that replace_all would replace.
std::size_t count_all(std::string_view text, std::string_view from) {
    // Must scan just as replace_all does, empty piece and overlaps included ("aa" counts once in
    // "aaa"), or the size worked out from it is wrong.
    if (from.empty()) return 0;
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string_view::npos; at += from.size()) ++n;
    return n;
}

// replace_all, refused before anything is built when the result would pass
// `limit` bytes.
std::string replace_all_within(std::string_view text, std::string_view from, std::string_view to,
                               std::size_t limit) {
    const std::size_t n = count_all(text, from);
    if (n != 0 && to.size() > from.size()) {
        const std::size_t growth = to.size() - from.size();
        // Divides the room left instead of multiplying n by the growth, which could overflow. The
        // inner min makes the room 0 for a text already past the limit, where the subtraction
        // would wrap. With 100 bytes of room and a growth of 54, one hit passes and two are
        // refused.
        if (n > (limit - std::min(limit, text.size())) / growth)
            fail(err::no_memory, "the result page would pass " + std::to_string(limit >> 20) + " MB");
    }
    return replace_all(text, from, to);
}

}  // namespace

std::size_t highlight_limit(std::size_t text_size) {
    // The factor takes over above 16 MB of text: 32 MB may grow to 128 MB.
    return std::max(kResultPageLimit, kResultPageGrowth * text_size);
}

std::string highlight_hits(std::string text, const FullTextQuery& last, int option_now) {
    // The marking of a word holds letters of its own ("b", "a", "s", ...), and
    // a later word is replaced inside the marking of the earlier ones, so a
    // query that repeats such a letter multiplies the page.
    const std::size_t limit = highlight_limit(text.size());
    // The option passed in decides, not the one the query was made with. An empty phrase leaves
    // the text as it is.
    if (option_now == 2) return replace_all_within(text, last.phrase, marked(last.phrase), limit);
    // The limit was taken from the text before any marking and holds for the words together; taken
    // anew in each round it would grow with the page.
    for (const std::string& w : last.words) text = replace_all_within(text, w, marked(w), limit);
    return text;
}

std::string result_heading(const ResultEntry& entry, const FindByCode& find, std::uint32_t record_count) {
    std::string out;
    // The table has no loops in its PARENT chains; a damaged one is cut at the
    // first code seen twice.
    std::unordered_set<std::int64_t> seen{entry.code};
    std::int64_t parent = entry.parent;
    // Parent 0 marks the top. The step count is a second bound beside `seen`, tied to the size of
    // the table.
    for (std::uint32_t steps = 0; parent != 0 && steps <= record_count; ++steps) {
        if (!seen.insert(parent).second) break;
        // An empty `find` counts as an ancestor not found, so the heading then has the entry's
        // name alone.
        const std::optional<Ancestor> a = find ? find(parent) : std::nullopt;
        if (!a) break;
        out += "<center><b><font color=red>";
        out += trim_blanks(a->name);
        out += "</font></b>";
        parent = a->parent;
    }
    out += "<BR> <font color=Green>";
    out += trim_blanks(entry.name);
    out += "</font></center>";
    return out;
}

std::string result_fragment(const ResultEntry& entry, const FullTextQuery& last, int option_now,
                            const FindByCode& find, std::uint32_t record_count, std::string_view workdir) {
    std::string text(entry.dsc);
    // The position counts from 1 in the raw text, hence the minus 1, and hence the insertion
    // before marking and trimming, which would both shift it.
    text.insert(anchor_position(entry.dsc, last.anchor_term) - 1, kResultAnchor);
    text = highlight_hits(std::move(text), last, option_now);

    std::string out = result_heading(entry, find, record_count);
    out += "<BR><p align=justify>";
    out += page_text(text);
    out += "</p>";
    if (!is_blank_text(entry.attach)) {
        out += "<BR><center> <img src=\"";
        out += attached_picture(workdir, entry.attach);
        out += "\"> </center>";
    }
    if (!is_blank_text(entry.subdsc)) {
        out += "<BR> <hr> <h6>";
        out += page_text(entry.subdsc);
        out += "</h6>";
    }
    return out;
}

std::string result_page(std::string_view header, std::string_view fragment) {
    std::string out;
    // 16 covers the closing part of 15 bytes, so the string is not enlarged on the way.
    out.reserve(header.size() + fragment.size() + 16);
    out.append(header).append(fragment).append("\r</body></html>");
    return out;
}

std::string enlarged_view_page(std::string_view header, std::string_view body_html) {
    std::string out;
    out.reserve(header.size() + body_html.size() + 16);
    out.append(header).append(body_html).append("</Body></Html>");
    return out;
}

std::string new_page_file_name() {
    const std::string folder = paths::temp_folder();
    // Without this check the name would be joined to an empty folder.
    if (folder.empty()) fail(err::access_denied, "no private temporary folder");
    return paths::join(folder, R_RAND(10) + ".htm");
}

void write_page_file(const std::string& path, std::string_view bytes) {
    // Binary mode, so that CR and LF reach the file unchanged on Windows too.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) fail(std::error_code(errno, std::generic_category()));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Read before fclose, which may set errno itself and hide the reason of a failed write.
    const int write_errno = errno;
    // fclose stands first, so the file is closed after a short write as well.
    if (std::fclose(f) != 0 || !written)
        fail(std::error_code(write_errno ? write_errno : EIO, std::generic_category()));
}

std::string replace_result_file(const std::string& old_path, std::string_view html) {
    // An empty path means no earlier page. The caller must keep the path returned below and pass
    // it next time, or the file stays behind.
    if (!old_path.empty() && paths::exists(old_path)) paths::remove_file(old_path);
    std::string path = new_page_file_name();
    write_page_file(path, html);
    return path;
}

bool is_blank_text(std::string_view text) {
    // Empty text counts as blank. A no-break space (A0 in windows-1256) does not.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string notes_after_move(std::string_view fishtext, std::string_view selection, std::string_view body_text) {
    // A selection of blanks and line breaks counts as none, and the whole body is moved.
    const std::string moved = notes_crlf(sp4(std::string(is_blank_text(selection) ? body_text : selection)));
    std::string out(fishtext);
    out.append(moved).append("\r").append(kNotesSeparator).append("\r");
    return out;
}

}  // namespace kcore
