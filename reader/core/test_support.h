#pragma once
// Small helpers shared by the tests (not part of the library).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kcore::test {

// A whole file's bytes; empty when it cannot be read.
inline std::string read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace kcore::test
