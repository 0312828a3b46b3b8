/*
 * Keeps the list of asset writers and puts their files below a medium's root. Writing and copying
 * both go through path(), which joins the relative name to the root and creates the parent folders
 * first.
 */
#include "medium.h"

#include <fstream>
#include <stdexcept>

#include "core/cp1256.h"

namespace demo {

// The local static is built on the first call, so registrars in other source files can add to it
// during static initialisation, in whatever order they run.
std::vector<Asset>& assets() {
    static std::vector<Asset> list;
    return list;
}

std::filesystem::path source_dir() { return std::filesystem::path(KESTORIN_SOURCE_DIR) / "demo"; }

std::filesystem::path Medium::path(std::string_view rel) const {
    auto p = root_ / std::filesystem::path(std::string(rel));
    std::filesystem::create_directories(p.parent_path());
    return p;
}

void Medium::write(std::string_view rel, std::string_view bytes) const {
    auto p = path(rel);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

void Medium::write_utf8_as_cp1256(std::string_view rel, std::string_view utf8) const {
    write(rel, kcore::utf8_to_cp1256(utf8));
}

void Medium::copy(const std::filesystem::path& from, std::string_view rel) const {
    std::filesystem::copy_file(from, path(rel), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace demo
