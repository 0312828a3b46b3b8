#pragma once
// Whether a Flash movie file holds the whole movie its header announces. A
// movie cut short plays in the player as far as its bytes go, often as an
// empty stage, with no error of its own; the reader refuses it up front.
//
//   if (std::string why = flash::movie_damage(bytes); !why.empty()) ...fail...
#include <string>
#include <string_view>

namespace kreader::flash {

// Empty when `file` (the bytes of a .swf) is whole: its length (after
// decompression, for a zlib "CWS" or LZMA "ZWS" movie) reaches the length its
// header states, every tag lies within it and the tags hold as many frames
// as the header counts. Otherwise what is wrong, in a few plain words. Bytes
// that are no movie at all are left to the player, which reports them.
std::string movie_damage(std::string_view file);

}  // namespace kreader::flash
