// Sound effects: interface clicks on their own channel, game sounds on a ring of nine channels
// so that several overlap. None of these procedures looks at the "游戏音效" option: every
// caller tests Options.SoundOn itself, because a few menu clicks sound whatever it says.
#pragma once
#include <string_view>

namespace audio {

extern int SoundChannels;  // highest channel of the game-sound ring (8 from start-up)
extern int SoundChannel;   // the ring channel used last, 0..SoundChannels

// Opens the audio device at start-up; without a device the game runs silently.
void OpenSound();

// Stops every sound and closes the device (shutdown, tests).
void CloseSound();

// Plays the data-path wave `file` ("Sound\按键1.wav") as an interface click, cutting the click
// before it. A missing file plays nothing.
void PlayClick(std::string_view file);

// Plays the data-path wave `file` on the next ring channel 1, 2, …, SoundChannels, 0, 1, …,
// cutting what that channel played. A missing or unreadable file plays nothing and leaves the
// channel closed; the next effect still moves on to the next channel. Never waits.
void PlayEffect(std::string_view file);

// Back to the ring of start-up: eight channels, none used yet (start-up, tests).
void ResetSoundState();

}  // namespace audio
