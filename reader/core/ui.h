#pragma once
// What the core needs of the user interface, installed by the reader's
// start-up (the Qt layer). Without hooks the core stays silent: the message
// box answers OK and notices go nowhere, so the core runs in tests and tools.
#include <functional>
#include <string>
#include <string_view>

namespace kcore::ui {

struct Hooks {
    // The reader's own message box (text, type, caption) -> result code.
    std::function<int(std::string_view, int, std::string_view)> msgbox;
    // The transient notice window; `wait` blocks until a key or a click.
    std::function<void(std::string_view, bool)> notice;
    // Binds Escape to run_esc while a long loop runs (true) or unbinds it (false).
    std::function<void(bool)> escape_binding;
    // Lets pending key presses reach the bindings between two steps of a loop.
    std::function<void()> poll;
};

// Installs `hooks`, returning the ones in force before.
Hooks install(Hooks hooks);
const Hooks& hooks();

int msgbox(std::string_view text, int type = 0, std::string_view caption = {});
void notice(std::string_view text, bool wait = false);

}  // namespace kcore::ui
