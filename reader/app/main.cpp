// The reader's entry point (proof build: plays main.swf and traces commands).
#include <QApplication>
#include <QDir>

#include "app/trace.h"
#include "flash/player.h"
#include "flash/scheme.h"

int main(int argc, char** argv) {
    kreader::flash::register_flash_scheme();
    QApplication app(argc, argv);
    kreader::trace("start");
    kreader::flash::FlashPlayer player;
    player.setWindowFlag(Qt::FramelessWindowHint);
    player.resize(1024, 768);
    QObject::connect(&player, &kreader::flash::FlashPlayer::fs_command, [&](const QString& c, const QString& a) {
        kreader::trace("fscommand " + c + " " + a);
        if (a == "exit") app.quit();
    });
    QObject::connect(&player, &kreader::flash::FlashPlayer::movie_ready, [] { kreader::trace("menu ready"); });
    QObject::connect(&player, &kreader::flash::FlashPlayer::movie_failed,
                     [](const QString& m) { kreader::trace("movie failed " + m); });
    player.load_movie(QDir::currentPath() + "/main.swf");
    player.show();
    return app.exec();
}
