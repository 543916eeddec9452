// Frame composition.
#include "graphics/compose.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "graphics/device.h"
#include "graphics/floating_numbers.h"
#include "graphics/hud_text.h"
#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "magic/effects.h"
#include "platform/input.h"
#include "state/game_state.h"

namespace graphics {

int ScrollX = 0, ScrollY = 0;
int ViewCol0 = 0, ViewCol1 = 14, ViewRow0 = 0, ViewRow1 = 13;
int CursorCol = 0, CursorRow = 0;
int NpcFrame = 0;
TargetBarRecord TargetBar;
int SetAura = 0, AuraAlpha = 255, AuraR = 255, AuraG = 255, AuraB = 255;

int MapCol(int j) { return j + state::CamX + 1; }
int MapRow(int i) { return i + state::CamY + 1; }

namespace {

constexpr int kCellW = 48, kCellH = 32;
constexpr int kViewWidth = 15 * kCellW, kViewHeight = 14 * kCellH;  // what the floor covers
constexpr int kHeroX = 336, kHeroY = 224;  // the hero's fixed screen cell (7, 7)
constexpr Colour kWhite{255, 255, 255, 255};
constexpr Rect kNameExtent{0, 0, 800, 20};

int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

int ParseInt(std::string_view text, int fallback = 0) {
  int value = fallback;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Only cells inside the current sub-map are drawn; everything around it stays black.
bool InsideSubMap(int col, int row) {
  return state::CellInsideSubMap(state::Hero.SubMap, col, row);
}

std::string_view Layer(int col, int row, int layer) {
  return state::CellText(state::Hero.SubMap, col, row, layer);
}

// A map object of layer 2: its sheet 1..4 (first character) and frame (last four characters).
bool ParseObject(std::string_view text, int& sheet, int& frame) {
  if (text.size() < 5) return false;
  sheet = text[0] - '0';
  frame = ParseInt(text.substr(text.size() - 4), 0);
  return sheet >= 1 && sheet <= 4 && frame > 0;
}

void DrawObjectAt(std::string_view layer2, int x, int y) {
  int sheet = 0, frame = 0;
  if (ParseObject(layer2, sheet, frame))
    platform::DrawSprite(ObjectFrame(sheet, frame), nullptr, x, y, kWhite);
}

int CellX(int j) { return j * kCellW + ScrollX; }
int CellY(int i) { return i * kCellH + ScrollY; }

Colour KindColour(const state::MonsterKind& k) {
  auto c = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
  return {c(k.R), c(k.G), c(k.B), c(k.A)};
}

Colour MonsterColour(const state::MonsterInstance& m) {
  auto c = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
  return {c(m.R), c(m.G), c(m.B), c(m.A)};
}

// A monster frame in its tint: the ready tinted copy when there is one.
void DrawMonsterFrame(int sheet, int frame, int x, int y, Colour tint) {
  if (Texture* tinted = TintedMonsterFrame(sheet, frame, tint))
    platform::DrawSprite(tinted, nullptr, x, y, kWhite);
  else
    platform::DrawSprite(MonsterFrame(sheet, frame), nullptr, x, y, tint);
}

// A black tile for cells outside the sub-map: the floor canvas keeps old pixels otherwise.
Texture* BlackTile() {
  static Texture* tile = nullptr;
  if (!tile || !platform::VideoIsOpen()) tile = platform::CreateSurface(kCellW, kCellH);
  return tile;
}

// ---- what other subsystems draw at their places in the frame -------------------------------

// The skill effects around the hero, under the actors; they strike as they are drawn.
void DrawHeroCentredMagic() { magic::RunHeroAreaEffects(); }

// Every other skill effect, over the actors; they strike, heal and pay as they are drawn.
void DrawOtherMagic() { magic::RunMagicEffects(); }

// ---- the passes ----------------------------------------------------------------------------

// The floor canvas holds the floor of every cell a step can slide into view, drawn for the
// camera's cell without the scroll, which is applied when the canvas is copied. It is redrawn
// only when the camera moves or a floor cell of it changes: a standing hero's frame copies no
// tiles, a walking one's once a step.
constexpr int kFloorCol0 = -1, kFloorCol1 = 15, kFloorRow0 = -1, kFloorRow1 = 14;
constexpr int kFloorLeft = 96, kFloorTop = 64;  // where screen cell (0, 0) sits on the canvas

// What the floor canvas shows: the camera's place and each cell's tile (-1 outside the sub-map,
// -2 an empty cell, which keeps what the canvas held).
struct FloorView {
  int subMap = 0, camX = 0, camY = 0;
  std::vector<int> tiles;
  bool operator==(const FloorView&) const = default;
};
FloorView gFloorShown;
bool gFloorCanvasKnown = false;

// Fills `v` with the floor the canvas should show now (its list reused from frame to frame).
void ReadFloorView(FloorView& v) {
  v.subMap = state::Hero.SubMap;
  v.camX = state::CamX;
  v.camY = state::CamY;
  v.tiles.clear();
  for (int i = kFloorRow0; i <= kFloorRow1; ++i)
    for (int j = kFloorCol0; j <= kFloorCol1; ++j) {
      int col = MapCol(j), row = MapRow(i);
      if (!InsideSubMap(col, row)) {
        v.tiles.push_back(-1);
        continue;
      }
      std::string_view text = Layer(col, row, 1);
      v.tiles.push_back(text.empty() ? -2 : ParseInt(text, 0));
    }
}

void DrawFloorCanvas(const FloorView& v) {
  size_t n = 0;
  for (int i = kFloorRow0; i <= kFloorRow1; ++i)
    for (int j = kFloorCol0; j <= kFloorCol1; ++j) {
      const int tile = v.tiles[n++];
      const int x = j * kCellW + kFloorLeft, y = i * kCellH + kFloorTop;
      if (tile == -1)
        platform::CopySurface(BlackTile(), {0, 0, kCellW, kCellH}, x, y, FloorCanvas);
      else if (tile > 0)
        platform::CopySurface(FloorTile(tile), {0, 0, kCellW, kCellH}, x, y, FloorCanvas);
    }
}

void DrawFloor() {
  static FloorView now;
  ReadFloorView(now);
  if (!gFloorCanvasKnown || !(now == gFloorShown)) {
    DrawFloorCanvas(now);
    std::swap(now, gFloorShown);
    gFloorCanvasKnown = true;
  }
  const int left = kFloorLeft - ScrollX, top = kFloorTop - ScrollY;
  platform::CopySurface(FloorCanvas, {left, top, left + kViewWidth, top + kViewHeight}, 0, 0,
                        platform::BackBuffer());
}

void DrawGroundLayer() {
  for (int i = ViewRow0; i <= ViewRow1; ++i)
    for (int j = ViewCol0; j <= ViewCol1; ++j) {
      int col = MapCol(j), row = MapRow(i);
      if (!InsideSubMap(col, row)) continue;
      std::string_view depth = Layer(col, row, 3);
      if (depth == "0-" || depth == "1") DrawObjectAt(Layer(col, row, 2), CellX(j), CellY(i));
      if (int m = state::CorpseGrid.Get(col, row); m > 0 && m <= state::MonsterCount) {
        const state::MonsterInstance& dead = state::Monsters[m];
        const state::MonsterKind& kind = state::MonsterKinds[dead.Kind];
        const Offset& o = MonsterOffset(kind.Pic, dead.Frame);
        DrawMonsterFrame(kind.Pic, dead.Frame, CellX(j) + o.x, CellY(i) + o.y, KindColour(kind));
      }
      if (int g = state::ItemGrid.Get(col, row); g > 0) {
        const state::ItemRecord& item = state::GroundItems[g];
        if (item.Pic1 != 0) {
          platform::DrawSprite(ItemTexture(item.Pic1), nullptr, CellX(j) + 10, CellY(i) + 10,
                               kWhite);
        } else {
          state::ItemGrid.Set(col, row, 0);  // a ground item without a picture is forgotten
        }
      }
    }
}

void DrawSetAura() {
  if (SetAura <= 1 || state::CheatMode) return;
  AuraAlpha = AuraAlpha < 11 ? 255 : AuraAlpha - 10;
  auto c = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
  platform::DrawSprite(TzTexture(), nullptr, 308, 206, {c(AuraR), c(AuraG), c(AuraB), c(AuraAlpha)},
                       2);
}

void DrawActorLayer() {
  for (int i = ViewRow0 - 2; i <= ViewRow1 + 2; ++i) {
    if (i + state::CamY < 0) continue;
    for (int j = ViewCol0 - 2; j <= ViewCol1 + 2; ++j) {
      if (j + state::CamX < 0) continue;
      int col = MapCol(j), row = MapRow(i);
      bool inside = InsideSubMap(col, row);
      std::string_view code = inside ? Layer(col, row, 3) : std::string_view();
      NpcCode npc;
      if (inside && ParseNpcCode(code, npc)) {
        int frame = npc.firstFrame + NpcFrame;
        const Offset& o = NpcOffset(npc.sheet, frame);
        bool pointed = CursorCol == j && (CursorRow == i || CursorRow == i - 1);
        int x = CellX(j) + o.x, y = CellY(i) + o.y;
        platform::DrawSprite(NpcSheetFrame(npc.sheet, frame), nullptr, x, y,
                             {255, 255, 255, static_cast<uint8_t>(pointed ? 200 : 255)});
        DrawText(npc.name, kWhite, {x, y, x + kNameExtent.right, y + kNameExtent.bottom});
        if (j == 8 && i == 7) DrawHero();
      }
      if (inside && state::Occupancy.Get(col, row) > 0) {
        DrawMonster(j, i);
        if (j == 8 && i == 7 && state::Hero.HP > 0) DrawHero();
      }
      if (j == 7 && i == 7 && state::Hero.HP > 0) DrawHero();
      if (inside && code == "2") DrawObjectAt(Layer(col, row, 2), CellX(j), CellY(i));
    }
  }
}

void DrawOverlayLayer() {
  bool names = state::Options.ShowItemNames || platform::IsKeyDown(platform::KeyTab);
  for (int i = ViewRow0; i <= ViewRow1; ++i)
    for (int j = ViewCol0; j <= ViewCol1; ++j) {
      int col = MapCol(j), row = MapRow(i);
      if (!InsideSubMap(col, row)) continue;
      std::string_view object = Layer(col, row, 2), depth = Layer(col, row, 3);
      if (!object.empty() && (depth.empty() || depth == "0" || depth.starts_with("-")))
        DrawObjectAt(object, CellX(j), CellY(i));
      int g = state::ItemGrid.Get(col, row);
      if (g > 0 && names) {
        const state::ItemRecord& item = state::GroundItems[g];
        Colour colour = item.JP >= 1 ? Colour{255, 0, 0, 255} : Colour{255, 255, 0, 255};
        int x = CellX(j) + 10, y = CellY(i);
        DrawText(item.Name, colour, {x, y, x + kNameExtent.right, y + kNameExtent.bottom});
      }
    }
}

void DrawLevelOrb() {
  if (state::CheatMode) return;
  platform::DrawSprite(GameTexture(9), nullptr, 20, 20, kWhite);
  double needed = static_cast<double>(state::Hero.Level) * state::Hero.Level * 10;
  if (needed <= 0) return;
  double y = 59 - state::Hero.Ex / needed * 39;
  // Experience past the next level fills the orb to the brim and no further.
  int top = std::clamp(Nearest(y - 20), 0, 39);
  Rect source{0, top, 39, 39};
  platform::DrawSprite(GameTexture(10), &source, 20, 20 + top, kWhite);
}

// A bar from the left of its picture, `part` of `whole` of `width` pixels shown.
void DrawBar(int frame, int x, int y, int part, int whole, int width, int height) {
  if (whole <= 0) return;
  int shown = std::clamp(Nearest(static_cast<double>(part) * width / whole), 0, width);
  Rect source{0, 0, shown, height};
  if (shown > 0) platform::DrawSprite(GameTexture(frame), &source, x, y, kWhite);
}

void DrawTargetBar() {
  if (state::Options.ShowMonsterHp || TargetBar.Frames <= 0) return;
  TargetBar.Frames -= 1;
  // A target that names no monster shows nothing; a kind of no health shows an empty bar.
  if (TargetBar.Monster < 1 || TargetBar.Monster > state::MonsterCount ||
      TargetBar.Monster > state::kMaxMonsters)
    return;
  const state::MonsterInstance& m = state::Monsters[TargetBar.Monster];
  const state::MonsterKind& kind = state::MonsterKinds[m.Kind];
  platform::DrawSprite(GameTexture(15), nullptr, 240, 15, {0, 0, 255, 255});
  DrawBar(15, 240, 15, m.Hp, kind.Hp, 230, 22);
  DrawTargetName(TargetBar.Monster);
}

}  // namespace

bool ParseNpcCode(std::string_view code, NpcCode& out) {
  if (code.size() < 5 || code[0] != 'N') return false;
  std::string_view digits = code.substr(code.size() - 4);
  int firstFrame = digits[0] - '0';
  int sheet = ParseInt(digits.substr(1), -1);
  if (firstFrame < 0 || firstFrame > 9 || sheet < 1) return false;
  out = {code.substr(1, code.size() - 5), firstFrame, sheet};
  return true;
}

void SetViewForStep(int direction) {
  struct View {
    int col0, col1, row0, row1;
  };
  static constexpr View kViews[] = {{0, 14, 0, 14},   {-1, 14, 0, 14}, {-1, 14, 0, 13},
                                    {-1, 14, -1, 13}, {0, 14, -1, 13}, {0, 15, -1, 13},
                                    {0, 15, 0, 13},   {0, 15, 0, 14}};
  View v = direction >= 0 && direction <= 7 ? kViews[direction] : View{0, 14, 0, 13};
  ViewCol0 = v.col0;
  ViewCol1 = v.col1;
  ViewRow0 = v.row0;
  ViewRow1 = v.row1;
}

void ComposeFrame() {
  constexpr Colour kBlack{0, 0, 0, 255};
  if (state::SubMapCount == 0) {  // no map loaded yet: nothing of the world to show
    Clear(kBlack);
    DrawMessages();
    Present();
    return;
  }
  // The floor replaces every pixel of the view but a strip at the right and two rows below.
  DrawFloor();
  ClearRect({kViewWidth, 0, platform::kScreenWidth, platform::kScreenHeight}, kBlack);
  ClearRect({0, kViewHeight, kViewWidth, platform::kScreenHeight}, kBlack);
  DrawGroundLayer();
  DrawSetAura();
  RunBuffEndEffects();
  DrawHeroCentredMagic();
  if (state::Hero.HP == 0) DrawDeadHero();
  DrawActorLayer();
  if (state::Hero.Mp > 0 && state::Spirit.Level > 0) DrawSpirit();
  RunScreenEffects();
  DrawOtherMagic();
  DrawOverlayLayer();
  DrawLevelOrb();
  DrawBar(11, 75, 27, state::Hero.HP, state::Hero.HpMax, 100, 10);
  DrawHpText();
  DrawBar(12, 75, 43, state::Hero.Mp, state::Hero.MpMax, 100, 10);
  DrawMpText();
  DrawFpsText();
  DrawFloatingNumbers();
  DrawPositionText();
  DrawTargetBar();
  DrawMessages();
  Present();
}

void DrawHero() {
  int frame = state::HeroFrame;
  if (frame < 1 || frame > kHeroFrames) return;
  int d = state::Hero.Direction;
  bool human = BodyPic < 100;
  auto layer = [&](Texture* texture, const Offset& o) {
    platform::DrawSprite(texture, nullptr, kHeroX + o.x, kHeroY + o.y, HeroTint);
  };
  bool weaponBehind = d == 0 || d == 5 || d == 6 || d == 7;
  if (human && WeaponPic > 0 && weaponBehind) layer(WeaponFrame(frame), WeaponOffsets[frame]);
  layer(BodyFrame(frame), BodyOffsets[frame]);
  if (human) {
    if (state::Hero.McMax > 0) layer(HeadFrame(frame), HeadOffsets[frame]);
    if (d >= 1 && d <= 4 && WeaponPic > 0) layer(WeaponFrame(frame), WeaponOffsets[frame]);
    if (state::Options.ShowHeroId)
      DrawText(state::Hero.ID, HeroTint, {kHeroX, 207, kHeroX + 800, 207 + 20});
  }
  // Walking diagonally down, the monsters beside the hero stand in front of him.
  if ((state::HeroState == "走" || state::HeroState == "跑") && (d == 3 || d == 5)) {
    for (int j : {8, 6})
      if (state::Occupancy.Get(MapCol(j), MapRow(7)) > 0) DrawMonster(j, 7);
  }
}

void DrawDeadHero() {
  int frame = state::HeroFrame;
  if (frame < 1 || frame > kHeroFrames) return;
  auto layer = [&](Texture* texture, const Offset& o) {
    platform::DrawSprite(texture, nullptr, kHeroX + o.x, kHeroY + o.y, kWhite);
  };
  layer(BodyFrame(frame), BodyOffsets[frame]);
  if (BodyPic <= 99) {
    layer(HeadFrame(frame), HeadOffsets[frame]);
    if (WeaponPic >= 1) layer(WeaponFrame(frame), WeaponOffsets[frame]);
  }
}

void DrawMonster(int col, int row) {
  int index = state::Occupancy.Get(MapCol(col), MapRow(row));
  if (index <= 0 || index > state::MonsterCount) return;  // a code naming no monster is ignored
  const state::MonsterInstance& m = state::Monsters[index];
  const state::MonsterKind& kind = state::MonsterKinds[m.Kind];
  const Offset& o = MonsterOffset(kind.Pic, m.Frame);
  int x = CellX(col), y = CellY(row);
  DrawMonsterFrame(kind.Pic, m.Frame, x + m.OffsetX + o.x, y + m.OffsetY + o.y, MonsterColour(m));
  if (!(m.State == "移动")) {
    bool onIt = CursorCol == col && CursorRow == row;
    bool above = CursorCol == col && CursorRow == row - 1 &&
                 state::Occupancy.Get(MapCol(col), MapRow(row - 1)) <= 0;
    if (onIt || above) DrawText(kind.MonName, kWhite, {x, y, x + 800, y + 20});
  }
  if (state::Options.ShowMonsterHp) {
    int bx = x + m.OffsetX + 5, by = y + m.OffsetY - 50;
    platform::DrawSprite(GameTexture(14), nullptr, bx, by, kWhite);
    DrawBar(13, bx, by, m.Hp, kind.Hp, 38, 3);
  }
  if (m.State == "死亡" && m.AnimStep >= 2 && m.AnimStep <= 9 && kind.Type > 0)
    platform::DrawSprite(DeadFrame(kind.Type, m.AnimStep - 1), nullptr, x - 30, y - 90, kWhite);
}

void DrawSpirit() {
  const state::SpiritRecord& s = state::Spirit;
  const Offset& o = MonsterOffset(83, s.Frame);
  int x = (s.X - state::CamX) * kCellW + ScrollX + s.OffsetX + o.x;
  int y = (s.Y - state::CamY) * kCellH + ScrollY + s.OffsetY + o.y;
  platform::DrawSprite(MonsterFrame(83, s.Frame), nullptr, x, y, kWhite);
  if (s.State == state::SpiritStateText("魔法")) {
    int alpha = s.Tick * 30 <= 254 ? std::clamp(s.Tick * 20, 0, 255) : 255;
    platform::DrawSprite(SpTexture(), nullptr, x + 15, y - 50,
                         {255, 255, 255, static_cast<uint8_t>(alpha)});
  }
}

void UpdateSetAura() {
  auto prefix = [](int slot) { return state::FirstChars(state::HeroItems[slot].Name, 2); };
  std::string p2 = prefix(2), p4 = prefix(4), p6 = prefix(6), p7 = prefix(7), p8 = prefix(8),
              p9 = prefix(9);
  bool on = !p2.empty() && p2 == p4 &&
            ((!p6.empty() && p6 == p4 && (p8 == p6 || p9 == p6)) ||
             (!p7.empty() && p7 == p4 && (p8 == p7 || p9 == p7)));
  SetAura = on ? 5 : 0;
  if (p2.empty() || p4.empty() || p2 != p4) return;
  struct AuraColour {
    const char* prefix;
    int r, g, b;
  };
  static constexpr AuraColour kColours[] = {
      {"剧毒", 0, 255, 0},     {"魔血", 255, 0, 0}, {"圣战", 255, 100, 100},
      {"法神", 100, 100, 255}, {"狂战", 255, 0, 0}, {"圣尊", 0, 255, 255},
      {"魔神", 0, 0, 255},     {"死神", 0, 0, 0},   {"皇族", 255, 50, 0},
      {"精忠", 50, 255, 255},  {"魔术", 0, 50, 255}};
  AuraR = AuraG = AuraB = 255;
  for (const AuraColour& c : kColours)
    if (p2 == c.prefix) {
      AuraR = c.r;
      AuraG = c.g;
      AuraB = c.b;
    }
}

void ForgetFloorCanvas() { gFloorCanvasKnown = false; }

void ResetComposeState() {
  ForgetFloorCanvas();
  SetAura = 0;
  AuraAlpha = AuraR = AuraG = AuraB = 255;
  CursorCol = CursorRow = 0;
  NpcFrame = 0;
  ScrollX = ScrollY = 0;
  TargetBar = TargetBarRecord{};
  ViewCol0 = 0, ViewCol1 = 14, ViewRow0 = 0, ViewRow1 = 13;
}

}  // namespace graphics
