// The attack spells. Lightning strikes one monster, the whirlwind a 3 × 3 block; the rolling
// stone and the charging wind travel one cell per 8 frames as a chain of slots, each segment
// starting the next; the fire formation burns the 5 × 5 block around the hero and renews itself.
#include "magic/attack_spells.h"

#include <cmath>

#include "audio/sound.h"
#include "graphics/compose.h"
#include "magic/effect_images.h"
#include "magic/effects.h"
#include "magic/skills.h"
#include "platform/rnd.h"
#include "sim/combat.h"

namespace magic {

namespace {

using state::EffectSlot;
using state::Hero;

constexpr int kCellW = 48, kCellH = 32;

int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

void PlaySound(const char* file) {
  if (state::Options.SoundOn) audio::PlayEffect(file);
}

void Free(EffectSlot& s) { s.Skill = 0; }

// A spell cell off the current sub-map (or outside the map's 200 × 200) holds nobody.
int MonsterInSpellCell(int col, int row) {
  if (!state::CellInsideSubMap(Hero.SubMap, col, row)) return 0;
  return MonsterAt(col, row);
}

const state::MonsterKind& KindOf(int m) { return state::MonsterKinds[state::Monsters[m].Kind]; }

// Where a slot's picture goes when it is drawn on its cell, before its moving offsets.
int CellScreenX(const EffectSlot& s) {
  return (s.X - state::CamX - 1) * kCellW + graphics::ScrollX;
}
int CellScreenY(const EffectSlot& s) {
  return (s.Y - state::CamY - 1) * kCellH + graphics::ScrollY;
}

// Luck joins a blow with chance 4/11.
int LuckByChance() { return platform::RndBelow(11) < 4 ? Hero.Luck : 0; }

// The last terms every attack spell but the fire formation shares: the set aura, the weapon's
// experience and the monster's magic defence.
int FinishSpellDamage(int d, const state::MonsterKind& kind) {
  d = Nearest(d + platform::RndBelow(graphics::SetAura)) + sim::WeaponExp() / 2000 -
      MagicDefence(kind);
  return d < 1 ? 1 : d;
}

// The spell power of lightning, the whirlwind and the charging wind against a monster of this
// kind. `fixedPower` (the spirit's lightning) stands in for the hero's own power and level.
int CommonDamage(int skill, const state::MonsterKind& kind, int fixedPower = -1) {
  int base = Hero.Mc + platform::RndBelow(Hero.McMax - Hero.Mc + 1);
  if (skill == 11) base += LuckByChance();
  int d = fixedPower >= 0 ? fixedPower : base + 3 * SkillLevel(skill) - 3;
  return FinishSpellDamage(d, kind);
}

// Strikes every monster in the 3 × 3 block around (x, y), row by row from the top left.
void StrikeBlock(int skill, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int m = MonsterInSpellCell(x + dx, y + dy);
      if (m != 0) HitMonster(m, CommonDamage(skill, KindOf(m)));
    }
}

// ---- moving effects ------------------------------------------------------------------------

// Per facing: the pixels moved per frame (one cell in 8 frames) and the step to the next cell.
struct Step {
  int px, py, dx, dy;
};
constexpr Step kSteps[8] = {{0, -4, 0, -1}, {6, -4, 1, -1}, {6, 0, 1, 0},   {6, 4, 1, 1},
                            {0, 4, 0, 1},   {-6, 4, -1, 1}, {-6, 0, -1, 0}, {-6, -4, -1, -1}};

bool Moves(const EffectSlot& s) { return s.Param >= 0 && s.Param <= 7; }

// One frame of a travelling segment: slide, draw (the last cell fading out), and at its eighth
// frame hand over to the next cell's segment.
void TravelSegment(EffectSlot& s, int set) {
  if (Moves(s)) {
    s.OffsetX += kSteps[s.Param].px;
    s.OffsetY += kSteps[s.Param].py;
  }
  int alpha = s.Count < 1 ? 255 - 30 * s.Tick : 255;
  DrawEffectFrame(set, s.Tick, CellScreenX(s) + s.OffsetX, CellScreenY(s) + s.OffsetY, alpha);
  if (s.Tick != 8) return;
  s.OffsetX = s.OffsetY = 0;
  if (s.Count > 0 && Moves(s)) {
    const Step& st = kSteps[s.Param];
    StartMagicEffect(s.Skill, s.X + st.dx, s.Y + st.dy, s.Param, s.Count - 1);
  }
  Free(s);
}

// ---- lightning -----------------------------------------------------------------------------

// Above the hero, where the bolt gathers before it falls on its cell.
constexpr int kBoltGatherX = 336, kBoltGatherY = 160;
constexpr int kSpiritCast = 1;

// The monster the bolt falls on, 0 for none. A locked target is kept only while magic lock is
// on, and only for the hero's own casts; the cell's monster becomes the new lock.
int LightningTarget(const EffectSlot& s) {
  const bool herosOwn = s.Count == 0;
  const int inCell = MonsterInSpellCell(s.X, s.Y);
  if (!(LockedTarget > 0 && herosOwn) && inCell == 0) return 0;
  if (LockedTarget >= 1 && state::Options.MagicLock && herosOwn) {
    int m = LockedTarget;
    bool alive = m <= state::MonsterCount && m <= state::kMaxMonsters && state::Monsters[m].Hp > 0;
    return alive ? m : 0;  // a lock on a monster fallen meanwhile strikes nothing
  }
  if (state::Options.MagicLock && herosOwn) LockedTarget = inCell;
  return inCell;
}

void StrikeLightning(const EffectSlot& s) {
  int m = LightningTarget(s);
  if (m == 0) return;
  int d = s.Count == kSpiritCast ? CommonDamage(11, KindOf(m), state::Spirit.Level * 10 + 15)
                                 : CommonDamage(11, KindOf(m));
  // The number shows where the bolt fell, even when the locked monster stands elsewhere.
  HitMonster(m, d, s.X - 1, s.Y - 1);
}

}  // namespace

bool RunLightning(EffectSlot& s) {
  if (s.Tick == 1 && s.Count == 0) {
    if (Hero.Mp <= 1) {
      Free(s);
      return false;
    }
    Hero.Mp -= 2;
  }
  if (s.Tick == 12) {
    PlaySound("Sound\\雷电2.wav");
    StrikeLightning(s);
  }
  int frame = s.Tick / 3 + 1;
  if (s.Tick <= 8)
    DrawEffectFrame(11, frame, kBoltGatherX + graphics::ScrollX, kBoltGatherY + graphics::ScrollY);
  else
    DrawEffectFrame(11, frame, CellScreenX(s), CellScreenY(s));
  if (s.Tick > 22) {
    Free(s);
    s.Count = 0;
  }
  return true;
}

void RunRollingStone(EffectSlot& s) {
  if (s.Tick == 1 && s.Count == 4) {
    if (Hero.Mp < 4) {
      Free(s);
      return;
    }
    Hero.Mp -= 4;
    PlaySound("Sound\\怒石.wav");
  }
  if (s.Tick == 1 || s.Tick == 8) {
    int m = MonsterInSpellCell(s.X, s.Y);
    if (m != 0) {
      int a = Hero.Mc / 2 + Nearest(platform::Rnd() * (Hero.McMax - Hero.Mc + 1)) / 2;
      a += LuckByChance();
      HitMonster(m, FinishSpellDamage(a + 2 * SkillLevel(12) - 2, KindOf(m)));
    }
  }
  TravelSegment(s, 12);
}

bool RunWhirlwind(EffectSlot& s) {
  if (s.Tick == 1) {
    if (Hero.Mp < 5) {
      Free(s);
      return false;
    }
    Hero.Mp -= 5;
    PlaySound("Sound\\旋风.wav");
  }
  if (s.Tick == 8) StrikeBlock(13, s.X, s.Y);
  DrawEffectFrame(13, s.Tick / 2 + 1, CellScreenX(s), CellScreenY(s));
  if (s.Tick > 22) Free(s);
  return true;
}

void RunChargingWind(EffectSlot& s) {
  if (s.Tick == 1 && s.Count == 5) {
    if (Hero.Mp < 12) {
      Free(s);
      return;
    }
    Hero.Mp -= 12;
    PlaySound("Sound\\旋风.wav");
  }
  if (s.Tick == 2 && s.Count % 2 == 0) StrikeBlock(14, s.X, s.Y);
  TravelSegment(s, 13);
}

void RunFireFormation(EffectSlot& s) {
  if (s.Tick == 1 && s.Count == 20) {
    if (Hero.Mp < 100) {
      Free(s);
      return;
    }
    Hero.Mp -= 100;
  }
  if (s.Tick == 2) {
    // The 5 × 5 block around the hero, column by column. Its heat is the hero's own: no aura,
    // no weapon experience.
    for (int j = 5; j <= 9; ++j)
      for (int i = 5; i <= 9; ++i) {
        int m = MonsterInSpellCell(graphics::MapCol(j), graphics::MapRow(i));
        if (m == 0) continue;
        int d = Hero.Mc + platform::RndBelow(Hero.McMax - Hero.Mc + 1) / 3 + 5 * SkillLevel(15) -
                MagicDefence(KindOf(m));
        HitMonster(m, d);
      }
  }
  if (s.Tick == 3) PlaySound("Sound\\地狱火焰.wav");
  DrawEffectFrame(15, s.Tick / 3 + 1, 336, 224);
  if (s.Tick == 29 && s.Count > 0) StartMagicEffect(15, 0, 0, 0, s.Count - 1);
  if (s.Tick > 34) Free(s);
}

}  // namespace magic
