#pragma once
// The paths by which the library screen's pages link files of the working
// folder (the style sheet, the attached pictures), as windows-1256 text.
// `workdir` is the working folder as the pages name it (pages.h).
#include <string>
#include <string_view>

namespace kcore {

// `workdir` + "\" + `windows_relative` in the spelling the working folder
// holds (paths::below: names found whatever their letter case, as given where
// nothing exists), as windows-1256 text. Pages link a file by the very path
// through which the reader writes or looks it up, so a medium with "HTML" or
// "B03P01.JPG" shows its style sheet and pictures.
std::string work_link(std::string_view workdir, std::string_view windows_relative);

// work_link of "html\main.css"
std::string style_sheet_path(std::string_view workdir);

// The attached picture: work_link of "image_user\" + ATTACH without its
// leading and trailing blanks.
std::string attached_picture(std::string_view workdir, std::string_view attach);

}  // namespace kcore
