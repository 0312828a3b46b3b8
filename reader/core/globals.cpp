/*
 * Serves printer lines by reference, with a static empty text for numbers outside the list.
 */
#include "core/globals.h"

namespace kcore {

const std::string& Globals::printer_line(int n) const {
    static const std::string empty;
    if (n < 1 || static_cast<size_t>(n) > printer.size()) return empty;
    return printer[static_cast<size_t>(n) - 1];
}

Globals& globals() {
    static Globals g;
    return g;
}

}  // namespace kcore
