// Test entry of the library screen: a main window with the screen opened on
// it, over the install folder that is the working folder.
//   library_driver BOOKLINK
// The program ends when the screen closes.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <string>

#include "app/guard.h"
#include "app/search_path.h"
#include "app/trace.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/settings.h"
#include "flash/scheme.h"
#include "screens/library.h"
#include "screens/screens.h"

int main(int argc, char** argv) {
    // The engine starts as in the reader, which registers the player's
    // scheme before its application exists.
    kreader::flash::register_flash_scheme();
    QApplication app(argc, argv);
    kreader::install_hooks();
    kcore::globals().booklink = argc > 1 ? argv[1] : "";
    kcore::globals().lastbook = kcore::paths::work("lastbook.rec");
    kcore::load_settings();
    kcore::paths::make_folder(kcore::paths::work("html"));
    if (!kcore::paths::exists(kcore::paths::work("html\\main.css"))) kcore::write_css();

    QWidget main_window;
    main_window.setWindowTitle(QStringLiteral("Kestorin"));
    main_window.setWindowFlag(Qt::FramelessWindowHint);
    main_window.setFixedSize(1024, 768);
    main_window.move(0, 0);
    main_window.show();
    // The main form's search path, which the screen replaces by data alone.
    kreader::set_search_path({"images", "effect", "fish", "data"});
    kreader::open_library(&main_window);
    std::string folders;
    for (const std::string& f : kreader::search_path()) folders += (folders.empty() ? "" : " ") + f;
    kreader::trace("search path " + folders);
    if (auto* screen = main_window.findChild<kreader::main_lib*>()) {
        QObject::connect(screen, &kreader::main_lib::closed, &app,
                         [&app] { QTimer::singleShot(0, &app, &QApplication::quit); });
    } else {
        return 1;
    }
    return app.exec();
}
