// The texture store: every picture set of the game with a loaded flag per entry, read on first
// use, plus the draw offsets kept beside them. Map-dependent sets are dropped at each map load;
// monster frames, the largest set, are also dropped when video memory runs out.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "graphics/pack.h"
#include "graphics/sheet_layout.h"
#include "platform/gfx.h"

namespace graphics {

using platform::Colour;
using platform::Texture;

constexpr int kMonsterFlushThreshold = 300;

// One entry of a set: its texture and whether it was read. A flag without a texture is an entry
// that was read and holds nothing (a skill without pictures).
struct TextureEntry {
  Texture* texture = nullptr;
  bool loaded = false;
};

// Monster frames read since the last map load or flush.
extern int MonsterFrameCount;
// The hero's armour and weapon sheets (Pic2 of equipment slots 5 and 1; 101..107 transformed).
extern int BodyPic;
extern int WeaponPic;

extern std::array<Offset, kHeroFrames + 1> HeadOffsets;  // frames 1..280
extern std::array<Offset, kHeroFrames + 1> BodyOffsets;
extern std::array<Offset, kHeroFrames + 1> WeaponOffsets;

// ---- reading pictures ----------------------------------------------------------------------

// Entry n of a pack as a texture with the black colour key. Tries twice; if both fail, frees
// all monster frames and starts again when more than 300 were read, else shows the texture
// failure message and shuts the game down (never returns then).
Texture* ReadPackTexture(std::string_view packPath, int n);

// Entry n of a pack stretched into an existing surface; false on any failure (the caller
// decides what that means).
bool ReadPackSurface(Texture* surface, std::string_view packPath, int n);

// A picture file as a texture with the black colour key; null when it cannot be read.
Texture* ReadPictureTexture(std::string_view picturePath);

// Reads an offset file of `frames` pairs into `out` (index 1..frames); a missing or short file is
// the texture failure (message and shutdown).
void ReadOffsetFile(std::string_view path, int frames, Offset* out);

// The texture failure: the three-line message in a box, then shutdown. Never returns.
[[noreturn]] void FailTextureLoad(const std::string& cause);

// ---- sets (each getter reads its entry on first use; null for numbers outside the set) ----

Texture* FloorTile(int tile);               // a 48 × 32 surface, copied, never blended
Texture* ObjectFrame(int set, int object);  // set 1..4
Texture* NpcSheetFrame(int sheet, int frame);
Texture* MonsterFrame(int sheet, int frame);
// The monster frame already multiplied by `tint`, made on first use and dropped with the monster
// frames; null for a white, opaque tint (draw the frame itself) or when no copy can be made (draw
// the frame with the tint).
Texture* TintedMonsterFrame(int sheet, int frame, Colour tint);
Texture* BodyFrame(int frame);
Texture* HeadFrame(int frame);
Texture* WeaponFrame(int frame);
Texture* DeadFrame(int set, int picture);  // picture 1..8; the whole set is read at once
Texture* SpFrame(int kind, int picture);   // kind 1..10; the whole set is read at once
Texture* ItemTexture(int pic1);
// A panel's picture file (buttons, skill icons, key plates), kept once read; null when the file
// is missing or unreadable, so a panel then shows its own look instead of stopping the game.
Texture* PanelPicture(std::string_view picturePath);
Texture* DigitTexture(int n);  // 0..9, 10 = MISS
Texture* GameTexture(int n);   // entries 9..15 of the game pack
Texture* TzTexture();
Texture* SpTexture();

const Offset& NpcOffset(int sheet, int frame);
const Offset& MonsterOffset(int sheet, int frame);

// Frames per short effect kind (1..10).
int SpFrameCount(int kind);

// ---- start-up, map load, hero sheets -------------------------------------------------------

// Reads everything kept from start: head frames and offsets, NPC and monster offsets, the game
// pack's HUD entries, digits, the set aura and the spirit's casting picture.
void LoadResidentTextures();

// Drops the sets that belong to a map (floor, objects, NPCs, monsters, death and effect pictures).
void ReleaseMapTextures();

// Drops every monster frame and sets MonsterFrameCount to 0.
void FlushMonsterFrames();

// Drops every set (shutdown).
void ReleaseAllTextures();

// Follows the hero's equipment: a new weapon sheet (when its Pic2 is above 0) and a new body
// sheet (or always before the world is entered), with their offsets.
void RefreshHeroSheets();

// Switches the body sheet (transformations): BodyPic = n, frames dropped, offsets read.
void LoadBodySheet(int sheet);

// Number of entries currently loaded, by set name (tests and benchmarks).
int LoadedTextureCount();

// No hero sheet chosen, so the next RefreshHeroSheets loads his (start-up, tests); the textures
// themselves are released by ReleaseAllTextures.
void ResetTextureStoreState();

}  // namespace graphics
