#pragma once
// Where the main menu's buttons lie on the 1024x768 stage of main.swf.
// tests/mainform/menu.py repeats these numbers to click them.
#include <string>
#include <utility>
#include <vector>

#include "swf.h"

namespace demo {

struct MenuButton {
    int x, y, w, h;
    std::string argument;  // fscommand("fscommand", argument)
    std::string caption;   // UTF-8, drawn on the background picture
};

// Book n (1..18): three columns read right to left, six rows, centred on the
// stage as the title is.
inline MenuButton book_button(int n, std::string caption) {
    const int i = n - 1;
    return {642 - 240 * (i % 3), 150 + 72 * (i / 3), 220, 56, "menu" + std::to_string(n), std::move(caption)};
}

// The bottom bar, right to left: about the software, about the publisher,
// settings, minimise, exit; centred on the stage.
inline std::vector<MenuButton> bar_buttons() {
    const char* args[] = {"menu20", "menu19", "setting", "mini", "exit"};
    const char* captions[] = {"درباره نرم‌افزار", "درباره ناشر", "تنظیمات", "کوچک کردن", "خروج"};
    std::vector<MenuButton> v;
    for (int k = 0; k < 5; ++k) v.push_back({792 - 180 * k, 640, 160, 56, args[k], captions[k]});
    return v;
}

// Every button of the movie, the books' first; a book's caption is its title
// as the library shows it (main_menu.cpp).
std::vector<MenuButton> menu_buttons();

}  // namespace demo
