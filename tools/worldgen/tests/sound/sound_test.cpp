// Tests of the WAV encoder, the synthesis toolkit and the sounds of a world: every effect and
// four sounds per monster voice, valid 16-bit mono files of a sane length, never clipped,
// silent at both ends, the same bytes from the same seed, and each kind with a voice of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "build_world.h"
#include "output/byte_writer.h"
#include "output/wav_writer.h"
#include "sound/sound_creatures.h"
#include "sound/sound_effects.h"
#include "sound/sound_files.h"
#include "sound/sound_synth.h"

namespace {

namespace fs = std::filesystem;

std::string ReadTag(const std::vector<uint8_t>& bytes, size_t at) {
  return std::string(bytes.begin() + static_cast<long>(at),
                     bytes.begin() + static_cast<long>(at) + 4);
}

// A content folder holding only a small monster table: two rows share the 骷髅 voice, one
// Wav is not a file name, and 影子 names no known creature.
struct SoundFixture {
  fs::path Dir;
  SoundFixture() {
    static int count = 0;
    Dir = fs::temp_directory_path() /
          ("sound_test_" + std::to_string(getpid()) + "_" + std::to_string(++count));
    fs::remove_all(Dir);
    fs::create_directories(Dir / "tables");
    std::ofstream(Dir / "tables/monsters.csv") << "Level,MonName,Wav,Hp,Type,ActType\n"
                                                  "1,鸡,鸡,5,0,0\n"
                                                  "1,野狗,狗,15,0,0\n"
                                                  "1,骷髅,骷髅,110,1,0\n"
                                                  "1,骷髅弓手,骷髅,90,1,4\n"
                                                  "1,毒蛾,毒蛾,80,1,5\n"
                                                  "1,坏名,../坏名,80,1,0\n"
                                                  "1,影子,影子,300,1,6\n"
                                                  "1,魔王,魔王,10000,1,7\n"
                                                  "2,鸡,鸡,10,0,0\n";
  }
  ~SoundFixture() { fs::remove_all(Dir); }
};

const std::vector<OutputFile>& GetFixtureSounds(uint64_t seed) {
  static const SoundFixture fixture;
  static std::map<uint64_t, std::vector<OutputFile>> built;
  auto [it, isNew] = built.try_emplace(seed);
  if (isNew) BuildTopic(WorldTopic::Sounds, WorldInputs{LoadWorldContent(fixture.Dir), seed}, it->second);
  return it->second;
}

const OutputFile& FindSound(const std::string& path) {
  for (const OutputFile& file : GetFixtureSounds(1))
    if (file.Path == path) return file;
  throw std::runtime_error("no " + path);
}

// The samples of a WAV file, after checking that its header is 16-bit mono PCM at our rate.
std::vector<int16_t> DecodeWav(const std::vector<uint8_t>& wav) {
  EXPECT_GE(wav.size(), 44u);
  if (wav.size() < 44) return {};
  EXPECT_EQ(ReadTag(wav, 0), "RIFF");
  EXPECT_EQ(ReadU32(wav, 4), wav.size() - 8);
  EXPECT_EQ(ReadTag(wav, 8), "WAVE");
  EXPECT_EQ(ReadU16(wav, 20), 1);  // PCM
  EXPECT_EQ(ReadU16(wav, 22), 1);  // mono
  EXPECT_EQ(ReadU32(wav, 24), static_cast<uint32_t>(SoundSampleRate));
  EXPECT_EQ(ReadU16(wav, 34), 16);
  EXPECT_EQ(ReadU32(wav, 40), wav.size() - 44);
  std::vector<int16_t> samples;
  for (size_t at = 44; at + 1 < wav.size(); at += 2)
    samples.push_back(static_cast<int16_t>(ReadU16(wav, at)));
  return samples;
}

int FindPeak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

// The RMS of the loudest 100 ms.
double FindLoudestRms(const std::vector<int16_t>& samples) {
  const size_t window = std::min(samples.size(), size_t{SoundSampleRate / 10});
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double in = samples[i];
    sum += in * in;
    if (i >= window) {
      const double out = samples[i - window];
      sum -= out * out;
    }
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

// Sign changes a second: a rough measure of how high a sound sits.
double CountCrossingsPerSecond(const std::vector<int16_t>& samples) {
  int crossings = 0;
  for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings * double{SoundSampleRate} / static_cast<double>(samples.size());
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

TEST(SoundClicks, AreShortUnclippedTicksThatStartAndEndInSilence) {
  const OutputFile& menu = FindSound("Sound/按键1.wav");
  const OutputFile& panel = FindSound("Sound/按键2.wav");
  EXPECT_NE(menu.Bytes, panel.Bytes);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("click " + std::to_string(n));
    const Sound click = SynthesizeClick(n, 1);
    EXPECT_EQ((n == 1 ? menu : panel).Bytes, EncodeWav(click));
    const double ms = 1000.0 * click.Samples.size() / click.SampleRate;
    EXPECT_GE(ms, 40);
    EXPECT_LE(ms, 80);
    const int peak = FindPeak(click.Samples);
    EXPECT_GT(peak, 0.5 * 32767);  // one loudness for every sound, not a faint one
    EXPECT_LT(peak, 0.9 * 32767);  // headroom: never clipped
    EXPECT_EQ(click.Samples.front(), 0);
    EXPECT_EQ(click.Samples.back(), 0);
  }
}

TEST(SoundClicks, SameSeedGivesTheSameSamples) {
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(SynthesizeClick(n, 7).Samples, SynthesizeClick(n, 7).Samples) << n;
    EXPECT_NE(SynthesizeClick(n, 7).Samples, SynthesizeClick(n, 8).Samples) << n;
  }
}

TEST(SoundFiles, EveryEffectAndFourPerMonsterVoiceAreBuilt) {
  std::vector<std::string> expected;
  for (const char* name :
       {"按键1.wav",  "按键2.wav",    "选取.wav",     "走.wav",   "草地.wav",   "砖地.wav",
        "沼地.wav",   "水地.wav",     "剑击.wav",     "徒手.wav", "挥空.wav",   "会心一击.wav",
        "被攻击.wav", "死亡.wav",     "钱.wav",       "药水.wav", "项链.wav",   "衣服.wav",
        "武器.wav",   "升级成功.wav", "升级失败.wav", "升级.wav", "传送.wav",   "变身.wav",
        "下毒.wav",   "精灵.wav",     "炼尸咒.wav",   "斩空.wav", "精神盾.wav", "雷电2.wav",
        "怒石.wav",   "旋风.wav",     "地狱火焰.wav", "寒风.Wav", "HP恢复.Wav"})
    expected.push_back(std::string("Sound/") + name);
  // Each voice once, in table order; the Wav that is not a file name is left out.
  for (const char* wav : {"鸡", "狗", "骷髅", "毒蛾", "影子", "魔王"})
    for (int n = 1; n <= 4; ++n)
      expected.push_back("Sound/" + std::string(wav) + "-" + std::to_string(n) + ".wav");
  std::vector<std::string> built;
  for (const OutputFile& file : GetFixtureSounds(1)) built.push_back(file.Path);
  EXPECT_EQ(built, expected);
  EXPECT_EQ(ListSoundFiles(LoadMonsterTable(SoundFixture().Dir)), expected);
}

TEST(SoundFiles, AreShortUnclippedWavsThatStartAndEndInSilence) {
  for (const OutputFile& file : GetFixtureSounds(1)) {
    SCOPED_TRACE(file.Path);
    const std::vector<int16_t> samples = DecodeWav(file.Bytes);
    ASSERT_FALSE(samples.empty());
    const double ms = 1000.0 * samples.size() / SoundSampleRate;
    EXPECT_GE(ms, 40);
    EXPECT_LE(ms, 2000);
    // One loudness by ear: the loudest tenth of a second near the common level, never
    // faint, and the peak with headroom.
    const double rms = FindLoudestRms(samples);
    EXPECT_GT(rms, 0.05 * 32767);
    EXPECT_LT(rms, 1.02 * SoundLoudestRms * 32767);
    EXPECT_GT(FindPeak(samples), 0.15 * 32767);
    EXPECT_LT(FindPeak(samples), 0.9 * 32767);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
  }
}

TEST(SoundFiles, SameSeedGivesTheSameBytesAndAnotherSeedOtherNoise) {
  SoundFixture fixture;
  std::vector<OutputFile> again;
  BuildTopic(WorldTopic::Sounds, WorldInputs{LoadWorldContent(fixture.Dir), 1}, again);
  ASSERT_EQ(again.size(), GetFixtureSounds(1).size());
  for (size_t i = 0; i < again.size(); ++i)
    EXPECT_TRUE(again[i].Bytes == GetFixtureSounds(1)[i].Bytes) << again[i].Path;
  // Noise differs with the seed; a kind's voice (its pitch and length) does not.
  const OutputFile& other = GetFixtureSounds(2)[GetFixtureSounds(2).size() - 1];
  EXPECT_NE(other.Bytes, FindSound(other.Path).Bytes);
  EXPECT_EQ(other.Bytes.size(), FindSound(other.Path).Bytes.size());
}

TEST(SoundCreatures, EverySoundOfEveryKindIsItsOwn) {
  std::map<std::vector<uint8_t>, std::string> seen;
  for (const OutputFile& file : GetFixtureSounds(1)) {
    auto [it, isNew] = seen.try_emplace(file.Bytes, file.Path);
    EXPECT_TRUE(isNew) << file.Path << " repeats " << it->second;
  }
}

TEST(SoundCreatures, NamesFindTheirFamilyAndUnknownNamesFallBackOnTheirTypes) {
  struct Case {
    const char* Name;
    int DeathType, ActType;
    VoiceFamily Family;
  };
  const Case cases[] = {
      {"鸡", 0, 0, VoiceFamily::Bird},          {"蝙蝠", 2, 0, VoiceFamily::Bat},
      {"毒蜘蛛", 2, 0, VoiceFamily::Spider},    {"骷髅弓手", 1, 4, VoiceFamily::Skeleton},
      {"尸王", 1, 0, VoiceFamily::Zombie},      {"牛魔法师", 1, 9, VoiceFamily::Caster},
      {"牛魔王", 2, 0, VoiceFamily::Bull},      {"恶魔守卫", 2, 0, VoiceFamily::Demon},
      {"山贼头目", 2, 0, VoiceFamily::Warrior}, {"金魔", 1, 0, VoiceFamily::Metal},
      {"影子", 1, 6, VoiceFamily::Caster},      {"影子", 1, 0, VoiceFamily::Zombie},
      {"影子", 2, 0, VoiceFamily::Boar},        {"影子", 0, 0, VoiceFamily::Bird},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindVoiceFamily(c.Name, c.DeathType, c.ActType), c.Family)
        << c.Name << " " << c.DeathType << " " << c.ActType;
}

TEST(SoundCreatures, BiggerKindsAreLowerAndTraitsFollowTheNameAlone) {
  const CreatureVoice small = MakeCreatureVoice("野猪", VoiceFamily::Boar, 60);
  const CreatureVoice big = MakeCreatureVoice("野猪", VoiceFamily::Boar, 6000);
  EXPECT_LT(small.Size, big.Size);
  EXPECT_GT(small.PitchScale, big.PitchScale);
  EXPECT_EQ(MakeCreatureVoice("狼", VoiceFamily::Wolf, 550).TempoScale,
            MakeCreatureVoice("狼", VoiceFamily::Wolf, 550).TempoScale);
  EXPECT_NE(MakeCreatureVoice("狼", VoiceFamily::Wolf, 550).TempoScale,
            MakeCreatureVoice("狗", VoiceFamily::Wolf, 550).TempoScale);
  // By ear: the chicken's cluck sits far above the demon king's roar.
  EXPECT_GT(CountCrossingsPerSecond(DecodeWav(FindSound("Sound/鸡-1.wav").Bytes)),
            2 * CountCrossingsPerSecond(DecodeWav(FindSound("Sound/魔王-1.wav").Bytes)));
}

TEST(SoundSynth, ToneSoundsAtItsPitchAndFiltersShapeNoise) {
  SoundRecipe tone{.LengthMs = 500, .Layers = {Layer{.LengthMs = 500, .FromHz = 441}}};
  // A sine crosses zero twice a cycle.
  EXPECT_NEAR(CountCrossingsPerSecond(RenderSound(tone, 1, "t").Samples), 882, 15);
  auto noise = [](FilterKind kind) {
    SoundRecipe r{
        .LengthMs = 300,
        .Layers = {
            Layer{.Source = Wave::Noise, .LengthMs = 300, .Filter = kind, .FilterFromHz = 1000}}};
    return CountCrossingsPerSecond(RenderSound(r, 1, "n").Samples);
  };
  EXPECT_LT(noise(FilterKind::LowPass), noise(FilterKind::BandPass));
  EXPECT_LT(noise(FilterKind::BandPass), noise(FilterKind::HighPass));
}

}  // namespace
