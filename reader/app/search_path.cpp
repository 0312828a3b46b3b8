/*
 * Finds files by name, first in the working folder and then in a program-wide list of folders.
 * set_search_path replaces that list whole, and find_file takes the first match in its order.
 */
#include "app/search_path.h"

#include "core/paths.h"

namespace kreader {
namespace {
std::vector<std::string>& folders() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void set_search_path(std::initializer_list<const char*> list) { folders().assign(list.begin(), list.end()); }

// The reference is to the live list, so a later set_search_path changes what its holder sees.
const std::vector<std::string>& search_path() { return folders(); }

std::string find_file(const std::string& name) {
    namespace paths = kcore::paths;
    const std::string here = paths::work(name);
    // A folder of that name is no match, and the search goes on.
    if (paths::exists(here) && !paths::is_folder(here)) return here;
    if (name.find_first_of("\\/") != std::string::npos) return {};
    for (const std::string& folder : folders()) {
        // Resolved as one relative path, so the name ignores case like the folder.
        const std::string there = paths::work(folder + "\\" + name);
        if (paths::exists(there) && !paths::is_folder(there)) return there;
    }
    return {};
}

}  // namespace kreader
