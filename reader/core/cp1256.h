#pragma once
// Windows Arabic code page (windows-1256) <-> UTF-8.
// The reader keeps every text as windows-1256 bytes; these two routines are
// used at the edges only (the screens, the demo generator, test fixtures).
#include <string>
#include <string_view>

namespace kcore {

// Each byte becomes its Unicode character, encoded as UTF-8.
std::string cp1256_to_utf8(std::string_view bytes);

// Characters without a windows-1256 byte become `fallback`. Persian yeh
// (U+06CC) and Persian digits have none, so they are folded to the
// Arabic forms legacy Persian text uses (yeh 0xED, Arabic-Indic digits are
// written as ASCII digits).
std::string utf8_to_cp1256(std::string_view utf8, char fallback = '?');

// One windows-1256 byte as a Unicode code point.
char32_t cp1256_char(unsigned char byte);

}  // namespace kcore
