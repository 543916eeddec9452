// The picture sets of the skill effects, read once per set.
#include "magic/effect_images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphics/texture_store.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace magic {

namespace {

// Frames per set 0..15; 0 where no skill draws from that number.
constexpr std::array<int, 16> kSetFrames = {0, 0, 48, 48, 32, 10, 0, 6, 10, 0, 3, 8, 8, 12, 0, 12};
// The snow set reads no offset file: each of its frames gets a zero offset, and the spell places
// the flakes itself.
constexpr int kSnowSet = 10;
constexpr int kBitmapSet = 12;  // the one set kept as .bmp

// Loaded is set before any picture is read, so a set with unreadable pictures or offsets is tried
// only once. Frames is indexed by frame number, with slot 0 unused.
struct EffectImageSet {
  bool Loaded = false;
  std::vector<platform::Texture*> Frames;  // 1..count, null where a picture could not be read
  std::vector<graphics::Offset> Offsets;   // 0-based: Offsets[f - 1] is frame f's
};

std::array<EffectImageSet, kSetFrames.size()> gSets;

// A set number counts only inside 0..15 and with a nonzero frame count in the table, so sets 0, 1,
// 6, 9 and 14 are refused.
bool KnownSet(int set) {
  return set >= 0 && set < static_cast<int>(kSetFrames.size()) && kSetFrames[set] > 0;
}

void LoadEffectSet(int set) {
  EffectImageSet& s = gSets[set];
  s.Loaded = true;
  const int count = kSetFrames[set];
  const std::string folder = "\\date\\mgc\\" + std::to_string(set) + "\\";
  const char* ext = set == kBitmapSet ? ".bmp" : ".tga";
  // Holds count + 1 entries so that frame f sits at index f; for example, set 7 reads 1.tga..6.tga
  // into Frames[1..6].
  s.Frames.assign(static_cast<size_t>(count) + 1, nullptr);
  int missing = 0;
  for (int f = 1; f <= count; ++f) {
    s.Frames[f] = graphics::ReadPictureTexture(folder + std::to_string(f) + ext);
    if (!s.Frames[f]) ++missing;
  }
  if (missing > 0)
    std::fprintf(stderr, "effect set %d: %d of %d pictures could not be read\n", set, missing,
                 count);
  if (set == kSnowSet) {
    s.Offsets.assign(static_cast<size_t>(count), graphics::Offset{});  // placed by the spell
    return;
  }
  // A missing xy.txt parses as empty text, so the set gets no offsets and DrawEffectFrame skips
  // all of its frames.
  auto text = platform::ReadWholeFile(platform::ResolvePath(folder + "xy.txt"));
  s.Offsets = ParseEffectOffsets(text ? *text : std::string(), count);
  if (static_cast<int>(s.Offsets.size()) < count)
    std::fprintf(stderr, "effect set %d: %sxy.txt gives offsets for %d of %d frames\n", set,
                 folder.c_str(), static_cast<int>(s.Offsets.size()), count);
}

bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

int EffectSetFrameCount(int set) { return KnownSet(set) ? kSetFrames[set] : 0; }

std::vector<graphics::Offset> ParseEffectOffsets(std::string_view text, int frames) {
  std::vector<graphics::Offset> offsets;
  std::vector<int> numbers;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  size_t pos = 0;
  while (pos < text.size() && static_cast<int>(offsets.size()) < frames) {
    size_t end = pos;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    std::string item(text.substr(pos, end - pos));
    pos = end + 1;
    size_t first = item.find_first_not_of(" \t");
    if (first == std::string::npos) continue;  // an empty item between separators
    char* stop = nullptr;
    double value = std::strtod(item.c_str() + first, &stop);
    // An item is rejected when nothing parses, text follows the number, or the value is infinite
    // or beyond 1e9, which keeps the int cast in range. Pairs read before it are kept.
    if (stop == item.c_str() + first || item.find_first_not_of(" \t", stop - item.c_str()) !=
                                            std::string::npos ||
        !std::isfinite(value) || std::fabs(value) > 1e9)
      break;
    numbers.push_back(static_cast<int>(std::trunc(value)));
    if (numbers.size() == 2) {
      offsets.push_back({numbers[0], numbers[1]});
      numbers.clear();
    }
  }
  return offsets;
}

void DrawEffectFrame(int set, int frame, int x, int y, int alpha) {
  if (!KnownSet(set) || frame < 1 || frame > kSetFrames[set]) return;
  EffectImageSet& s = gSets[set];
  if (!s.Loaded) LoadEffectSet(set);
  if (frame > static_cast<int>(s.Offsets.size()) || !s.Frames[frame]) return;
  const graphics::Offset& o = s.Offsets[frame - 1];
  // Clamping before the narrowing cast makes 300 draw at 255 instead of wrapping around.
  const auto a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
  platform::DrawSprite(s.Frames[frame], nullptr, x + o.x, y + o.y, {255, 255, 255, a});
}

bool EffectSetLoaded(int set) { return KnownSet(set) && gSets[set].Loaded; }

void ReleaseEffectImages() {
  for (EffectImageSet& s : gSets) {
    for (platform::Texture* t : s.Frames) platform::DestroyTexture(t);
    // Resetting clears Loaded, so the next draw reads the set again.
    s = EffectImageSet{};
  }
}

}  // namespace magic
