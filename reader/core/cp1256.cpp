/*
 * Converts between windows-1256 bytes and UTF-8 through one table for the upper 128 bytes. Going
 * to UTF-8, a byte is looked up and encoded. Going back, the UTF-8 is decoded by hand and a map
 * made from the same table gives the byte. Input that cannot be decoded, or has no byte, gives the
 * fallback character instead of an error.
 */
#include "core/cp1256.h"

#include <array>
#include <unordered_map>

namespace kcore {
namespace {

// The position is the mapping: entry 0 belongs to byte 0x80, the euro sign, so an entry must not
// be moved, added or left out.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

// Built on the first call and kept. The two extra characters are not in kHigh, so they add a way
// in but none back: U+06CC becomes 0xED, which reads back as U+064A.
const std::unordered_map<char32_t, unsigned char>& reverse_table() {
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> t;
        for (int i = 0; i < 128; ++i) t.emplace(kHigh[i], static_cast<unsigned char>(128 + i));
        t.emplace(U'\u06CC', 0xED);  // Persian yeh -> Arabic yeh
        t.emplace(U'\u06C0', 0xC0);  // heh with yeh above -> heh goal hamza form
        return t;
    }();
    return table;
}

// U+06A9 takes the two-byte form: 0x6A9 >> 6 is 0x1A, giving 0xDA, and the low six bits 0x29 give
// 0xA9.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t cp1256_char(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{kHigh[byte - 0x80]};
}

std::string cp1256_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) append_utf8(out, cp1256_char(b));
    return out;
}

std::string utf8_to_cp1256(std::string_view s, char fallback) {
    std::string out;
    out.reserve(s.size());
    const auto& rev = reverse_table();
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c;
        size_t n;
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
        else { out += fallback; ++i; continue; }
        // A sequence cut off by the end of the input gives one fallback, not one for each byte,
        // and ends the loop.
        if (i + n > s.size()) { out += fallback; break; }
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) { ok = false; break; }
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (cb & 0x3F);
        }
        // Just the lead byte is given up, so the byte that broke the sequence is read again as a
        // start of its own.
        if (!ok) { out += fallback; ++i; continue; }
        i += n;
        if (c < 0x80) { out += static_cast<char>(c); continue; }
        // Both digit ranges must be folded before the lookup, because the map has no entry for
        // them and would give the fallback.
        if (c >= 0x06F0 && c <= 0x06F9) { out += static_cast<char>('0' + (c - 0x06F0)); continue; }
        if (c >= 0x0660 && c <= 0x0669) { out += static_cast<char>('0' + (c - 0x0660)); continue; }
        auto it = rev.find(c);
        out += it != rev.end() ? static_cast<char>(it->second) : fallback;
    }
    return out;
}

}  // namespace kcore
