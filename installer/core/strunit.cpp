#include "core/strunit.h"

namespace icore {

namespace {
std::uint8_t Byte(std::size_t n) { return static_cast<std::uint8_t>(n & 0xFF); }
}  // namespace

std::string LeftPart(std::string_view text, std::uint8_t count) {
    if (text.empty() || count == 0) return {};
    if (Byte(text.size()) < count) return std::string(text);
    return std::string(text.substr(0, count));
}

std::string RightPart(std::string_view text, std::uint8_t count) {
    if (text.empty() || count == 0) return {};
    const std::uint8_t length = Byte(text.size());
    if (length < count) return std::string(text);
    const std::uint8_t from = Byte(length - count + 1u);
    return std::string(text.substr(from - 1u, count));
}

std::string MidPart(std::string_view text, std::uint8_t position, std::uint8_t count) {
    const std::uint8_t length = Byte(text.size());
    if (text.empty() || position == 0 || count == 0 || length < position) return {};
    if (Byte(length - position) < count) return RightPart(text, Byte(length - position + 1u));
    return std::string(text.substr(position - 1u, count));
}

std::string ReplaceAt(std::string_view text, std::uint8_t position, std::uint8_t count, std::string_view insertion) {
    if (text.empty() || position == 0) return {};
    std::string rest(text);
    if (count > 0 && position <= rest.size()) rest.erase(position - 1u, count);
    const std::uint8_t length = Byte(rest.size());
    const std::string tail = length < position ? std::string() : MidPart(rest, position, Byte(length - position + 1u));
    const std::string head = length < position - 1u ? rest : LeftPart(rest, Byte(position - 1u));
    return head + std::string(insertion) + tail;
}

}  // namespace icore
