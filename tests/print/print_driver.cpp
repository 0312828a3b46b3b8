// Test entry of the notes print dialog: a main window with a notes window on
// it, and the print dialog opened over that, in the install folder that is
// the working folder.
//   print_driver NOTES_FILE      (UTF-8 text; the title is the notes title)
// The program ends when the dialog closes (trace "driver done").
#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include "app/guard.h"
#include "app/qt_translation.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/globals.h"
#include "core/notes.h"
#include "screens/screens.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kreader::load_qt_translation();  // as the reader: the system message box speaks Persian
    kreader::install_hooks();
    QByteArray notes;
    if (argc > 1) {
        QFile f(QString::fromLocal8Bit(argv[1]));
        if (f.open(QIODevice::ReadOnly)) notes = f.readAll();
    }
    notes.replace("\n", "\r");
    kcore::globals().TETR_PR = kcore::notes::kTitle;
    kcore::globals().MATN_PR = kcore::utf8_to_cp1256(notes.toStdString());

    QWidget main_window;
    main_window.setWindowTitle(QStringLiteral("Kestorin"));
    main_window.setWindowFlag(Qt::FramelessWindowHint);
    main_window.setFixedSize(1024, 768);
    main_window.move(0, 0);
    QPalette pal = main_window.palette();
    pal.setColor(QPalette::Window, QColor(48, 80, 64));
    main_window.setPalette(pal);
    main_window.setAutoFillBackground(true);
    QWidget notes_window(&main_window);
    notes_window.setGeometry(100, 100, 640, 520);
    main_window.show();
    QTimer::singleShot(0, &app, [&] {
        kreader::open_print_dialog(&notes_window);
        kreader::trace("driver done");
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    return app.exec();
}
