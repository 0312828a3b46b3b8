#include "table/book_entries.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/cp1256.h"

namespace demo {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

void join(std::string& to, std::string_view line) {
    if (!to.empty()) to += "\r\n";
    to += line;
}

std::string strip_blank_lines(std::string s) {
    while (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0) s.resize(s.size() - 2);
    while (s.size() >= 2 && s.compare(0, 2, "\r\n") == 0) s.erase(0, 2);
    return s;
}

}  // namespace

std::vector<ContentEntry> book_entries(std::string_view utf8, int idbook, int64_t& next_code) {
    std::vector<ContentEntry> out;
    int64_t book = 0, chapter = 0;
    std::string_view rest = utf8;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);  // BOM
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        char mark = line.size() >= 2 && line[1] == ' ' ? line[0] : 0;
        if (mark == '#' || mark == '=' || mark == '-') {
            ContentEntry e;
            e.code = next_code++;
            e.idbook = idbook;
            e.name = kcore::utf8_to_cp1256(trim(line.substr(2)));
            if (mark == '#') {
                e.parent = 0;
                book = e.code;
                chapter = 0;
            } else if (book == 0) {
                throw std::runtime_error("book " + std::to_string(idbook) + ": an entry before the book's '#' line");
            } else if (mark == '=') {
                e.parent = book;
                chapter = e.code;
            } else {
                e.parent = chapter ? chapter : book;
            }
            out.push_back(std::move(e));
            continue;
        }
        if (out.empty()) {
            if (trim(line).empty()) continue;
            throw std::runtime_error("book " + std::to_string(idbook) + ": text before the book's '#' line");
        }
        ContentEntry& cur = out.back();
        if (mark == '^') {
            join(cur.subdsc, kcore::utf8_to_cp1256(trim(line.substr(2))));
        } else if (mark == '@') {
            cur.attach = kcore::utf8_to_cp1256(trim(line.substr(2)));
        } else {
            if (cur.dsc.empty() && trim(line).empty()) continue;  // blank lines before the text
            join(cur.dsc, kcore::utf8_to_cp1256(line));
        }
    }
    for (auto& e : out) e.dsc = strip_blank_lines(std::move(e.dsc));
    return out;
}

std::vector<ContentEntry> load_books(const std::filesystem::path& dir) {
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + p.string());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    std::vector<ContentEntry> all;
    int64_t code = 1;
    for (int n = 1; n <= 18; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "book%02d.txt", n);
        auto p = dir / name;
        if (!std::filesystem::exists(p)) continue;
        auto book = book_entries(read(p), n, code);
        all.insert(all.end(), std::make_move_iterator(book.begin()), std::make_move_iterator(book.end()));
    }
    if (all.empty()) all = book_entries(read(dir / "book00-sample.txt"), 1, code);
    return all;
}

}  // namespace demo
