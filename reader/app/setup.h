#pragma once
// The environment set-up of the reader's start, run before any form exists:
// the main window's shape, the display question, the error hook, the
// keyboard, the program-wide values, the player test, the settings store,
// the style sheet and the last-position file. Returns false when the program
// is to end at once (No at the display question).
namespace kreader {

class MainWindow;

bool environment_setup(MainWindow& main_window);

// Steps of the set-up that the tests run on their own, in the working folder.
void setup_program_values();        // step 10: the program-wide values
void setup_settings_and_style();    // steps 14-16: settings, html, main.css
void setup_last_position();         // step 17: lastbook
// The player test (also repeated by the main form's load): a failed creation
// goes to the error hook, then the registration step runs when DLL\flash.ocx
// exists. Returns whether a player can be created.
bool flash_player_test(const char* routine);

}  // namespace kreader
