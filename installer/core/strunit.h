#pragma once
// Byte-indexed cutting and splicing of byte strings. Positions count from 1;
// positions and counts are single bytes, and every position or count computed
// from a text's length is cut to 8 bits, as the callers expect. None of the
// routines fails: positions and counts outside the text give fixed results.
#include <cstdint>
#include <string>
#include <string_view>

namespace icore {

// The first `count` characters (the whole text when it is shorter).
std::string LeftPart(std::string_view text, std::uint8_t count);
// The last `count` characters (the whole text when it is shorter).
std::string RightPart(std::string_view text, std::uint8_t count);
// `count` characters from `position` on, or everything from `position` when
// fewer follow; empty when `position` is 0 or past the end.
std::string MidPart(std::string_view text, std::uint8_t position, std::uint8_t count);
// Replaces `count` characters at `position` by `insertion`; appends it when
// `position` lies past the end of what remains. Empty text or position 0 give
// the empty text.
std::string ReplaceAt(std::string_view text, std::uint8_t position, std::uint8_t count, std::string_view insertion);

}  // namespace icore
