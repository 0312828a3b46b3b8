#include "core/notes_edit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

namespace {

// A text with LF breaks, cut into its lines; `nl` holds the place of each LF.
struct Lines {
    std::string_view text;
    std::vector<size_t> nl;
    explicit Lines(std::string_view t) : text(t) {
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == '\n') nl.push_back(i);
    }
    size_t count() const { return nl.size() + 1; }
    size_t begin(size_t line) const { return line == 0 ? 0 : nl[line - 1] + 1; }
    size_t end(size_t line) const { return line < nl.size() ? nl[line] : text.size(); }
    std::string_view line(size_t i) const { return text.substr(begin(i), end(i) - begin(i)); }
};

// The original's line breaks as they stand (CR LF, CR or LF), in order.
std::vector<std::string_view> breaks(std::string_view notes) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') {
            out.push_back(notes.substr(i, 2));
            ++i;
        } else if (notes[i] == '\r' || notes[i] == '\n') {
            out.push_back(notes.substr(i, 1));
        }
    }
    return out;
}

// Lines the edit left alone: pairs (original line, edited line), both
// increasing (a longest common run of lines; lines before the first and after
// the last difference always pair up).
std::vector<std::pair<size_t, size_t>> kept_lines(const Lines& o, const Lines& e) {
    const size_t n = o.count(), m = e.count();
    size_t pre = 0;
    while (pre < n && pre < m && o.line(pre) == e.line(pre)) ++pre;
    size_t suf = 0;
    while (suf < n - pre && suf < m - pre && o.line(n - 1 - suf) == e.line(m - 1 - suf)) ++suf;
    std::vector<std::pair<size_t, size_t>> kept;
    for (size_t i = 0; i < pre; ++i) kept.emplace_back(i, i);
    // The changed middle: matched line by line when the table stays small;
    // a larger one counts as changed throughout.
    const size_t a = n - pre - suf, b = m - pre - suf;
    constexpr size_t kMaxCells = size_t{1} << 21;
    if (a > 0 && b > 0 && (a + 1) * (b + 1) <= kMaxCells) {
        std::vector<uint32_t> len((a + 1) * (b + 1), 0);  // len[i][j]: common lines of o[i..], e[j..]
        auto at = [&](size_t i, size_t j) -> uint32_t& { return len[i * (b + 1) + j]; };
        for (size_t i = a; i-- > 0;)
            for (size_t j = b; j-- > 0;)
                at(i, j) = o.line(pre + i) == e.line(pre + j) ? at(i + 1, j + 1) + 1
                                                               : std::max(at(i + 1, j), at(i, j + 1));
        for (size_t i = 0, j = 0; i < a && j < b;) {
            if (o.line(pre + i) == e.line(pre + j)) {
                kept.emplace_back(pre + i, pre + j);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (size_t k = suf; k > 0; --k) kept.emplace_back(n - k, m - k);
    return kept;
}

}  // namespace

std::string notes_from_edit(std::string_view edited, std::string_view original) {
    const std::string flat = notes_for_edit(original);
    if (edited == flat) return std::string(original);
    const Lines o(flat), e(edited);
    const std::vector<std::string_view> was = breaks(original);
    // For each line break of the edited text, the original break it still is
    // (or -1: one the user made).
    std::vector<long> from(e.nl.size(), -1);
    auto original_break = [&](size_t pos) {
        return static_cast<long>(std::lower_bound(o.nl.begin(), o.nl.end(), pos) - o.nl.begin());
    };
    // Between two kept lines (and before the first, after the last) lies what
    // the edit changed: there the breaks up to the first changed character and
    // after the last one are the original ones.
    std::vector<std::pair<size_t, size_t>> kept = kept_lines(o, e);
    size_t o_from = 0, e_from = 0;
    for (size_t k = 0; k <= kept.size(); ++k) {
        const size_t o_to = k < kept.size() ? o.begin(kept[k].first) : flat.size();
        const size_t e_to = k < kept.size() ? e.begin(kept[k].second) : edited.size();
        const std::string_view os = std::string_view(flat).substr(o_from, o_to - o_from);
        const std::string_view es = edited.substr(e_from, e_to - e_from);
        size_t p = 0;
        while (p < os.size() && p < es.size() && os[p] == es[p]) ++p;
        size_t s = 0;
        while (s < os.size() - p && s < es.size() - p && os[os.size() - 1 - s] == es[es.size() - 1 - s]) ++s;
        for (size_t x = 0; x < es.size(); ++x) {
            if (es[x] != '\n') continue;
            const size_t line = static_cast<size_t>(
                std::lower_bound(e.nl.begin(), e.nl.end(), e_from + x) - e.nl.begin());
            if (x < p) from[line] = original_break(o_from + x);
            else if (x >= es.size() - s) from[line] = original_break(o_from + os.size() - (es.size() - x));
        }
        if (k < kept.size()) {
            o_from = o.end(kept[k].first);
            e_from = e.end(kept[k].second);
        }
    }
    std::string out;
    out.reserve(edited.size() + edited.size() / 16);
    for (size_t line = 0; line < e.count(); ++line) {
        out.append(e.line(line));
        if (line < e.nl.size()) out.append(from[line] >= 0 ? was[static_cast<size_t>(from[line])] : "\r\n");
    }
    return out;
}

}  // namespace kcore
