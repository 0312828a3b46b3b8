#pragma once
// Small text routines shared by the screens. Texts are windows-1256 bytes;
// positions and lengths count bytes; comparisons are case-sensitive.
#include <concepts>
#include <string>
#include <string_view>

namespace kcore {

// `value` right-aligned in exactly `width` characters: a text without its
// leading and trailing blanks, a number in decimal as the nearest whole
// number; only the rightmost `width` characters are kept.
std::string s_p(std::string_view value, int width);
std::string s_p(double value, int width);
std::string s_p_number(long long value, int width);
template <std::integral T>
std::string s_p(T value, int width) {
    return s_p_number(static_cast<long long>(value), width);
}
inline std::string s_p(const char* value, int width) { return s_p(std::string_view(value), width); }
inline std::string s_p(const std::string& value, int width) { return s_p(std::string_view(value), width); }

// Search-query letters: Alef Maksura 0xEC -> Yeh 0xED, Keheh 0x98 -> Kaf 0xDF.
std::string sp2(std::string text);

// The count of `needle` in `text`, where each found occurrence deletes its
// first character before the next search (overlaps count; an empty needle gives 0).
int TADAD_(std::string_view needle, std::string_view text);

// The decimal text of a pseudo-random number of exactly `digits` digits (1 to 10).
std::string R_RAND(int digits);

// The right-to-left mark 0xFE and the zero-width non-joiner 0x9D become blanks.
std::string sp4(std::string text);

// HTML to plain text: tags out, the two marks blank, &nbsp; and &quot; decoded.
std::string html2txt(std::string_view html);

// The number at the start of a text, as the run time's VAL reads it
// (leading blanks skipped, an optional sign, digits, a decimal point;
// 0 when there is none).
double leading_number(std::string_view text);

// The text without leading and trailing blanks.
std::string trim_blanks(std::string_view text);

}  // namespace kcore
