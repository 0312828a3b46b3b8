// The reader's entry `main`: the environment set-up, then the main form
// `Main`, then the event loop until the main form ends the program.
//
// Test hook: KESTORIN_TRACE=<file> makes the reader append one line per
// notable event to <file> (see app/trace.h for the lines).
#include <QApplication>

#include "app/main_window.h"
#include "app/qt_translation.h"
#include "app/setup.h"
#include "app/trace.h"
#include "flash/scheme.h"
#include "screens/main_form.h"

int main(int argc, char** argv) {
    kreader::flash::register_flash_scheme();  // before the application exists
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestorin"));
    kreader::load_qt_translation();
    kreader::trace("start");

    kreader::MainWindow main_window;
    if (!kreader::environment_setup(main_window)) return 0;

    int code = 0;
    {
        kreader::MainForm form(&main_window);
        if (!form.load()) return 0;  // main.swf missing: the message was shown
        form.init_flash();
        form.init();
        // Activate: the event loop runs until the form's unload ends it.
        code = QApplication::exec();
    }
    return code;
}
