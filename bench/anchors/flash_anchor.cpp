// flash_anchor [MOVIE]: the bare player, yardstick of the reader's start and
// memory. MOVIE (main.swf of the current folder by default) plays through the
// reader's own Ruffle host, with the options the main form gives it, in a
// frameless 1024x768 window centred on the screen like the reader's main
// window; no splash, no screens, no settings, no sounds. As in the reader,
// whose main window stays hidden behind the splash while the movie loads, the
// window is shown only once the movie plays. With KESTORIN_TRACE it writes
// the reader's "menu ready" line on the same event (Ruffle's first sign of
// playing), and "movie failed <why>".
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWidget>

#include "app/trace.h"
#include "flash/player.h"
#include "flash/scheme.h"

int main(int argc, char** argv) {
    kreader::flash::register_flash_scheme();  // before the application exists
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString movie = args.size() > 1 ? args[1] : QDir::current().filePath(QStringLiteral("main.swf"));
    kreader::trace("start");

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
    auto* player = new kreader::flash::FlashPlayer(&window);
    player->setGeometry(window.rect());
    QObject::connect(player, &kreader::flash::FlashPlayer::movie_ready, &window, [&window, player] {
        kreader::trace("menu ready");
        window.show();
        window.raise();
        window.activateWindow();
        player->setFocus();
    });
    QObject::connect(player, &kreader::flash::FlashPlayer::movie_failed,
                     [](const QString& m) { kreader::trace(QStringLiteral("movie failed ") + m); });
    player->load_movie(QDir::cleanPath(QDir::current().absoluteFilePath(movie)));
    return QApplication::exec();
}
