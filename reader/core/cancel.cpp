/*
 * Chains nested cancel flags through g_running and outer_, so Escape raises only the innermost
 * loop's flag, while the outermost loop alone binds and unbinds the key.
 */
#include "core/cancel.h"

#include "core/ui.h"

namespace kcore {

// صرفنظر شد
const char* const kCancelledNotice = "\xd5\xd1\xdd\xe4\xd9\xd1 \xd4\xcf";

namespace {
Cancel* g_running = nullptr;
}

Cancel::Cancel() : outer_(g_running) {
    g_running = this;
    if (!outer_ && ui::hooks().escape_binding) ui::hooks().escape_binding(true);
}

Cancel::~Cancel() {
    g_running = outer_;
    if (!outer_ && ui::hooks().escape_binding) ui::hooks().escape_binding(false);
}

bool Cancel::check() {
    // Escape handled during this poll already counts in the value returned.
    if (ui::hooks().poll) ui::hooks().poll();
    return addam_;
}

Cancel* Cancel::running() { return g_running; }

void Cancel::raise_running() {
    if (g_running) g_running->raise();
}

void run_esc() {
    ui::notice(kCancelledNotice, false);
    Cancel::raise_running();
}

}  // namespace kcore
