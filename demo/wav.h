#pragma once
// Small PCM WAV files (22050 Hz, 16-bit mono) of sine notes with soft edges.
#include <string>
#include <vector>

namespace demo {

struct Note {
    double hz, start, end;  // seconds
};
std::string wav_tone(const std::vector<Note>& notes, double seconds);

}  // namespace demo
