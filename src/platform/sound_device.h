// The audio device over SDL_mixer: ten mixer channels, each holding at most one loaded wave.
// Channels 0..8 carry the game sounds, channel 9 the interface clicks. Every call returns at
// once: loading reads a small file, playing only starts the mixer.
#pragma once
#include <filesystem>
#include <vector>

namespace platform {

constexpr int kSoundDeviceChannels = 10;
constexpr int kClickChannel = 9;

// Opens the audio device with its ten channels. When no device can be opened, one line goes
// to stderr and sound stays off for the run (every later call quietly does nothing); the game
// never fails for want of sound. Opening twice is harmless.
void OpenSoundDevice();

// Stops every channel, frees every loaded wave and closes the device.
void CloseSoundDevice();

bool SoundDeviceIsOpen();

// Stops what the channel plays and frees its wave; the channel is then closed.
void CloseSoundChannel(int channel);

// Loads the wave file `file` (a real path) into a closed channel. False, leaving the channel
// closed, when the device is off or the file is missing or not a readable wave.
bool LoadSoundChannel(int channel, const std::filesystem::path& file);

// Starts the channel's loaded wave from its beginning; nothing when the channel is closed.
void PlaySoundChannel(int channel);

// The file whose wave the channel holds; empty when the channel is closed.
std::filesystem::path SoundChannelFile(int channel);

// --- tests ----------------------------------------------------------------------------------

// One wave started on a channel.
struct SoundPlay {
  int Channel = 0;
  std::filesystem::path File;
};

// While on, every wave started is also written down, in order (it still plays).
void RecordSoundPlays(bool on);

// The waves started since recording began or since the last call, then forgets them.
std::vector<SoundPlay> TakeRecordedSoundPlays();

}  // namespace platform
