// Tests of the WAV encoder and of the synthesized clicks: valid 16-bit mono files of a click's
// length, never clipped, silent at both ends, and the same bytes from the same seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "build_world.h"
#include "byte_writer.h"
#include "sound_synth.h"
#include "wav_writer.h"

namespace {

std::string ReadTag(const std::vector<uint8_t>& bytes, size_t at) {
  return std::string(bytes.begin() + static_cast<long>(at),
                     bytes.begin() + static_cast<long>(at) + 4);
}

TEST(WavWriter, HeaderDescribes16BitMonoPcmAndSamplesAreLittleEndian) {
  const std::vector<uint8_t> wav = EncodeWav(Sound{8000, {1, -2, 0x1234}});
  ASSERT_EQ(wav.size(), 44u + 6);
  EXPECT_EQ(ReadTag(wav, 0), "RIFF");
  EXPECT_EQ(ReadU32(wav, 4), wav.size() - 8);
  EXPECT_EQ(ReadTag(wav, 8), "WAVE");
  EXPECT_EQ(ReadTag(wav, 12), "fmt ");
  EXPECT_EQ(ReadU32(wav, 16), 16u);
  EXPECT_EQ(ReadU16(wav, 20), 1);  // PCM
  EXPECT_EQ(ReadU16(wav, 22), 1);  // mono
  EXPECT_EQ(ReadU32(wav, 24), 8000u);
  EXPECT_EQ(ReadU32(wav, 28), 16000u);  // bytes a second
  EXPECT_EQ(ReadU16(wav, 32), 2);       // bytes a frame
  EXPECT_EQ(ReadU16(wav, 34), 16);
  EXPECT_EQ(ReadTag(wav, 36), "data");
  EXPECT_EQ(ReadU32(wav, 40), 6u);
  EXPECT_EQ(ReadU16(wav, 44), 1);
  EXPECT_EQ(ReadU16(wav, 46), 0xFFFE);
  EXPECT_EQ(ReadU16(wav, 48), 0x1234);
}

TEST(ClickSounds, AreShortUnclippedTicksThatStartAndEndInSilence) {
  std::vector<OutputFile> files;
  BuildTopic(WorldTopic::ClickSounds, WorldInputs{"unused", 1}, files);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].Path, "Sound/按键1.wav");
  EXPECT_EQ(files[1].Path, "Sound/按键2.wav");
  EXPECT_NE(files[0].Bytes, files[1].Bytes);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("click " + std::to_string(n));
    const Sound click = SynthesizeClick(n, 1);
    EXPECT_EQ(files[n - 1].Bytes, EncodeWav(click));
    const double ms = 1000.0 * click.Samples.size() / click.SampleRate;
    EXPECT_GE(ms, 40);
    EXPECT_LE(ms, 80);
    int peak = 0;
    for (int16_t s : click.Samples) peak = std::max(peak, std::abs(int{s}));
    EXPECT_GT(peak, 0.5 * 32767);  // one loudness for every sound, not a faint one
    EXPECT_LT(peak, 0.9 * 32767);  // headroom: never clipped
    EXPECT_EQ(click.Samples.front(), 0);
    EXPECT_EQ(click.Samples.back(), 0);
  }
}

TEST(ClickSounds, SameSeedGivesTheSameSamples) {
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(SynthesizeClick(n, 7).Samples, SynthesizeClick(n, 7).Samples) << n;
    EXPECT_NE(SynthesizeClick(n, 7).Samples, SynthesizeClick(n, 8).Samples) << n;
  }
}

}  // namespace
