#pragma once
// The error hook on the Qt side.
//
// A statement that may fail runs under the guard; a failure (kcore::Failure
// or any exception) goes to the error handler trap, which logs it and decides:
//
//   if (!kreader::guard("MAIN_LIB", __LINE__, [&] { table.go(rec); }))
//       ...the statement's effect is lost, the routine goes on...
//
//   KGUARD("MAIN_LIB", [&] { ... });   // the same with this line's number
//
// A failure that a routine finds itself, not one a statement throws, goes to
// the same handler:
//
//   if (!browser->set_zoom(p)) KREPORT("ZOOMOUT", kcore::err::other, "...");
//
// retry runs the statement again, continue returns false, end ends the
// program at once. install_hooks() gives trap the system message box, the
// notice window and the printer state, and gives the core the reader's
// message box, the notice window and the Escape binding of long loops.
#include <string_view>

#include "core/errors.h"

namespace kreader {

using kcore::guard;

// Installs the hooks; called once by start-up (before the first guard).
void install_hooks();

// The system message box of the hook (windows-1256 texts): type 16 = stop
// icon with OK (returns 1); 308 = Yes and No, exclamation, No as default
// (returns 6 or 7; 7 also when the box goes away otherwise).
int system_msgbox(std::string_view text, int type, std::string_view caption);

// The platform trap uses in the reader.
kcore::TrapPlatform& qt_trap_platform();

}  // namespace kreader

#define KGUARD(routine, ...) ::kcore::guard((routine), __LINE__, __VA_ARGS__)
#define KREPORT(routine, number, message) ::kcore::report_failure((routine), __LINE__, (number), (message))
