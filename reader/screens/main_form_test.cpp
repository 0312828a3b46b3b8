/*
 * Checks how the main form turns the movie's commands into actions, with the three screen openers
 * replaced by lambdas that append to a log. Only construction and fs_command() run here, so the
 * form has no player and no movie is loaded. The values pass through the program-wide globals,
 * which the recorders read at the moment they are called.
 */
#include "screens/main_form.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/globals.h"
#include "core/paths.h"

namespace {

struct Opened {
    std::vector<std::string> log;
};

}  // namespace

// The form's dispatch with the screens replaced by recorders: what each
// command leaves in booklink and help_n, and which screen it opens.
TEST(MainFormDispatch, CommandsSetTheValuesAndOpenTheirScreens) {
    kreader::MainWindow window;
    // The form is a child of the window, so it is declared second and destroyed first; the other
    // way round the window would delete an object on the stack.
    kreader::MainForm form(&window);
    Opened opened;
    auto& g = kcore::globals();
    // Reading booklink and help_n inside the recorder proves that the form sets them before it
    // opens the screen.
    form.set_openers({[&](QWidget*) { opened.log.push_back("library " + g.booklink); },
                      [&](QWidget*) { opened.log.push_back("settings"); },
                      [&](QWidget*) { opened.log.push_back("help " + g.help_n); }});
    const std::string help = kcore::paths::working_folder() + kcore::paths::separator() + "help" +
                             kcore::paths::separator();
    struct Case {
        const char* command;
        const char* args;
        const char* opens;  // nullptr: nothing
        const char* booklink_after;
    } cases[] = {
        {"fscommand", "menu5", "library menu5", "menu5"},
        {"fscommand", "5", "library 5", "5"},
        {"fscommand", "menu05", "library menu05", "menu05"},
        {"fscommand", "menu18", "library menu18", "menu18"},
        {"fscommand", "menu0", nullptr, ""},
        {"fscommand", "menu21", nullptr, ""},
        {"fscommand", "Menu5", nullptr, ""},
        {"fscommand", "EXIT", nullptr, ""},
        {"other", "menu5", nullptr, ""},  // booklink emptied all the same
        {"fscommand", "setting", "settings", ""},
    };
    for (const auto& c : cases) {
        // A leftover value shows that each command empties booklink, even one that opens nothing.
        g.booklink = "stale";
        opened.log.clear();
        form.fs_command(QString::fromUtf8(c.command), QString::fromUtf8(c.args));
        if (c.opens) {
            ASSERT_EQ(opened.log.size(), 1u) << c.args;
            EXPECT_EQ(opened.log[0], c.opens);
        } else {
            EXPECT_TRUE(opened.log.empty()) << c.command << " " << c.args;
        }
        EXPECT_EQ(g.booklink, c.booklink_after) << c.command << " " << c.args;
    }

    opened.log.clear();
    form.fs_command("fscommand", "menu20");
    form.fs_command("fscommand", "menu19");
    EXPECT_EQ(opened.log, (std::vector<std::string>{"help " + help + "aboutSoftware.htm",
                                                    "help " + help + "publisher.htm"}));
}
