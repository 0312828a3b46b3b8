#include "app/menu_rules.h"

#include <climits>
#include <fstream>

namespace kreader {

bool same_text(std::string_view a, std::string_view b) {
    auto strip = [](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    return strip(a) == strip(b);
}

long long leading_whole(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = INT_MAX;  // digits after the decimal point never count
    }
    return negative ? -value : value;
}

long long book_number(std::string_view args) {
    std::string rest;
    rest.reserve(args.size());
    for (std::size_t i = 0; i < args.size();) {
        if (args.substr(i, 4) == "menu") {
            i += 4;
        } else {
            rest += args[i++];
        }
    }
    return leading_whole(rest);
}

MenuAction menu_action(std::string_view command, std::string_view args) {
    if (!same_text(command, "fscommand")) return MenuAction::none;
    if (same_text(args, "exit")) return MenuAction::exit;
    if (same_text(args, "mini")) return MenuAction::mini;
    if (same_text(args, "menu20")) return MenuAction::about_software;
    if (same_text(args, "menu19")) return MenuAction::about_publisher;
    if (same_text(args, "setting")) return MenuAction::settings;
    const long long n = book_number(args);
    if (n >= 1 && n <= 18) return MenuAction::book;
    return MenuAction::none;
}

long long splash_interval(std::string_view timer_text) { return leading_whole(timer_text); }

std::string caption_from_title(std::string_view t) {
    t = t.substr(0, t.find_first_of("\r\n"));
    std::size_t b = 0, e = t.size();
    while (b < e && t[b] == ' ') ++b;
    while (e > b && t[e - 1] == ' ') --e;
    return std::string(t.substr(b, e - b));
}

std::string read_head(const std::string& path, std::size_t limit) {
    std::string out(limit, '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    in.read(out.data(), static_cast<std::streamsize>(limit));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
}

}  // namespace kreader
