// Running effects of the hero's skills: the five slots, their start rules, and the handlers of
// the weapon skills (2, 3, 4), corpse refining (5), the shield (7), healing (8) and snow (10).
// The attack spells (11..15) live in attack_spells.cpp.
#include "magic/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "audio/sound.h"
#include "graphics/compose.h"
#include "graphics/floating_numbers.h"
#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "items/inventory.h"
#include "magic/attack_spells.h"
#include "magic/effect_images.h"
#include "magic/skills.h"
#include "magic/snowflakes.h"
#include "magic/transformation.h"
#include "platform/rnd.h"
#include "sim/combat.h"
#include "sim/life.h"
#include "sim/player.h"
#include "sim/stats.h"

namespace magic {

int LockedTarget = 0;
int SnowActive = 0;

namespace {

using state::EffectSlot;
using state::Hero;

// Effects centred on the hero are drawn at this fixed screen point plus their frame's offsets.
constexpr int kHeroPointX = 384, kHeroPointY = 256;
constexpr int kCellW = 48, kCellH = 32;

int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

void PlaySound(const char* file) {
  if (state::Options.SoundOn) audio::PlayEffect(file);
}

void Free(EffectSlot& s) { s.Skill = 0; }

bool HeroStandsOrIsDead() { return state::HeroState == "停" || Hero.HP < 1; }

// The monster on screen cell (j, i) of the view (the hero stands on (7, 7)).
int MonsterOnScreenCell(int j, int i) { return MonsterAt(graphics::MapCol(j), graphics::MapRow(i)); }

void DrawAtHero(int set, int frame) { DrawEffectFrame(set, frame, kHeroPointX, kHeroPointY); }

void DrawAtCell(const EffectSlot& s, int set, int frame) {
  DrawEffectFrame(set, frame, (s.X - state::CamX - 1) * kCellW + graphics::ScrollX,
                  (s.Y - state::CamY - 1) * kCellH + graphics::ScrollY);
}

// Melee damage of the hero's weapon skills before their own terms: Dc..DcMax plus luck.
int WeaponSkillBase() { return Hero.Dc + platform::RndBelow(Hero.DcMax - Hero.Dc + 1) + Hero.Luck; }

// ---- skill 2: the sword wave ------------------------------------------------------------

// The two cells the wave crosses, as screen cells, nearer first, by facing.
struct CellPair {
  int j1, i1, j2, i2;
};
constexpr CellPair kWaveCells[8] = {{7, 5, 7, 4}, {9, 5, 10, 4},  {9, 7, 10, 7}, {9, 9, 10, 10},
                                    {7, 9, 7, 10}, {5, 9, 4, 10}, {5, 7, 4, 7},  {5, 5, 4, 4}};

// The wave ignores the monster's defence: its strength is the swing's own.
void StrikeSwordWave() {
  int d = Hero.Direction;
  if (d < 0 || d > 7) return;
  const CellPair& c = kWaveCells[d];
  const int cells[2][2] = {{c.j1, c.i1}, {c.j2, c.i2}};
  for (int n = 1; n <= 2; ++n) {
    int m = MonsterOnScreenCell(cells[n - 1][0], cells[n - 1][1]);
    if (m == 0) continue;
    int dmg = Nearest(WeaponSkillBase() + SkillLevel(2)) + 3 * n;
    dmg = Nearest(dmg + platform::RndBelow(graphics::SetAura));
    dmg = std::max(dmg, 1) + sim::WeaponExp() / 2000;
    HitMonster(m, dmg);
  }
}

void RunSwordWave(EffectSlot& s) {
  if (HeroStandsOrIsDead()) {
    Free(s);
    return;
  }
  if (sim::ActionTick == 18) PlaySound("Sound\\斩空.wav");
  // Speeds above 10 swing like 10, as the swing itself counts them.
  int stepTicks = 11 - std::min(Hero.DcSpeed, 10);
  if (sim::ActionTick % stepTicks == 0 && sim::ActionStep == 4) StrikeSwordWave();
  DrawAtHero(2, Hero.Direction * 6 + sim::ActionStep);
}

// ---- skill 3: the fire sword (its damage is the swing's critical hit) --------------------

void RunFireSword(EffectSlot& s) {
  if (HeroStandsOrIsDead()) {
    Free(s);
    return;
  }
  DrawAtHero(3, Hero.Direction * 6 + sim::ActionStep);
}

// ---- skill 4: the shock slash around the hero -----------------------------------------------

constexpr int kAround[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

void RunShockSlash(EffectSlot& s) {
  if (s.Tick == 8) {
    for (const auto& a : kAround) {
      int m = MonsterOnScreenCell(7 + a[0], 7 + a[1]);
      if (m == 0) continue;
      HitMonster(m, Nearest(WeaponSkillBase() + 2 * SkillLevel(4)));
    }
  }
  DrawAtHero(4, Hero.Direction * 4 + s.Tick / 4 + 1);
  if (s.Tick > 14) Free(s);
}

// ---- skill 5: corpse refining ------------------------------------------------------------

// One refined item into the bag (or onto the ground), told as a gift and as a success. An item
// the item table does not know is skipped.
void GiveRefinedItem(std::string_view name) {
  items::GiftPlace place = items::GiveItem(name);
  if (place == items::GiftPlace::Nowhere && items::MakeTableItem(name).IsEmpty()) {
    std::fprintf(stderr, "corpse refining: no item named %.*s\n", static_cast<int>(name.size()),
                 name.data());
    return;
  }
  PlaySound("Sound\\衣服.wav");
  items::AnnounceGift(name, place);
  if (place != items::GiftPlace::Nowhere)
    graphics::AddMessage(std::string(name) + " 练成", 255, 255, 0);
}

void RefineCorpse(const EffectSlot& s) {
  int dead = state::CorpseGrid.Get(s.X, s.Y);
  if (dead < 1 || dead > state::MonsterCount || dead > state::kMaxMonsters) return;
  int c = Nearest(platform::Rnd() * 10);
  if (SkillLevel(5) >= c) {
    const state::MonsterKind& kind = state::MonsterKinds[state::Monsters[dead].Kind];
    GiveRefinedItem(RefineResult(kind.Hp));
  }
  state::CorpseGrid.Set(s.X, s.Y, 0);  // used up, refined or not
}

// False when the cast could not be paid: the visit stops.
bool RunCorpseRefining(EffectSlot& s) {
  if (s.Tick == 1) {
    if (Hero.Mp < 2) {
      Free(s);
      return false;
    }
    Hero.Mp -= 2;
    PlaySound("Sound\\炼尸咒.wav");
  }
  if (s.Tick == 15) RefineCorpse(s);
  DrawAtCell(s, 5, s.Tick / 3 + 1);
  if (s.Tick > 28) Free(s);
  return true;
}

// ---- skill 7: the spirit shield ------------------------------------------------------------

void EndShield(EffectSlot& s) {
  graphics::AddScreenEffect(graphics::kBuffEndPuff, 0, 0, 0);
  Hero.DfMax -= s.AddedDfMax;
  Hero.MfMax -= s.AddedMfMax;
  s.AddedDfMax = s.AddedMfMax = 0;
  Free(s);
  sim::RefreshHeroPanel();
}

bool RunShield(EffectSlot& s) {
  const int level = SkillLevel(7);
  if (s.Tick == 1) {
    if (Hero.Mp < 10) {
      Free(s);
      return false;
    }
    Hero.Mp -= 10;
    s.AddedDfMax = 3 * level;
    s.AddedMfMax = level;
    Hero.DfMax += s.AddedDfMax;
    Hero.MfMax += s.AddedMfMax;
    sim::RefreshHeroPanel();
    PlaySound("Sound\\精神盾.wav");
  }
  if (s.Tick < 29) DrawAtHero(7, s.Tick / 5 + 1);
  if (s.Tick > 600 * level + 600) EndShield(s);
  return true;
}

// ---- skill 8: healing (Count 1: only the picture of the spirit's heal) -----------------------

void RunHealing(EffectSlot& s) {
  if (s.Tick == 1 && s.Count == 0) {
    if (Hero.Mp > 9) {
      Hero.Mp -= 10;
      sim::HpPool += Hero.Luck + 6 * SkillLevel(8) + sim::WeaponExp() / 2000 + 20;
      PlaySound("Sound\\HP恢复.Wav");
    } else {
      Free(s);  // unpaid: this frame is still drawn
    }
  }
  DrawAtHero(8, s.Tick / 4 + 1);
  if (s.Tick > 38) {
    Free(s);
    s.Count = 0;
  }
}

// ---- skill 10: snow --------------------------------------------------------------------------

bool RunSnow(EffectSlot& s) {
  const int level = SkillLevel(10);
  if (s.Tick == 1) {
    if (Hero.Mp < 80) {
      Free(s);
      return false;
    }
    Hero.Mp -= 80;
    SnowActive = 1;
    PlaySound("Sound\\寒风.Wav");
  }
  if (s.Tick % 110 == 0 && 300 * level - s.Tick + 600 > 100) PlaySound("Sound\\寒风.Wav");
  for (Snowflake& f : Snowflakes)
    if (MoveSnowflake(f)) DrawEffectFrame(10, f.Picture, f.X, f.Y);
  if (s.Tick > 300 * level + 600 && s.Count == 0) {
    graphics::AddScreenEffect(graphics::kBuffEndPuff, 0, 0, 0);
    Free(s);
    SnowActive = 0;
  }
  return true;
}

// ---- the slots -------------------------------------------------------------------------------

bool HasEffectSlot(int skill) {
  return skill == 2 || skill == 3 || skill == 4 || skill == 5 || skill == 7 || skill == 8 ||
         (skill >= 10 && skill <= 15);
}

bool IsHeroAreaSkill(int skill) { return skill == 4 || skill == 15; }

// Runs one frame of a slot; false when the visit must stop there.
bool RunSlot(EffectSlot& s) {
  s.Tick += 1;
  switch (s.Skill) {
    case 2:
      RunSwordWave(s);
      return true;
    case 3:
      RunFireSword(s);
      return true;
    case 4:
      RunShockSlash(s);
      return true;
    case 5:
      return RunCorpseRefining(s);
    case 7:
      return RunShield(s);
    case 8:
      RunHealing(s);
      return true;
    case 10:
      return RunSnow(s);
    case 11:
      return RunLightning(s);
    case 12:
      RunRollingStone(s);
      return true;
    case 13:
      return RunWhirlwind(s);
    case 14:
      RunChargingWind(s);
      return true;
    case 15:
      RunFireFormation(s);
      return true;
    default:
      Free(s);  // a skill without an effect never stays in a slot
      return true;
  }
}

}  // namespace

bool StartMagicEffect(int skill, int x, int y, int param, int count) {
  if (!HasEffectSlot(skill)) return false;
  for (int i = 1; i <= state::kEffectSlotCount; ++i) {
    const EffectSlot& s = state::EffectSlots[i];
    if (s.Skill != skill) continue;
    if (skill == 7 || skill == 10) return false;  // one shield, one snow at a time
    if (skill == 14 && s.Count <= 0) return false;
    if (skill == 15 && s.Count > 1 && count == 8) return false;
  }
  for (int i = 1; i <= state::kEffectSlotCount; ++i) {
    EffectSlot& s = state::EffectSlots[i];
    if (s.Skill != 0) continue;
    s.Skill = skill;
    s.X = x;
    s.Y = y;
    s.Tick = 0;
    s.Param = param;
    s.Count = count;
    s.AddedDfMax = s.AddedMfMax = 0;
    return true;
  }
  return false;
}

void RunMagicEffects() {
  for (int i = 1; i <= state::kEffectSlotCount; ++i) {
    EffectSlot& s = state::EffectSlots[i];
    if (s.Skill == 0 || IsHeroAreaSkill(s.Skill)) continue;
    if (!RunSlot(s)) return;
  }
}

void RunHeroAreaEffects() {
  for (int i = 1; i <= state::kEffectSlotCount; ++i) {
    EffectSlot& s = state::EffectSlots[i];
    if (IsHeroAreaSkill(s.Skill)) RunSlot(s);
  }
}

void CancelShield() {
  for (int i = 1; i <= state::kEffectSlotCount; ++i) {
    EffectSlot& s = state::EffectSlots[i];
    if (s.Skill != 7) continue;
    EndShield(s);
    s.Tick = 0;
  }
}

void TakeOutTemporaryEffects() {
  // The transformation first: its restore brings back a defence that may hold the shield's bonus,
  // which the shield's cancel then takes off, so the saved hero has only his own values.
  EndTransformation();
  CancelShield();
}

int MonsterAt(int col, int row) {
  int code = state::Occupancy.Get(col, row);
  return code > 0 && code <= state::MonsterCount && code <= state::kMaxMonsters ? code : 0;
}

void HitMonster(int m, int d) {
  if (m < 1 || m > state::MonsterCount || m > state::kMaxMonsters) return;
  HitMonster(m, d, state::Monsters[m].X - 1, state::Monsters[m].Y - 1);
}

void HitMonster(int m, int d, int shownX, int shownY) {
  if (m < 1 || m > state::MonsterCount || m > state::kMaxMonsters) return;
  d = std::max(d, 1);
  state::MonsterInstance& monster = state::Monsters[m];
  monster.Hp -= d;
  if (monster.Hp < 1) {
    monster.Hp = 0;  // the monster step lays it down as a corpse
  } else {
    monster.HitFlag = 1;
  }
  graphics::AddFloatingText(std::to_string(d), shownX, shownY, 100, 100, 255);
}

int MagicDefence(const state::MonsterKind& kind) {
  return platform::RndBelow(kind.MfMax - kind.Mf + 1) + kind.Mf;
}

std::string_view RefineResult(int kindHp) {
  using platform::Rnd;
  auto half = [] { return Rnd() < 0.5; };
  if (kindHp <= 99) return half() ? "金创药小" : "魔法药小";
  if (kindHp > 500) {
    if (half()) return "强效金创药";
    if (half()) return "强效魔法药";
    return Rnd() * 3 < 2 ? "自然震怒" : "热血震怒";
  }
  const bool middle = kindHp <= 300;
  if (half()) return middle ? "金创药中" : "金创药大";
  if (half()) return middle ? "魔法药中" : "魔法药大";
  if (Rnd() * 3 < 2) {
    if (half()) return middle ? "凝神玉露" : "自然之源";
    return middle ? "酒花玉露" : "热血之源";
  }
  return middle ? "神水" : "天仙玉露";
}

void ResetEffectsState() {
  LockedTarget = 0;
  SnowActive = 0;
  ReleaseEffectImages();
}

}  // namespace magic
