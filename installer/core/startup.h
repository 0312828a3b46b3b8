#pragma once
// The installer's start-up: what the already-installed check hands to the shell.
#include <string>
#include <string_view>

namespace icore {

// The working folder the installed program is started in: its path up to
// and including the last backslash; empty when the path has none.
std::string ProgramFolder(std::string_view program);

}  // namespace icore
