// Sound effects.
#pragma once

namespace audio {

extern int SoundChannels;  // size of the game-sound channel ring (8 from start-up)

}  // namespace audio
