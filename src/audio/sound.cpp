// Sound effects.
#include "audio/sound.h"

namespace audio {

int SoundChannels = 8;

}  // namespace audio
