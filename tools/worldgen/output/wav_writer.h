// wav_writer: the plain sound record and its encoder to the game's WAV files.
#pragma once
#include <cstdint>
#include <vector>

// A mono sound as signed 16-bit samples at SampleRate samples a second.
struct Sound {
  int SampleRate = 22050;
  std::vector<int16_t> Samples;
};

// The bytes of a RIFF WAVE file holding the sound as 16-bit PCM mono: a 16-byte "fmt " chunk
// and one "data" chunk, little-endian (an odd data length never occurs: samples are 2 bytes).
std::vector<uint8_t> EncodeWav(const Sound& sound);
