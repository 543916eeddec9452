// Sound effects: the click channel and the ring of game-sound channels.
#include "audio/sound.h"

#include "platform/paths.h"
#include "platform/sound_device.h"

namespace audio {

namespace {

// The device's channels 0..8 form the ring; channel 9 belongs to the clicks.
constexpr int kLastRingChannel = platform::kClickChannel - 1;

}  // namespace

int SoundChannels = 8;
int SoundChannel = 0;

void OpenSound() { platform::OpenSoundDevice(); }

void CloseSound() { platform::CloseSoundDevice(); }

void PlayClick(std::string_view file) {
  platform::CloseSoundChannel(platform::kClickChannel);
  if (platform::LoadSoundChannel(platform::kClickChannel, platform::ResolvePath(file)))
    platform::PlaySoundChannel(platform::kClickChannel);
}

void PlayEffect(std::string_view file) {
  if (SoundChannels == 0) SoundChannels = 1;
  if (SoundChannels > kLastRingChannel) SoundChannels = kLastRingChannel;
  SoundChannel += 1;
  if (SoundChannel > SoundChannels) SoundChannel = 0;
  // Closed first, so a failed load leaves the channel silent rather than replaying its old wave.
  platform::CloseSoundChannel(SoundChannel);
  if (platform::LoadSoundChannel(SoundChannel, platform::ResolvePath(file)))
    platform::PlaySoundChannel(SoundChannel);
}

void ResetSoundState() {
  SoundChannels = 8;
  SoundChannel = 0;
}

}  // namespace audio
