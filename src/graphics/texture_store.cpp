// Texture sets with lazy loading, the monster-frame flush and the hero's sheets.
#include "graphics/texture_store.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

#include "graphics/compose.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/shutdown.h"
#include "state/game_state.h"

namespace graphics {

// Monster frames read since the last flush; MonsterFrame adds one per read and ReadPackTexture
// compares it with kMonsterFlushThreshold before flushing.
int MonsterFrameCount = 0;
// Sheet numbers the body and weapon pack paths are built from; their frame caches belong to these
// sheets and are released whenever a sheet changes.
int BodyPic = 0;
int WeaponPic = 0;
// Indexed by hero frame 1..kHeroFrames; element 0 is unused.
std::array<Offset, kHeroFrames + 1> HeadOffsets{};
std::array<Offset, kHeroFrames + 1> BodyOffsets{};
std::array<Offset, kHeroFrames + 1> WeaponOffsets{};

namespace {

// Text of the message box FailTextureLoad shows before the program exits.
const std::string kTextureFailureMessage =
    "游戏纹理创建错误！纹理空间不足！或文件损坏！\r\n\r\n"
    "您的机器可能不适合使用D3D模式！或您的系统设置有问题！\r\n"
    "仔细阅读本游戏的帮助文档可能会帮助您解决该问题。";

// Picture count of each screen effect kind 1..10 (index 0 unused); kind 3 has four, the pictures
// Param + 1 the paralysis sparks cycle through.
constexpr int kSpFrames[11] = {0, 8, 6, 4, 8, 7, 8, 8, 8, 6, 7};

using EntryMap = std::unordered_map<int, TextureEntry>;

EntryMap gFloorTiles;
std::array<EntryMap, 5> gObjectFrames;  // sets 1..4
// One flat table with row = sheet and column = frame, row 0 and column 0 unused: sheet 2, frame 5
// sits at 2 × 13 + 5 = 31.
std::vector<TextureEntry> gNpcFrames(static_cast<size_t>(kNpcSheets + 1) * (kNpcFrames + 1));
// Same layout with 209 columns: sheet 1, frame 1 is element 210.
std::vector<TextureEntry> gMonsterFrames(static_cast<size_t>(kMonsterSheets + 1) *
                                         (kMonsterFrames + 1));
// Tinted copies of monster frames by frame and tint; a few per frame (the kind's colour, poison).
std::unordered_map<uint64_t, Texture*> gTintedMonsterFrames;
// More tinted copies than this means tints that keep changing: start the copies afresh.
constexpr size_t kTintedFrameLimit = 600;
std::array<TextureEntry, kHeroFrames + 1> gBodyFrames;
std::array<TextureEntry, kHeroFrames + 1> gHeadFrames;
std::array<TextureEntry, kHeroFrames + 1> gWeaponFrames;
std::unordered_map<int, std::array<TextureEntry, 9>> gDeadFrames;  // set → pictures 1..8
// gSpLoaded marks the kinds whose pictures have all been read; SpFrame reads a kind's whole set at
// once.
std::array<std::array<TextureEntry, 9>, 11> gSpFrames;             // kind 1..10 → pictures 1..8
std::array<bool, 11> gSpLoaded{};
EntryMap gItemTextures;
// std::less<> lets PanelPicture look a path up by string_view without building a string.
std::map<std::string, TextureEntry, std::less<>> gPanelPictures;
// Pictures 0..9 are the digits and 10 is the "MISS" picture of the floating numbers.
std::array<TextureEntry, 11> gDigitTextures;
// Only entries 9..15 are ever filled.
std::array<TextureEntry, 16> gGameTextures;  // 9..15
TextureEntry gTz, gSp;

// Same flat layout as the frame tables; filled once by LoadResidentTextures.
std::vector<Offset> gNpcOffsets(static_cast<size_t>(kNpcSheets + 1) * (kNpcFrames + 1));
std::vector<Offset> gMonsterOffsets(static_cast<size_t>(kMonsterSheets + 1) * (kMonsterFrames + 1));
// Returned for a sheet or frame out of range, so callers always get an offset of (0, 0) rather
// than nothing.
const Offset kNoOffset{};

// Clearing `loaded` makes the next request read the picture again.
void Release(TextureEntry& e) {
  platform::DestroyTexture(e.texture);
  e = TextureEntry{};
}

template <class Container>
void ReleaseAll(Container& entries) {
  for (TextureEntry& e : entries) Release(e);
}

void DropTintedMonsterFrames() {
  for (auto& [key, copy] : gTintedMonsterFrames) platform::DestroyTexture(copy);
  gTintedMonsterFrames.clear();
}

void ReleaseMap(EntryMap& entries) {
  for (auto& [n, e] : entries) platform::DestroyTexture(e.texture);
  entries.clear();
}

// ".tga" in any letter case gives the "TGA" hint; every other path gives null.
const char* TypeHintFor(std::string_view path) {
  if (path.size() >= 4) {
    std::string ext(path.substr(path.size() - 4));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".tga") return "TGA";
  }
  return nullptr;
}

// Entry n of the pack at a data path: the index and data files are resolved on their own, since
// only they exist on disk (their case may differ from the pack's name in the code).
std::optional<std::vector<uint8_t>> ReadPackBytes(std::string_view packPath, int n,
                                                  std::string& cause) {
  std::string base(packPath);
  return ReadPackEntry(platform::ResolvePath(base + ".Mxx"), platform::ResolvePath(base + ".dat"),
                       n, cause);
}

std::optional<std::vector<uint8_t>> ReadBytes(std::string_view dataPath) {
  auto text = platform::ReadWholeFile(platform::ResolvePath(dataPath));
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

// A picture the game cannot go on without: read it or end with the texture failure.
Texture* RequirePicture(std::string_view path) {
  Texture* t = ReadPictureTexture(path);
  if (!t) FailTextureLoad(std::string(path) + ": " + platform::LastVideoError());
  return t;
}

// The entry is marked loaded after the first read, so the pack is not read again for it until it
// is released.
Texture* LoadPackEntry(TextureEntry& e, const std::string& pack, int n) {
  if (!e.loaded) {
    e.texture = ReadPackTexture(pack, n);
    e.loaded = true;
  }
  return e.texture;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// Logs the cause to stderr, shows the fixed message to the player and shuts down with the fatal
// exit code.
void FailTextureLoad(const std::string& cause) {
  std::fprintf(stderr, "texture failure: %s\n", cause.c_str());
  shell::ShowMessageBox(kTextureFailureMessage);
  shell::Shutdown(shell::kExitFatal);
}

// Per round, a read failure ends the attempts at once while a creation failure is tried twice;
// when both fail, the call fails fatally if no more than kMonsterFlushThreshold monster frames are
// held, else frees them all and runs another round with the count back at 0.
Texture* ReadPackTexture(std::string_view packPath, int n) {
  for (;;) {
    std::string cause;
    // Two identical attempts: the second stands for the managed-pool retry of older devices.
    for (int attempt = 0; attempt < 2; ++attempt) {
      auto bytes = ReadPackBytes(packPath, n, cause);
      if (!bytes) break;  // a missing or corrupt file will not get better by retrying
      if (Texture* t = platform::CreateKeyedTexture(*bytes, nullptr)) return t;
      cause =
          std::string(packPath) + " entry " + std::to_string(n) + ": " + platform::LastVideoError();
    }
    if (MonsterFrameCount <= kMonsterFlushThreshold) FailTextureLoad(cause);
    FlushMonsterFrames();
  }
}

// Decodes into an existing surface; false on a read or decode failure, with no retry and no
// monster flush.
bool ReadPackSurface(Texture* surface, std::string_view packPath, int n) {
  std::string cause;
  auto bytes = ReadPackBytes(packPath, n, cause);
  return bytes && platform::LoadImageIntoSurface(surface, *bytes, nullptr);
}

Texture* ReadPictureTexture(std::string_view picturePath) {
  auto bytes = ReadBytes(picturePath);
  if (!bytes) return nullptr;
  return platform::CreateKeyedTexture(*bytes, TypeHintFor(picturePath));
}

// `out` is written at 1..frames, so it must have frames + 1 elements; the NPC rows pass
// &gNpcOffsets[s × 13] and fill elements 1..12 of row s. An unreadable or malformed file is fatal.
void ReadOffsetFile(std::string_view path, int frames, Offset* out) {
  auto text = platform::ReadWholeFile(platform::ResolvePath(path));
  if (!text) FailTextureLoad("cannot read " + std::string(path));
  auto offsets = ParseOffsets(*text, frames);
  if (!offsets) FailTextureLoad("malformed offsets in " + std::string(path));
  for (int f = 1; f <= frames; ++f) out[f] = (*offsets)[f - 1];
}

// Any tile number becomes a key; a tile is a 48 × 32 surface filled from the floor pack, and
// failing to make or fill it is fatal.
Texture* FloorTile(int tile) {
  TextureEntry& e = gFloorTiles[tile];
  if (!e.loaded) {
    e.texture = platform::CreateSurface(48, 32);
    if (!e.texture || !ReadPackSurface(e.texture, "\\date\\floor", tile))
      FailTextureLoad("floor tile " + std::to_string(tile));
    e.loaded = true;
  }
  return e.texture;
}

// Only the set is range-checked; each object number asked for adds an entry to that set's map.
Texture* ObjectFrame(int set, int object) {
  if (!InRange(set, 1, 4)) return nullptr;
  return LoadPackEntry(gObjectFrames[set][object], "\\date\\fj\\" + std::to_string(set), object);
}

Texture* NpcSheetFrame(int sheet, int frame) {
  if (!InRange(sheet, 1, kNpcSheets) || !InRange(frame, 1, kNpcFrames)) return nullptr;
  return LoadPackEntry(gNpcFrames[sheet * (kNpcFrames + 1) + frame],
                       "\\date\\NPC\\" + std::to_string(sheet), frame);
}

Texture* MonsterFrame(int sheet, int frame) {
  if (!InRange(sheet, 1, kMonsterSheets) || !InRange(frame, 1, kMonsterFrames)) return nullptr;
  TextureEntry& e = gMonsterFrames[sheet * (kMonsterFrames + 1) + frame];
  if (!e.loaded) {
    Texture* t = ReadPackTexture("\\date\\Mon\\" + std::to_string(sheet), frame);
    // The read may have flushed every monster frame, this entry included: set it afterwards.
    TextureEntry& slot = gMonsterFrames[sheet * (kMonsterFrames + 1) + frame];
    slot.texture = t;
    slot.loaded = true;
    // Each read counts toward the flush check in ReadPackTexture.
    ++MonsterFrameCount;
    return t;
  }
  return e.texture;
}

// Null for opaque white tells the caller to draw the plain frame. The key puts the flat frame
// index in the high 32 bits and r, g, b, a in the low bytes: sheet 1, frame 1, tint (255, 0, 0,
// 255) gives 210 << 32 | 0xFF0000FF.
Texture* TintedMonsterFrame(int sheet, int frame, Colour tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return nullptr;
  Texture* plain = MonsterFrame(sheet, frame);
  if (!plain) return nullptr;
  const uint64_t key = static_cast<uint64_t>(sheet * (kMonsterFrames + 1) + frame) << 32 |
                       static_cast<uint64_t>(tint.r) << 24 | static_cast<uint64_t>(tint.g) << 16 |
                       static_cast<uint64_t>(tint.b) << 8 | tint.a;
  if (auto found = gTintedMonsterFrames.find(key); found != gTintedMonsterFrames.end())
    return found->second;
  // At the limit the whole cache is dropped, not a single entry.
  if (gTintedMonsterFrames.size() >= kTintedFrameLimit) DropTintedMonsterFrames();
  Texture* copy = platform::CreateTintedCopy(plain, tint);
  gTintedMonsterFrames.emplace(key, copy);
  return copy;
}

// The path depends on BodyPic, so these frames are valid only for the sheet LoadBodySheet last
// set.
Texture* BodyFrame(int frame) {
  if (!InRange(frame, 1, kHeroFrames)) return nullptr;
  return LoadPackEntry(gBodyFrames[frame], "\\date\\Rpg\\" + std::to_string(BodyPic), frame);
}

Texture* HeadFrame(int frame) {
  if (!InRange(frame, 1, kHeroFrames)) return nullptr;
  return LoadPackEntry(gHeadFrames[frame], "\\date\\Rpg\\Head", frame);
}

Texture* WeaponFrame(int frame) {
  if (!InRange(frame, 1, kHeroFrames)) return nullptr;
  return LoadPackEntry(gWeaponFrames[frame], "\\date\\weapon\\" + std::to_string(WeaponPic), frame);
}

// Only `set` ≥ 1 is checked; the first request for a set reads all eight of its pictures, and a
// missing one is fatal.
Texture* DeadFrame(int set, int picture) {
  if (set < 1 || !InRange(picture, 1, 8)) return nullptr;
  auto [it, added] = gDeadFrames.try_emplace(set);
  if (added) {
    for (int i = 1; i <= 8; ++i) {
      it->second[i].texture = RequirePicture("\\date\\Dead\\" + std::to_string(set) + "\\" +
                                             std::to_string(i) + ".tga");
      it->second[i].loaded = true;
    }
  }
  return it->second[picture].texture;
}

int SpFrameCount(int kind) { return InRange(kind, 1, 10) ? kSpFrames[kind] : 0; }

// A picture past the kind's count gives null, e.g. kind 3 picture 5, which is how an effect
// stepping past its last picture draws nothing.
Texture* SpFrame(int kind, int picture) {
  if (!InRange(kind, 1, 10) || !InRange(picture, 1, kSpFrames[kind])) return nullptr;
  if (!gSpLoaded[kind]) {
    for (int i = 1; i <= kSpFrames[kind]; ++i) {
      gSpFrames[kind][i].texture = RequirePicture("\\date\\mgc\\sp" + std::to_string(kind) + "\\" +
                                                  std::to_string(i) + ".tga");
      gSpFrames[kind][i].loaded = true;
    }
    gSpLoaded[kind] = true;
  }
  return gSpFrames[kind][picture].texture;
}

Texture* ItemTexture(int pic1) {
  TextureEntry& e = gItemTextures[pic1];
  if (!e.loaded) {
    e.texture = RequirePicture("Date\\Item\\" + std::to_string(pic1) + ".bmp");
    e.loaded = true;
  }
  return e.texture;
}

// A failed read is cached as a null texture, so a missing picture is not looked for again until
// ReleaseAllTextures.
Texture* PanelPicture(std::string_view picturePath) {
  auto found = gPanelPictures.find(picturePath);
  if (found == gPanelPictures.end())
    found =
        gPanelPictures
            .emplace(std::string(picturePath), TextureEntry{ReadPictureTexture(picturePath), true})
            .first;
  return found->second.texture;
}

// Both return null until LoadResidentTextures has filled them.
Texture* DigitTexture(int n) { return InRange(n, 0, 10) ? gDigitTextures[n].texture : nullptr; }
Texture* GameTexture(int n) { return InRange(n, 9, 15) ? gGameTextures[n].texture : nullptr; }
Texture* TzTexture() { return gTz.texture; }
Texture* SpTexture() { return gSp.texture; }

const Offset& NpcOffset(int sheet, int frame) {
  if (!InRange(sheet, 1, kNpcSheets) || !InRange(frame, 1, kNpcFrames)) return kNoOffset;
  return gNpcOffsets[sheet * (kNpcFrames + 1) + frame];
}

const Offset& MonsterOffset(int sheet, int frame) {
  if (!InRange(sheet, 1, kMonsterSheets) || !InRange(frame, 1, kMonsterFrames)) return kNoOffset;
  return gMonsterOffsets[sheet * (kMonsterFrames + 1) + frame];
}

// Every read here is fatal on failure; the head frames are read in full, while body and weapon
// frames load on first use.
void LoadResidentTextures() {
  for (int f = 1; f <= kHeroFrames; ++f) HeadFrame(f);
  ReadOffsetFile("\\date\\Rpg\\Head.zb", kHeroFrames, HeadOffsets.data());
  for (int s = 1; s <= kNpcSheets; ++s)
    ReadOffsetFile("\\date\\NPC\\" + std::to_string(s) + ".zb", kNpcFrames,
                   &gNpcOffsets[s * (kNpcFrames + 1)]);
  for (int s = 1; s <= kMonsterSheets; ++s)
    ReadOffsetFile("\\date\\Mon\\" + std::to_string(s) + ".zb", kMonsterFrames,
                   &gMonsterOffsets[s * (kMonsterFrames + 1)]);
  for (int n : {10, 9, 11, 12, 15}) LoadPackEntry(gGameTextures[n], "\\date\\game", n);
  for (int n = 0; n <= 10; ++n) {
    gDigitTextures[n].texture = RequirePicture("\\date\\Number\\" + std::to_string(n) + ".bmp");
    gDigitTextures[n].loaded = true;
  }
  for (int n : {14, 13}) LoadPackEntry(gGameTextures[n], "\\date\\game", n);
  gTz = TextureEntry{RequirePicture("\\date\\Mgc\\Tz.tga"), true};
  gSp = TextureEntry{RequirePicture("\\date\\Mgc\\Sp.bmp"), true};
}

// The tinted copies are made from the plain frames and are dropped with them; the count starts
// again at 0.
void FlushMonsterFrames() {
  DropTintedMonsterFrames();
  ReleaseAll(gMonsterFrames);
  MonsterFrameCount = 0;
}

// Keeps the hero's sheets, item and panel pictures, digits, game textures and the cached pack
// indexes; everything tied to a map is read again on demand.
void ReleaseMapTextures() {
  ForgetFloorCanvas();  // its tiles may be other pictures after the load
  ReleaseMap(gFloorTiles);
  for (EntryMap& set : gObjectFrames) ReleaseMap(set);
  ReleaseAll(gNpcFrames);
  FlushMonsterFrames();
  for (auto& [set, pictures] : gDeadFrames) ReleaseAll(pictures);
  gDeadFrames.clear();
  for (auto& pictures : gSpFrames) ReleaseAll(pictures);
  gSpLoaded.fill(false);
}

// Also forgets the pack index cache, so the next pack read rereads its index file.
void ReleaseAllTextures() {
  ReleaseMapTextures();
  ReleaseAll(gBodyFrames);
  ReleaseAll(gHeadFrames);
  ReleaseAll(gWeaponFrames);
  ReleaseMap(gItemTextures);
  for (auto& [path, entry] : gPanelPictures) Release(entry);
  gPanelPictures.clear();
  ReleaseAll(gDigitTextures);
  ReleaseAll(gGameTextures);
  Release(gTz);
  Release(gSp);
  ForgetPackIndexes();
}

// The weapon sheet comes from hero item 1 and the body sheet from item 5; the weapon's frames and
// offsets are replaced only when it changes to a positive sheet.
void RefreshHeroSheets() {
  int weapon = state::HeroItems[1].Pic2;
  if (weapon != WeaponPic) {
    WeaponPic = weapon;
    // No weapon keeps the last sheet loaded: nothing draws it while WeaponPic is 0.
    if (WeaponPic > 0) {
      ReleaseAll(gWeaponFrames);
      ReadOffsetFile("\\date\\Weapon\\" + std::to_string(WeaponPic) + ".zb", kHeroFrames,
                     WeaponOffsets.data());
    }
  }
  int body = state::HeroItems[5].Pic2;
  // The body sheet is reloaded on a change, and also on every call while GameLevel is 0.
  if (body != BodyPic || state::GameLevel == 0) LoadBodySheet(body);
}

// Frames of the new sheet are read later by BodyFrame; only its offset file is read now, and a
// missing one is fatal.
void LoadBodySheet(int sheet) {
  BodyPic = sheet;
  ReleaseAll(gBodyFrames);
  ReadOffsetFile("\\date\\Rpg\\" + std::to_string(sheet) + ".zb", kHeroFrames, BodyOffsets.data());
}

// Counts every non-null texture held by the caches; the tinted monster copies are not included.
int LoadedTextureCount() {
  int n = 0;
  auto count = [&](const auto& entries) {
    for (const TextureEntry& e : entries) n += e.texture ? 1 : 0;
  };
  auto countMap = [&](const EntryMap& m) {
    for (const auto& [k, e] : m) n += e.texture ? 1 : 0;
  };
  countMap(gFloorTiles);
  for (const EntryMap& set : gObjectFrames) countMap(set);
  count(gNpcFrames);
  count(gMonsterFrames);
  count(gBodyFrames);
  count(gHeadFrames);
  count(gWeaponFrames);
  for (const auto& [s, pictures] : gDeadFrames) count(pictures);
  for (const auto& pictures : gSpFrames) count(pictures);
  countMap(gItemTextures);
  for (const auto& [path, e] : gPanelPictures) n += e.texture ? 1 : 0;
  count(gDigitTextures);
  count(gGameTextures);
  n += (gTz.texture ? 1 : 0) + (gSp.texture ? 1 : 0);
  return n;
}

// Only the sheet numbers are reset; no texture is released here.
void ResetTextureStoreState() { BodyPic = WeaponPic = 0; }

}  // namespace graphics
