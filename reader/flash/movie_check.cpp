/*
 * Decides whether a Flash movie is complete by unpacking its body, comparing the size with the
 * length in the header, then walking the tags and counting frames. Unpacking never fails outright:
 * a broken stream just yields fewer bytes, which the length comparison then reports. The tag walk
 * therefore runs only on a body of the full stated length.
 */
#include "flash/movie_check.h"

#include <lzma.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace kreader::flash {
namespace {

// Little-endian; the caller makes sure four bytes are there. The uint8_t casts keep bytes from
// 0x80 up from being sign-extended.
uint32_t u32(std::string_view s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}
unsigned u16(std::string_view s, size_t at) { return unsigned(uint8_t(s[at])) | unsigned(uint8_t(s[at + 1])) << 8; }

// The movie's bytes after the 8-byte header, inflated as far as they go, at
// most `want` of them.
std::string inflate_body(std::string_view packed, size_t want) {
    std::string out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    char buf[65536];
    while (out.size() < want) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        const int r = inflate(&z, Z_NO_FLUSH);
        // Output is kept before the result is looked at, so the last piece of a stream that ends
        // or breaks off still counts.
        out.append(buf, sizeof buf - z.avail_out);
        if (r != Z_OK) break;  // the end of the stream, or data that breaks off or is no stream
    }
    inflateEnd(&z);
    if (out.size() > want) out.resize(want);
    return out;
}

// The same for LZMA: the properties (5 bytes) then the raw stream, which is
// decoded as an LZMA "alone" stream of the stated length.
std::string unlzma_body(std::string_view after_lengths, size_t want) {
    std::string out;
    if (after_lengths.size() < 5) return out;
    std::string alone(after_lengths.substr(0, 5));
    // The "alone" header wants the unpacked length as 8 little-endian bytes right after the
    // properties.
    for (int i = 0; i < 8; ++i) alone += char((uint64_t(want) >> (8 * i)) & 0xFF);
    alone.append(after_lengths.substr(5));
    lzma_stream z = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&z, UINT64_MAX) != LZMA_OK) return out;
    z.next_in = reinterpret_cast<const uint8_t*>(alone.data());
    z.avail_in = alone.size();
    uint8_t buf[65536];
    while (out.size() < want) {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        // LZMA_FINISH says that no more input will come, so a cut stream ends in an error code and
        // leaves the loop.
        const lzma_ret r = lzma_code(&z, LZMA_FINISH);
        out.append(reinterpret_cast<const char*>(buf), sizeof buf - z.avail_out);
        if (r != LZMA_OK) break;
    }
    lzma_end(&z);
    if (out.size() > want) out.resize(want);
    return out;
}

// Walks the tags of `body` (the movie after its 8-byte header).
std::string check_body(std::string_view body) {
    if (body.empty()) return "no frame size";
    // The top 5 bits give the width of four fields that follow: width 15 makes 5 + 60 = 65 bits,
    // rounded up to 9 bytes.
    const size_t rect_bits = 5 + 4 * (uint8_t(body[0]) >> 3);
    size_t at = (rect_bits + 7) / 8;
    if (at + 4 > body.size()) return "its header is cut short";
    // The frame count stands after the two bytes of the frame rate.
    const unsigned frames = u16(body, at + 2);
    at += 4;
    unsigned shown = 0;
    while (at < body.size()) {
        if (at + 2 > body.size()) return "a tag is cut short";
        const unsigned head = u16(body, at);
        at += 2;
        // The upper 10 bits are the code and the lower 6 the length; 0x3F there means a 32-bit
        // length follows. A head of 0x0040 is code 1 with no data.
        const unsigned code = head >> 6;
        size_t length = head & 0x3F;
        if (length == 0x3F) {
            if (at + 4 > body.size()) return "a tag is cut short";
            length = u32(body, at);
            at += 4;
        }
        // Compared with what is left, not added to `at`, so a huge length cannot wrap around; `at`
        // is within the body here.
        if (length > body.size() - at) return "a tag is cut short";
        at += length;
        if (code == 0) break;  // the end tag
        if (code == 1) ++shown;
    }
    // Holding more frames than the header counts is accepted.
    if (shown < frames)
        return "it holds " + std::to_string(shown) + " of its " + std::to_string(frames) + " frames";
    return {};
}

}  // namespace

std::string movie_damage(std::string_view file) {
    if (file.size() < 8) return {};
    const std::string_view sig = file.substr(0, 3);
    if (sig != "FWS" && sig != "CWS" && sig != "ZWS") return {};
    const size_t stated = u32(file, 4);
    // Keeps the subtraction below from wrapping round to a huge size.
    if (stated < 8) return {};
    const size_t want = stated - 8;
    // Declared out here because `body` may point into it until the final check.
    std::string inflated;
    std::string_view body;
    if (sig == "FWS") {
        body = file.substr(8);
    } else if (sig == "CWS") {
        inflated = inflate_body(file.substr(8), want);
        body = inflated;
    } else {
        if (file.size() < 12) return "it is shorter than its header states";
        // A ZWS movie has four more bytes before the properties, which are skipped unread.
        inflated = unlzma_body(file.substr(12), want);
        body = inflated;
    }
    if (body.size() < want)
        return "it is shorter than its header states (" + std::to_string(8 + body.size()) + " of " +
               std::to_string(stated) + " bytes)";
    // Bytes past the stated length are left out of the tag walk.
    return check_body(body.substr(0, want));
}

}  // namespace kreader::flash
