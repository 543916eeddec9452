// wav_writer: a little-endian RIFF WAVE encoder; no library, so the bytes never depend on one.
#include "output/wav_writer.h"

#include "output/byte_writer.h"

namespace {

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  // Byte by byte: GCC 12 warns falsely on a range insert from a string literal here.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Sound& sound) {
  const uint32_t channels = 1, bytesPerSample = 2;
  const uint32_t rate = static_cast<uint32_t>(sound.SampleRate);
  const uint32_t dataBytes = static_cast<uint32_t>(sound.Samples.size()) * bytesPerSample;
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  PutU32(out, 36 + dataBytes);  // everything after this field
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * bytesPerSample);  // bytes a second
  PutU16(out, channels * bytesPerSample);         // bytes a frame
  PutU16(out, bytesPerSample * 8);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (int16_t sample : sound.Samples) PutU16(out, static_cast<uint16_t>(sample));
  return out;
}
