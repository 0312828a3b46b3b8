#include "core/startup.h"

namespace icore {

std::string ProgramFolder(std::string_view program) {
    const size_t slash = program.rfind('\\');
    return slash == std::string_view::npos ? std::string() : std::string(program.substr(0, slash + 1));
}

}  // namespace icore
