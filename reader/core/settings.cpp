/*
 * Loads and saves the settings list and turns it into the style sheet. load_settings fills
 * globals().printer from the file or from the defaults; save_settings and write_css later read
 * that same list, so their output reflects whatever it holds at the time of the call. css_text
 * takes the list as an argument and touches no file: it splits the font lines with parse_font,
 * turns colour lines into RGB texts with code_color, and joins the sheet. Both files are written
 * through replace_file with their complete text built beforehand.
 */
#include "core/settings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "core/errors.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/plain_file.h"
#include "core/replace_file.h"
#include "core/text.h"
#include "core/ui.h"

namespace kcore {

// سيستم قادر به ايجاد فايل main.css در شاخه html نمي باشد
const char* const kCssFailed =
    "\xd3\xed\xd3\xca\xe3 \xde\xc7\xcf\xd1 \xc8\xe5 \xc7\xed\xcc\xc7\xcf \xdd\xc7\xed\xe1 main.css "
    "\xcf\xd1 \xd4\xc7\xce\xe5 html \xe4\xe3\xed \xc8\xc7\xd4\xcf";
// اخطار
const char* const kCssFailedCaption = "\xc7\xce\xd8\xc7\xd1";

const std::vector<std::string>& default_settings() {
    // Built once, on the first call, and shared by reference; callers copy it before changing
    // anything.
    static const std::vector<std::string> d = {"B Lotus,14,N", "0", "13355464", "B Lotus,18,N",
                                               "0",            "15395047", "Tahoma,12,N", "64"};
    return d;
}

namespace {

std::string settings_path() { return paths::work("FONT\\PRINTER.CFG"); }

bool write_lines(const std::string& path, const std::vector<std::string>& lines, size_t count) {
    std::string text;
    // Writes exactly count lines: a shorter list is padded with empty lines, and lines beyond
    // count are left out.
    for (size_t i = 0; i < count; ++i) text += (i < lines.size() ? lines[i] : std::string()) + "\r\n";
    return replace_file(path, text);
}

long long whole_part(std::string_view text) {
    double v = leading_number(text);
    if (!std::isfinite(v)) return 0;
    // Limiting to 9e18 keeps the cast defined and leaves room below the long long maximum for the
    // addition in size_plus_2.
    if (v > 9e18) return static_cast<long long>(9e18);
    if (v < -9e18) return static_cast<long long>(-9e18);
    return static_cast<long long>(std::trunc(v));
}

std::string rgb(long long r, long long g, long long b) {
    return "RGB(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")";
}

}  // namespace

void load_settings() {
    auto& printer = globals().printer;
    const std::string path = settings_path();
    if (!paths::exists(path)) {
        printer = default_settings();
        // The result is ignored on purpose of the flow here: the defaults are already in memory,
        // so loading succeeds even when the file cannot be made.
        write_lines(path, printer, printer.size());
        return;
    }
    // An existing file is the user's: when it cannot be read (or is no
    // plain file), the defaults serve for this run and the file is left alone.
    // Eight short lines are all it holds; more than the bound is never read.
    std::string content;
    if (const PlainFileStatus st = read_plain_file(path, kSettingsFileLimit, content); !st) {
        // Set before fail_plain_file, because the failure is thrown from there and the list must
        // already be usable by then.
        printer = default_settings();
        fail_plain_file(st, path);
    }
    // From here the list has as many entries as the file has lines, possibly none for an empty
    // file, so readers of the list must check its size.
    printer.clear();
    // A line ends at CR LF, a CR or an LF; the last counts without one.
    size_t i = 0;
    while (i < content.size()) {
        size_t e = content.find_first_of("\r\n", i);
        if (e == std::string::npos) {
            printer.push_back(content.substr(i));
            break;
        }
        printer.push_back(content.substr(i, e - i));
        i = e + 1;
        // Steps over the LF of a CR LF pair so that it does not count as a second, empty line.
        // "a\r\n\r\nb" gives "a", "" and "b". A break at the very end adds no further entry,
        // because the loop stops when i reaches the size.
        if (content[e] == '\r' && i < content.size() && content[i] == '\n') ++i;
    }
}

bool save_settings() { return write_lines(settings_path(), globals().printer, 8); }

FontText parse_font(std::string_view text) {
    FontText f;
    const size_t c1 = text.find(',');
    if (c1 == std::string_view::npos) {
        f.name = std::string(text);
        return f;
    }
    f.name = std::string(text.substr(0, c1));
    const size_t c2 = text.find(',', c1 + 1);
    // The size stays text, so it reaches the style sheet exactly as typed. For "B Lotus,14,N" the
    // commas are at 7 and 10, and the length is 10 - 7 - 1 = 2. Without a second comma the rest of
    // the text is the size.
    f.size = std::string(text.substr(c1 + 1, c2 == std::string_view::npos ? std::string_view::npos : c2 - c1 - 1));
    if (c2 != std::string_view::npos) {
        const std::string_view styles = text.substr(c2);
        f.bold = styles.find_first_of("Bb") != std::string_view::npos;
        f.italic = styles.find_first_of("Ii") != std::string_view::npos;
    }
    return f;
}

std::string size_plus_2(std::string_view size) { return std::to_string(whole_part(size) + 2); }

// Undoes r + 256g + 65536b by repeated division. For 13355464 the remainder is 200 and the
// quotient 52169; that splits into 201 and 203, giving "RGB(200,201,203)".
std::string code_color(long long c) {
    long long r = 0, g = 0, b = 0;
    if (c <= 255) {
        r = c;
    } else {
        r = c % 256;
        const long long q = c / 256;
        if (q <= 255) {
            g = q;
        } else {
            g = q % 256;
            b = q / 256;
        }
    }
    return rgb(r, g, b);
}

std::string code_color(std::string_view colour) { return code_color(whole_part(colour)); }

std::string codecolor2rgb(long long colour) {
    // Going through unsigned makes the masking well defined for negative numbers: -1 becomes
    // 0xFFFFFFFF and gives "RGB(255,255,255)". Bits above the third byte are dropped.
    const auto bits = static_cast<unsigned long>(static_cast<unsigned long long>(colour) & 0xFFFFFFFFull);
    return rgb(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

std::string codecolor2rgb(std::string_view colour) { return codecolor2rgb(whole_part(colour)); }

std::string css_text(const std::vector<std::string>& printer) {
    // Counts lines from 1 and gives an empty view for a missing one, so a short list still yields
    // a complete sheet. The views point into printer, which must not change meanwhile.
    auto line = [&](int n) -> std::string_view {
        return n >= 1 && static_cast<size_t>(n) <= printer.size() ? std::string_view(printer[n - 1])
                                                                 : std::string_view();
    };
    const FontText page = parse_font(line(4));
    const FontText foot = parse_font(line(7));
    const std::string page_bg = code_color(line(6));
    const std::string page_fg = code_color(line(5));
    const std::string foot_fg = code_color(line(8));
    // The h2 and h3 headings use the page font two pixels larger: a size of "18" gives "20".
    const std::string plus2 = size_plus_2(page.size);
    const char* page_weight = page.bold ? "font-weight:bold;" : "font-weight:normal;";
    const char* foot_weight = foot.bold ? "font-weight:bold;" : "font-weight:normal;";
    // Each entry is one line without its ending; the loop below adds CR LF. The two weight entries
    // start with std::string because two plain character pointers cannot be joined with +.
    const std::string lines[] = {
        "body{",
        "   background :" + page_bg + ";",
        "   font-family:" + page.name + ";",
        "   font-size:" + page.size + "px;",
        "   color:" + page_fg + ";",
        "   text-align:justify;",
        std::string("   ") + page_weight,
        "   text-decoration:none;",
        "   margin-right:10px;",
        "   margin-left:10px;",
        "}",
        "h2{",
        "\tfont-family:" + page.name + ";",
        "\tfont-size:" + plus2 + "px;",
        "\ttext-align: justify;",
        "\tfont-weight:bold;",
        "\tcolor: Blue;",
        "\ttext-decoration: none;",
        "}",
        "h3{",
        "\tfont-family:" + page.name + ";",
        "\tfont-size:" + plus2 + "px;",
        "\ttext-align: center;",
        "\tfont-weight:bold;",
        "\tcolor:red;",
        "\ttext-decoration:none;",
        "}",
        "h6{",
        "   font-family:" + foot.name + ";",
        "   font-size:" + foot.size + "px;",
        "   color:" + foot_fg + ";",
        "   text-align:right;",
        " \ttext-decoration:none;",
        std::string("  ") + foot_weight,
        "}",
    };
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

bool write_css() {
    // A sheet cut short by a full disk would be kept by every later start, so
    // the new one replaces the old only when it is whole.
    if (!replace_file(paths::work("html\\main.css"), css_text(globals().printer))) {
        ui::msgbox(kCssFailed, 16, kCssFailedCaption);
        return false;
    }
    return true;
}

}  // namespace kcore
