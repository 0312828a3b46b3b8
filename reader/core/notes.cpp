/*
 * Prepares notes for export and judges files for import. For an HTML export, the text cut by lines
 * can go to html_page as its body. The kind of file is read from the path alone, without opening
 * anything, and import_fits looks only at sizes.
 */
#include "core/notes.h"

namespace kcore::notes {

// يادداشت
const char* const kTitle = "\xed\xc7\xcf\xcf\xc7\xd4\xca";

std::string export_name(std::string_view date) {
    // A date of eight characters or fewer is used whole. From "1387/ 1/ 1" the tail is "87/ 1/ 1",
    // which becomes 87-01-01; a "/" left in it would be read as a folder separator.
    std::string tail(date.size() > 8 ? date.substr(date.size() - 8) : date);
    for (char& c : tail) {
        if (c == ' ') c = '0';
        else if (c == '/') c = '-';
    }
    return "notepad_" + tail;
}

namespace {

void wrap(std::string_view para, std::size_t width, std::vector<std::string>& out) {
    // With a width of 0 nothing would be removed from the paragraph and the loop would not end.
    if (width == 0) width = 1;
    while (para.size() > width) {
        // The last blank at which the line keeps within the width: a blank at
        // index `width` still leaves exactly `width` characters before it.
        std::size_t cut = para.substr(0, width + 1).find_last_of(' ');
        // A blank at index 0 is no use as a cut, since it would give an empty line; the text is
        // then cut at the width, as with a long word. "abcdefgh" at width 3 gives abc, def and gh.
        if (cut == std::string_view::npos || cut == 0) {
            out.emplace_back(para.substr(0, width));
            para.remove_prefix(width);
        } else {
            out.emplace_back(para.substr(0, cut));
            // Drops the blank as well: "hello world" at width 5 gives "hello" and "world".
            para.remove_prefix(cut + 1);
        }
    }
    // Runs for an empty paragraph too, which is how blank lines in the notes survive.
    out.emplace_back(para);
}

}  // namespace

std::vector<std::string> lines(std::string_view text, std::size_t width) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            wrap(text.substr(start), width, out);
            break;
        }
        wrap(text.substr(start, end - start), width, out);
        start = end + 1;
        // Without this step a CR LF pair would add an empty line after its paragraph.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return out;
}

std::string html_page(const std::vector<std::string>& body) {
    static const char* const head[] = {
        "<HTML>",
        "<HEAD>",
        "<META http-equiv=\"content-type\"content=\"text/html; charset=windows-1256\">",
        "<style>",
        "a,a:link, A:visited, A:active,A:hover {text-decoration: none; color: blue; font: bold;}",
        "</style>",
        nullptr,  // the title
        "</HEAD>",
        "<BODY dir=rtl STYLE=\"font-family: Tahoma\">",
    };
    std::string page;
    for (const char* line : head) {
        // The null entry marks the place of the title, which is put together at run time from
        // kTitle.
        if (line) page += line;
        else page += std::string("<title>") + kTitle + "</title>";
        page += "\r\n";
    }
    for (const std::string& line : body) page += "<BR>" + line + "\r\n";
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

std::string upper(std::string_view path) {
    std::string s(path);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

namespace {

Kind first_kind(std::string_view path, std::initializer_list<std::pair<const char*, Kind>> order) {
    const std::string up = upper(path);
    // The order of the list decides, not the place in the path: "a.htm.txt" is txt. Longer endings
    // match as well, so ".docx" counts as doc and ".html" as htm.
    for (const auto& [text, kind] : order)
        if (up.find(text) != std::string::npos) return kind;
    return Kind::none;
}

}  // namespace

Kind export_kind(std::string_view path) {
    return first_kind(path, {{".TXT", Kind::txt}, {".XLS", Kind::xls}, {".DOC", Kind::doc}, {".HTM", Kind::htm}});
}

Kind import_kind(std::string_view path) {
    return first_kind(path, {{".TXT", Kind::txt}, {".DOC", Kind::doc}, {".HTM", Kind::htm}});
}

bool import_fits(std::string_view text) {
    // The cheap size check comes first, so a huge text is refused without a scan.
    if (text.size() > kImportMaxBytes) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::size_t length = (end == std::string_view::npos ? text.size() : end) - start;
        // A line of exactly kImportMaxLine bytes still passes. The gap inside a CR LF pair counts
        // as a line of length 0 and changes nothing.
        if (length > kImportMaxLine) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

const char* const kImportTooLarge =
    "\xcd\xcc\xe3 \xe3\xca\xe4 \xc7\xed\xe4 \xdd\xc7\xed\xe1 \xc8\xd1\xc7\xed \xed\xc7\xcf\xcf\xc7\xd4\xca "
    "\xc8\xed\xd4 \xc7\xd2 \xc7\xe4\xcf\xc7\xd2\xe5 \xc7\xd3\xca";

std::string upper_file_name(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    // "dir/a.txt" has its name at index 4 and becomes "dir/A.TXT". A path without a separator is
    // all name, and one ending in a separator has an empty name.
    const std::size_t name = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(path.substr(0, name)) + upper(path.substr(name));
}

}  // namespace kcore::notes
