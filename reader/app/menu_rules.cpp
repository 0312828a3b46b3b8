/*
 * Turns menu commands and the text of the start-up files into plain values, keeping no state
 * between calls. menu_action tries the fixed words first, then falls back on book_number, which
 * hands what is left to leading_whole. splash_interval uses the same number reader. read_head
 * alone touches the disk, and its result feeds the timer and caption functions.
 */
#include "app/menu_rules.h"

#include <climits>

#include "core/plain_file.h"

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
        // Clamping after each digit keeps the next value * 10 inside long long, however many
        // digits follow.
        if (value > INT_MAX) value = INT_MAX;  // digits after the decimal point never count
    }
    return negative ? -value : value;
}

long long book_number(std::string_view args) {
    std::string rest;
    rest.reserve(args.size());
    for (std::size_t i = 0; i < args.size();) {
        // What is joined by a removal is not looked at again: "mmenuenu4" leaves "menu4", which
        // gives 0.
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
    // "menu19.5" misses the exact words above and yields 19, so the upper bound is what keeps it
    // from opening a book.
    if (n >= 1 && n <= 18) return MenuAction::book;
    return MenuAction::none;
}

long long splash_interval(std::string_view timer_text) { return leading_whole(timer_text); }

std::string caption_from_title(std::string_view t) {
    auto edge = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    while (!t.empty() && edge(t.front())) t.remove_prefix(1);
    while (!t.empty() && edge(t.back())) t.remove_suffix(1);
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') {
            // Steps over the LF of a CR LF pair, so "a\r\n\r\nb" gets two blanks, not four.
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += t[i];
        }
    }
    return out;
}

std::string read_head(const std::string& path, std::string_view leading, std::size_t limit) {
    std::string out;
    if (const kcore::PlainFileStatus st = kcore::read_plain_file(path, limit, out, leading); !st)
        kcore::fail_plain_file(st, path);
    return out;
}

}  // namespace kreader
