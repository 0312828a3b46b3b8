#include "core/product.h"

namespace icore {

std::string default_install_path(std::string_view windows_folder, std::string_view product_folder) {
    std::string path;
    if (!windows_folder.empty()) path += windows_folder.front();
    path += ":\\";
    path += product_folder;
    return path;
}

}  // namespace icore
