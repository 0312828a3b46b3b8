#pragma once
// The reader's search path: a file named without a folder that is not in the
// working folder is looked for in these folders (relative to the working
// folder), in order. Start-up sets "images", "data"; the main form
// "images", "effect", "fish", "data"; the library screen "data" alone.
#include <initializer_list>
#include <string>
#include <vector>

namespace kreader {

void set_search_path(std::initializer_list<const char*> folders);
const std::vector<std::string>& search_path();

// The full path of `name` (a bare file name, or a Windows relative path which
// is then only tried in the working folder); empty when it is found nowhere.
std::string find_file(const std::string& name);

}  // namespace kreader
