/*
 * Keeps one set of hooks for the whole process, swapped as a unit by install; a call whose hook is
 * empty falls back to answer 1 or to silence.
 */
#include "core/ui.h"

#include <utility>

namespace kcore::ui {

namespace {
Hooks& current() {
    static Hooks h;
    return h;
}
}  // namespace

Hooks install(Hooks hooks) { return std::exchange(current(), std::move(hooks)); }

const Hooks& hooks() { return current(); }

int msgbox(std::string_view text, int type, std::string_view caption) {
    if (current().msgbox) return current().msgbox(text, type, caption);
    return 1;
}

void notice(std::string_view text, bool wait) {
    if (current().notice) current().notice(text, wait);
}

}  // namespace kcore::ui
