#pragma once
// The installer's built-in product constants.
#include <string_view>

namespace icore {

inline constexpr std::string_view kProductLatinName = "Kestorin";
inline constexpr std::string_view kProgramGroup = "Marvoten";
inline constexpr std::string_view kSourceFolder = "CAB";

}  // namespace icore
