// The audio device over SDL_mixer: open, load, play and free on ten fixed channels.
#include "platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdio>

namespace platform {

namespace {

// Small buffers keep a click close to the press (about 23 ms at 44.1 kHz).
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

bool gOpen = false;

// What each channel holds. Invariant: chunk is null exactly when file is empty.
struct ChannelSlot {
  Mix_Chunk* chunk = nullptr;
  std::filesystem::path file;
};
std::array<ChannelSlot, kSoundDeviceChannels> gSlots;

bool gRecording = false;
std::vector<SoundPlay> gRecorded;

bool IsChannel(int channel) { return channel >= 0 && channel < kSoundDeviceChannels; }

}  // namespace

void OpenSoundDevice() {
  if (gOpen) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound off: no audio system (%s)\n", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    std::fprintf(stderr, "sound off: cannot open the audio device (%s)\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kSoundDeviceChannels);
  gOpen = true;
}

void CloseSoundDevice() {
  if (!gOpen) return;
  for (int channel = 0; channel < kSoundDeviceChannels; ++channel) CloseSoundChannel(channel);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

bool SoundDeviceIsOpen() { return gOpen; }

void CloseSoundChannel(int channel) {
  if (!IsChannel(channel)) return;
  ChannelSlot& slot = gSlots[channel];
  if (!slot.chunk) return;
  // Halted first: the mixer must be done with the samples before they are freed.
  Mix_HaltChannel(channel);
  Mix_FreeChunk(slot.chunk);
  slot = ChannelSlot{};
}

bool LoadSoundChannel(int channel, const std::filesystem::path& file) {
  if (!gOpen || !IsChannel(channel) || file.empty()) return false;
  CloseSoundChannel(channel);
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return false;
  gSlots[channel] = ChannelSlot{chunk, file};
  return true;
}

void PlaySoundChannel(int channel) {
  if (!gOpen || !IsChannel(channel) || !gSlots[channel].chunk) return;
  Mix_PlayChannel(channel, gSlots[channel].chunk, 0);
  if (gRecording) gRecorded.push_back(SoundPlay{channel, gSlots[channel].file});
}

std::filesystem::path SoundChannelFile(int channel) {
  return IsChannel(channel) ? gSlots[channel].file : std::filesystem::path{};
}

void RecordSoundPlays(bool on) {
  gRecording = on;
  gRecorded.clear();
}

std::vector<SoundPlay> TakeRecordedSoundPlays() {
  std::vector<SoundPlay> plays;
  plays.swap(gRecorded);
  return plays;
}

}  // namespace platform
