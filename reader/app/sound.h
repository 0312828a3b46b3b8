#pragma once
// Plays a WAV file once, asynchronously (the call returns at once); a new
// sound on the same channel replaces the one playing. stop_sound ends it.
// Without an audio device the sound is silently not heard.
#include <QString>

namespace kreader {

enum class SoundChannel { click, splash };

void play_sound(const QString& file, SoundChannel channel);
void stop_sound(SoundChannel channel);

}  // namespace kreader
