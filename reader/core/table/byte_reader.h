#pragma once
// Bounds-checked reads from a byte window. A read outside the window yields
// zero (or an empty view) and sets the sticky failure flag, so a parser can
// read a whole structure and test once at the end.
#include <cstdint>
#include <string_view>

namespace kcore {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }
    uint64_t size() const { return bytes_.size(); }
    // True when [offset, offset + length) lies inside the window.
    bool has(uint64_t offset, uint64_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    std::string_view bytes(uint64_t offset, uint64_t length) {
        if (!has(offset, length)) {
            failed_ = true;
            return {};
        }
        return bytes_.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    }
    uint8_t u8(uint64_t offset) {
        auto b = bytes(offset, 1);
        return b.empty() ? 0 : static_cast<uint8_t>(b[0]);
    }
    uint16_t u16le(uint64_t offset) { return static_cast<uint16_t>(le(offset, 2)); }
    uint32_t u32le(uint64_t offset) { return static_cast<uint32_t>(le(offset, 4)); }
    uint64_t u64le(uint64_t offset) { return le(offset, 8); }
    uint16_t u16be(uint64_t offset) { return static_cast<uint16_t>(be(offset, 2)); }
    uint32_t u32be(uint64_t offset) { return static_cast<uint32_t>(be(offset, 4)); }

private:
    uint64_t le(uint64_t offset, int n) {
        auto b = bytes(offset, static_cast<uint64_t>(n));
        uint64_t v = 0;
        for (int i = static_cast<int>(b.size()) - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
        return v;
    }
    uint64_t be(uint64_t offset, int n) {
        auto b = bytes(offset, static_cast<uint64_t>(n));
        uint64_t v = 0;
        for (char c : b) v = (v << 8) | static_cast<uint8_t>(c);
        return v;
    }

    std::string_view bytes_;
    bool failed_ = false;
};

}  // namespace kcore
