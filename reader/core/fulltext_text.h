/*
 * Byte-for-byte clean-up, counting and number formatting for texts held as single bytes; the two
 * replacers keep a text's length, so positions in it stay valid.
 */
#pragma once
// Stand-ins for the shared text utilities until they are in the tree.
#include <algorithm>
#include <string>
#include <string_view>

namespace kcore {
inline std::string sp2(std::string_view t) {
    std::string s(t);
    for (char& c : s) {
        if (c == '\xEC') c = '\xED';
        else if (c == '\x98') c = '\xDF';
    }
    return s;
}
inline std::string sp4(std::string_view t) {
    std::string s(t);
    for (char& c : s)
        if (c == '\xFE' || c == '\x9D') c = ' ';
    return s;
}
inline int TADAD_(std::string_view needle, std::string_view text) {
    // An empty needle matches even an emptied text, so without this return the loop would not end.
    if (needle.empty()) return 0;
    std::string t(text);
    int n = 0;
    for (std::size_t at; (at = t.find(needle)) != std::string::npos;) { ++n; t.erase(at, 1); }
    return n;
}
inline std::string s_p(double v, int width) {
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3, since the cast drops the
    // fraction.
    std::string s = std::to_string(static_cast<long long>(v < 0 ? v - 0.5 : v + 0.5));
    if (static_cast<int>(s.size()) > width) s = s.substr(s.size() - static_cast<std::size_t>(width));
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}
}  // namespace kcore
