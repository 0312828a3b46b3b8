// The reader's entry `main`: the environment set-up, then the main form
// `Main`, then the event loop until the main form ends the program.
//
// Test hook: KESTORIN_TRACE=<file> makes the reader append one line per
// notable event to <file> (see app/trace.h for the lines).
#include "app/application.h"
#include "app/guard.h"
#include "app/main_window.h"
#include "app/qt_translation.h"
#include "app/setup.h"
#include "app/trace.h"
#include "flash/scheme.h"
#include "screens/main_form.h"

int main(int argc, char** argv) {
    kreader::flash::register_flash_scheme();  // before the application exists
    kreader::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestorin"));
    kreader::load_qt_translation();
    kreader::trace("start");

    kreader::MainWindow main_window;
    // A step that fails unexpectedly goes to the error hook; the start goes on.
    bool go_on = true;
    kreader::guard("MAIN", __LINE__, [&] { go_on = kreader::environment_setup(main_window); });
    if (!go_on) return 0;

    int code = 0;
    {
        kreader::MainForm form(&main_window);
        kreader::guard("MAIN", __LINE__, [&] { go_on = form.load(); });
        if (!go_on) return 0;  // main.swf missing: the message was shown
        kreader::guard("MAIN", __LINE__, [&] { form.init_flash(); });
        kreader::guard("MAIN", __LINE__, [&] { form.init(); });
        // Activate: the event loop runs until the form's unload ends it.
        code = QApplication::exec();
    }
    return code;
}
