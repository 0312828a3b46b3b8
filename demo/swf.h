#pragma once
// A small writer of uncompressed SWF files ("FWS"), enough for a picture-drawn
// menu: a JPEG background used as a bitmap fill, and buttons whose release
// runs fscommand(command, argument) through ActionGetURL "FSCommand:...".
// Coordinates are pixels; the file stores twips (1/20 pixel).
#include <cstdint>
#include <string>
#include <vector>

namespace demo::swf {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Button {
    int x = 0, y = 0, width = 0, height = 0;  // hit area in pixels
    std::string command = "fscommand";        // fscommand's first argument
    std::string argument;                     // its second argument
    Rgba over{255, 255, 255, 70};             // tint shown while the pointer is over it
    Rgba down{0, 0, 0, 60};                   // tint while pressed
};

struct Movie {
    int width = 1024, height = 768;  // stage in pixels
    Rgba background{0, 64, 128};
    std::string background_jpeg;     // optional JPEG drawn at 0,0 at its own size
    std::vector<Button> buttons;
    int version = 6;
};

// The whole file.
std::string write(const Movie& movie);

// What a reader of the file finds, for tests: header fields and tag codes.
struct Parsed {
    bool ok = false;
    int version = 0;
    std::uint32_t file_length = 0;
    int stage_width = 0, stage_height = 0;  // pixels
    int frame_count = 0;
    std::vector<int> tags;                  // tag codes in file order
    std::vector<std::string> get_urls;      // every ActionGetURL url + "|" + target in button actions
};
Parsed parse(const std::string& file);

}  // namespace demo::swf
