#include "flash/movie_check.h"

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

#include <string>

using kreader::flash::movie_damage;

namespace {

std::string le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
    return s;
}

std::string tag(unsigned code, const std::string& data) {
    std::string s;
    if (data.size() < 0x3F) {
        const unsigned head = code << 6 | unsigned(data.size());
        s += char(head & 0xFF);
        s += char(head >> 8);
    } else {
        const unsigned head = code << 6 | 0x3F;
        s += char(head & 0xFF);
        s += char(head >> 8);
        s += le32(uint32_t(data.size()));
    }
    return s + data;
}

// A movie of two frames after the header: frame size (an empty RECT), rate
// and count, then a long tag, a frame, a short tag, a frame and the end tag.
std::string body(unsigned frames = 2) {
    std::string b;
    b += '\0';                           // RECT with 0-bit fields
    b += std::string("\x00\x18", 2);     // 24 frames a second
    b += char(frames), b += '\0';
    b += tag(9, std::string(200, 'p'));  // a long tag
    b += tag(1, "");
    b += tag(9, "abc");
    b += tag(1, "");
    b += tag(0, "");
    return b;
}

std::string fws(const std::string& b) { return "FWS\x0a" + le32(uint32_t(8 + b.size())) + b; }

std::string cws(const std::string& b) {
    uLongf n = compressBound(b.size());
    std::string packed(n, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &n, reinterpret_cast<const Bytef*>(b.data()), b.size());
    packed.resize(n);
    return "CWS\x0a" + le32(uint32_t(8 + b.size())) + packed;
}

std::string zws(const std::string& b) {
    lzma_options_lzma opt;
    lzma_lzma_preset(&opt, 6);
    lzma_stream z = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&z, &opt) != LZMA_OK) return {};
    std::string alone(b.size() + 1024, '\0');
    z.next_in = reinterpret_cast<const uint8_t*>(b.data());
    z.avail_in = b.size();
    z.next_out = reinterpret_cast<uint8_t*>(alone.data());
    z.avail_out = alone.size();
    if (lzma_code(&z, LZMA_FINISH) != LZMA_STREAM_END) return {};
    alone.resize(alone.size() - z.avail_out);
    lzma_end(&z);
    // The alone header: 5 bytes of properties, 8 of length; the movie keeps
    // the properties before the stream and a length of its own.
    const std::string stream = alone.substr(13);
    return "ZWS\x0d" + le32(uint32_t(8 + b.size())) + le32(uint32_t(stream.size())) + alone.substr(0, 5) + stream;
}

std::string with_length(std::string movie, uint32_t stated) { return movie.replace(4, 4, le32(stated)); }

}  // namespace

TEST(MovieCheck, AWholeMovieOfEachKindPassesAndACutOneDoesNot) {
    const std::string b = body();
    const size_t after_long_tag = 2 + 5 + 4 + 6 + 200;  // the long tag cut in its middle ends before this
    const size_t after_frame_one = after_long_tag + 2;
    struct Case { const char* what; std::string movie; bool damaged; } cases[] = {
        {"uncompressed", fws(b), false},
        {"uncompressed, bytes after its end", fws(b) + "tail", false},
        {"zlib", cws(b), false},
        {"LZMA", zws(b), false},
        {"uncompressed, first half", fws(b).substr(0, fws(b).size() / 2), true},
        {"uncompressed, one byte short", fws(b).substr(0, fws(b).size() - 1), true},
        {"zlib, first half", cws(b).substr(0, cws(b).size() / 2), true},
        {"LZMA, first half", zws(b).substr(0, zws(b).size() / 2), true},
        // Headers that state the cut length: a tag runs past the end.
        {"cut in a tag", with_length(fws(b).substr(0, 8 + after_long_tag - 50), 8 + after_long_tag - 50), true},
        // ...or the frames the header counts never arrive.
        {"cut after frame one", with_length(fws(b).substr(0, 8 + after_frame_one), 8 + after_frame_one), true},
        {"more frames counted than held", fws(body(3)), true},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.movie.size(), 8u) << c.what;
        EXPECT_EQ(!movie_damage(c.movie).empty(), c.damaged) << c.what << ": " << movie_damage(c.movie);
    }
}

TEST(MovieCheck, WhatIsNoMovieIsLeftToThePlayer) {
    for (const std::string& bytes : {std::string(), std::string("FWS"), std::string(4096, '\x5a'),
                                     std::string("GIF89a") + std::string(100, '\0')})
        EXPECT_EQ(movie_damage(bytes), "") << bytes.size();
}

TEST(MovieCheck, TheReasonSaysHowFarTheMovieGoes) {
    const std::string m = fws(body());
    EXPECT_EQ(movie_damage(m.substr(0, 100)),
              "it is shorter than its header states (100 of " + std::to_string(m.size()) + " bytes)");
    EXPECT_EQ(movie_damage(fws(body(3))), "it holds 2 of its 3 frames");
}
