/*
 * Mixes the notes sample by sample into 16-bit data, then puts in front a WAV header whose sizes
 * come from that data.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace demo {

std::string wav_tone(const std::vector<Note>& notes, double seconds) {
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    data.reserve(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0;
        for (const Note& n : notes) {
            if (t < n.start || t >= n.end) continue;
            // Fades in over 10 ms and out over 30 ms, so that a note doesn't click; 5 ms after its
            // start the factor is 0.5.
            const double edge = std::min({1.0, (t - n.start) / 0.01, (n.end - t) / 0.03});
            v += 0.25 * edge * std::sin(2 * M_PI * n.hz * (t - n.start));
        }
        // More than four overlapping notes can pass 1.0; clamping keeps the cast within 16 bits.
        const auto s = static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000);
        data += static_cast<char>(s & 0xFF);
        data += static_cast<char>((s >> 8) & 0xFF);
    }
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // 36 is the header after the RIFF size field: 4 for WAVE, 24 for the format chunk, 8 for the
    // data chunk's head.
    std::string w = "RIFF" + le(36 + static_cast<std::uint32_t>(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
                    le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" +
                    le(static_cast<std::uint32_t>(data.size()), 4);
    return w + data;
}

}  // namespace demo
