/*
 * Sounds play through one player per channel, made on first use and parented to the application,
 * so a click replaces an earlier click but leaves the splash sound playing.
 */
#include "app/sound.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

namespace kreader {
namespace {

QSoundEffect* effect(SoundChannel channel) {
    static QSoundEffect* effects[2] = {};
    auto& e = effects[static_cast<int>(channel)];
    if (!e) e = new QSoundEffect(qApp);
    return e;
}

}  // namespace

void play_sound(const QString& file, SoundChannel channel) {
    QSoundEffect* e = effect(channel);
    e->stop();
    e->setSource(QUrl::fromLocalFile(file));
    e->setLoopCount(1);
    e->play();
}

void stop_sound(SoundChannel channel) { effect(channel)->stop(); }

}  // namespace kreader
