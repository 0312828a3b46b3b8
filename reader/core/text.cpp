#include "core/text.h"

#include <cmath>
#include <random>

namespace kcore {

namespace {

std::string fit(std::string s, int width) {
    if (width <= 0) return {};
    const size_t w = static_cast<size_t>(width);
    if (s.size() > w) s.erase(0, s.size() - w);
    if (s.size() < w) s.insert(0, w - s.size(), ' ');
    return s;
}

void replace_byte(std::string& s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
}

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(s, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    if (pos == 0) return;
    out.append(s, pos, std::string::npos);
    s = std::move(out);
}

}  // namespace

std::string trim_blanks(std::string_view text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

std::string s_p(std::string_view value, int width) { return fit(trim_blanks(value), width); }

std::string s_p_number(long long value, int width) { return fit(std::to_string(value), width); }

std::string s_p(double value, int width) {
    if (!std::isfinite(value)) return fit("0", width);
    return s_p_number(std::llround(value), width);
}

std::string sp2(std::string text) {
    replace_byte(text, '\xEC', '\xED');
    replace_byte(text, '\x98', '\xDF');
    return text;
}

int TADAD_(std::string_view needle, std::string_view text) {
    if (needle.empty()) return 0;
    // Deleting the first character of each occurrence and searching again
    // from the start finds, in order, the occurrences of the text in which
    // the deleted characters are left out.
    std::string t(text);
    int count = 0;
    size_t from = 0;
    for (;;) {
        size_t hit = t.find(needle, from);
        if (hit == std::string::npos) return count;
        ++count;
        t.erase(hit, 1);
        // Nothing before the deleted position can start a new occurrence
        // except one that reaches across it: step back by the needle's length.
        from = hit >= needle.size() ? hit - needle.size() + 1 : 0;
    }
}

std::string R_RAND(int digits) {
    if (digits < 1) digits = 1;
    if (digits > 10) digits = 10;
    static std::mt19937_64 gen{std::random_device{}()};
    long long low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    const long long high = low * 10 - 1;
    std::uniform_int_distribution<long long> dist(low, high);
    return std::to_string(dist(gen));
}

std::string sp4(std::string text) {
    replace_byte(text, '\xFE', ' ');
    replace_byte(text, '\x9D', ' ');
    return text;
}

std::string html2txt(std::string_view s) {
    // One pass with the same result as deleting tags one by one from the
    // front: the text kept before the first "<" holds neither "<" nor ">".
    std::string out;
    size_t i = 0;
    size_t gt = s.find('>');
    while (i < s.size()) {
        const size_t a = s.find('<', i);
        if (a == std::string_view::npos) {
            out.append(s.substr(i));
            break;
        }
        if (gt != std::string_view::npos && gt < i) gt = s.find('>', i);
        if (gt == std::string_view::npos) {  // no ">" left: the "<" alone goes
            out.append(s.substr(i, a - i));
            i = a + 1;
        } else if (gt < a) {  // a stray ">" first: everything through the "<" goes
            out.clear();
            i = a + 1;
        } else {  // the whole tag goes
            out.append(s.substr(i, a - i));
            i = gt + 1;
        }
    }
    out = sp4(std::move(out));
    replace_all(out, "&nbsp;", " ");
    replace_all(out, "&quot;", "\"");
    return out;
}

double leading_number(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double v = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i++] - '0');
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v += (text[i++] - '0') * scale;
            scale /= 10;
            any = true;
        }
    }
    if (!any) return 0;
    return negative ? -v : v;
}

}  // namespace kcore
