/*
 * Puts the library screen's HTML together by appending windows-1256 pieces in a fixed order.
 * initial_page closes what page_header opens, while page_fragment gives only the inside of the
 * body. The fragment sends its texts through page_text and leaves out the footnote or picture when
 * blank_field finds nothing in it.
 */
#include "core/pages.h"

#include <cmath>

#include "core/contents.h"

namespace kcore {

std::string page_header(std::string_view workdir) {
    std::string h;
    h += "<html dir=rtl>";
    h += '\r';
    h += "<head>";
    h += '\r';
    h += "    <meta http-equiv=Content-Type content=\"text/html; charset=windows-1256\">";
    h += '\r';
    h += "  <LINK REL=\"StyleSheet\" HREF=\"";
    h += style_sheet_path(workdir);
    h += "\" type=\"text/css\">  ";
    h += '\r';
    h += "</head>";
    h += '\r';
    h += "<body onContextMenu=\"return false\" id=\"maintext\" >";
    return h;
}

std::string initial_page(std::string_view workdir) {
    std::string page = page_header(workdir);
    page += '\r';
    page += "</body></html>";
    return page;
}

std::string page_text(std::string_view memo) {
    std::string out;
    // Room for the added <BR>s, enough for one CR in 64 characters; with more, the string simply
    // grows.
    out.reserve(memo.size() + memo.size() / 16);
    for (char c : memo) {
        out += c;
        // The tag goes between CR and LF: "one\r\ntwo" becomes "one\r<BR>\ntwo". A bare LF gets no
        // tag.
        if (c == '\r') out += "<BR>";
    }
    // The trimmed view points into `out`, so it is copied before `out` goes away.
    return std::string(trimmed_view(out));
}

bool blank_field(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string page_fragment(const PageEntry& e, std::string_view workdir) {
    std::string f;
    f.reserve(e.dsc.size() + e.subdsc.size() + 256);
    f += "<font color=Green><B><center>";
    f += trimmed_view(e.name);
    f += "</center></b></font>";
    f += "<BR><p align=justify>";
    f += page_text(e.dsc);
    f += "</p>";
    if (!blank_field(e.subdsc)) {
        f += "<BR> <hr> <h6>";
        f += page_text(e.subdsc);
        f += "</h6>";
    }
    if (!blank_field(e.attach)) {
        f += "<BR><center> <img src=\"";
        f += attached_picture(workdir, e.attach);
        f += "\"> </center>";
    }
    return f;
}

std::string book_picture(double idbook) {
    // Same right-aligning as the node key, in two places.
    std::string six = node_key(idbook);
    std::string name = "image\\m";
    // The key's last two of six characters: 5 gives "05" and 123 gives "23".
    name += six.substr(4, 2);
    name += ".jpg";
    return name;
}

}  // namespace kcore
