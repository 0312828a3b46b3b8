// flash_anchor [MOVIE]: the bare player, yardstick of the reader's start and
// memory. One frameless full-screen view playing MOVIE (main.swf of the
// current folder by default) through the reader's own Ruffle host, with the
// options the main form gives it; no splash, no screens, no settings. With
// KESTORIN_TRACE it writes the reader's "menu ready" line on the same event
// (Ruffle's first sign of playing), and "movie failed <why>".
#include <QApplication>
#include <QDir>
#include <QScreen>

#include "app/trace.h"
#include "flash/player.h"
#include "flash/scheme.h"

int main(int argc, char** argv) {
    kreader::flash::register_flash_scheme();  // before the application exists
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString movie = args.size() > 1 ? args[1] : QDir::current().filePath(QStringLiteral("main.swf"));
    kreader::trace("start");

    kreader::flash::FlashPlayer player;
    player.setWindowFlag(Qt::FramelessWindowHint);
    QObject::connect(&player, &kreader::flash::FlashPlayer::movie_ready, [] { kreader::trace("menu ready"); });
    QObject::connect(&player, &kreader::flash::FlashPlayer::movie_failed,
                     [](const QString& m) { kreader::trace(QStringLiteral("movie failed ") + m); });
    player.load_movie(QDir::cleanPath(QDir::current().absoluteFilePath(movie)));
    // The screen's whole area, set by hand: without a window manager a
    // full-screen request is never granted.
    if (QScreen* screen = QGuiApplication::primaryScreen()) player.setGeometry(screen->geometry());
    player.show();
    return QApplication::exec();
}
