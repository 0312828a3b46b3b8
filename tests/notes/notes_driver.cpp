// Test entry of the notes screen: a main window with one notes window opened
// on it, the notes preset from the first argument (UTF-8). When the last
// notes window has gone, the notes are written to the file named by the
// second argument (windows-1256 bytes) and the program ends. Each move of
// the keyboard focus is traced as "focus <class> <object name>", so a test
// can wait for a dialog's field to have the keyboard before it types.
//   notes_driver NOTES OUT
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <fstream>

#include "app/guard.h"
#include "app/qt_translation.h"
#include "app/quit.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/globals.h"
#include "screens/notepad.h"
#include "screens/screens.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    kreader::load_qt_translation();  // as the reader: Qt's dialogs speak Persian
    kreader::install_hooks();
    kreader::bind_quit_all();  // Alt+F4 ends it, as it ends the reader
    QObject::connect(&app, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        if (now)
            kreader::trace(QStringLiteral("focus %1 %2")
                               .arg(QString::fromLatin1(now->metaObject()->className()), now->objectName()));
    });
    // A backslash followed by r in the argument stands for a CR.
    const std::string given = kcore::utf8_to_cp1256(argv[1]);
    std::string notes;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == '\\' && i + 1 < given.size() && given[i + 1] == 'r') {
            notes += '\r';
            ++i;
        } else {
            notes += given[i];
        }
    }
    kcore::globals().fishtext = notes;
    const std::string out = argv[2];

    QWidget main_window;
    main_window.setWindowTitle(QStringLiteral("Kestorin"));
    main_window.setWindowFlag(Qt::FramelessWindowHint);
    main_window.setFixedSize(1024, 768);
    main_window.move(0, 0);
    kreader::close_request_ends_program(&main_window);  // the reader's main window, as there
    main_window.show();
    kreader::open_notes(&main_window);
    auto* screen = main_window.findChild<kreader::notepad_lib*>();
    if (!screen) return 1;
    QObject::connect(screen, &QObject::destroyed, &app, [&app, out] {
        std::ofstream(out, std::ios::binary) << kcore::globals().fishtext;
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    return app.exec();
}
