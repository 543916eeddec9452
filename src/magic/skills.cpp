// The skill table, learning, and binding skills to the hot keys.
#include "magic/skills.h"

#include <limits>

#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "sim/stats.h"
#include "state/fixed_text.h"
#include "state/game_state.h"

namespace magic {

// Skill n is Skills[n]. Each row gives PanelName, LearnName, BaseCost, Needs, MpText, Description
// and, only for skill 5, NeedsLevel; the others need their Needs skill at level 2. For example,
// skill 8 costs 3 plus its level and waits for skill 7 at level 2.
const std::array<SkillInfo, 16> Skills = {{
    {},
    {"精准打击（被动）", "精准打击", 1, 0, "", "修炼使用近战武器的熟练度，提高近战攻击精度"},
    {"斩空（被动）", "斩空", 3, 1, "", "用剑气攻击一直线敌人"},
    {"火龙剑法（被动）", "火龙剑法", 6, 2, "", "将怒火宿于武器之上，向敌人发出会心一击"},
    {"震气斩", "震气斩", 9, 3, " 消耗MP：4", "集全身之精气，使其在挥剑瞬间爆发，重创周围的敌人"},
    // Skill 5 needs itself at level 1: a script grants the first level.
    {"炼尸咒", "炼尸咒", 1, 5, " 消耗MP：1", "鬼老妙学，将妖物尸体中的灵气集中，将其转练为药", 1},
    {"自然之力", "自然之力", 2, 1, "", "采日月之精华、集天地之灵气，加速自身恢复速度"},
    {"精神护盾", "精神护盾", 2, 6, " 消耗MP：10", "用精神之球护体，降低物理伤害与魔法伤害"},
    {"回生术", "回生术", 3, 7, " 消耗MP：10", "将自身精气转化为生命力"},
    {"精灵召唤", "精灵召唤", 5, 8, " 每2.5秒消耗MP：1", "召唤一个精灵，来帮助你战斗"},
    {"冰雪寒空", "冰雪寒空", 6, 9, " 消耗MP：80",
     "用精神之力冻结周围的空气，下降精神之雪，冻伤大范围魔物"},
    {"雷电术", "雷电术", 1, 0, " 消耗MP：2", "召唤一条闪电，打击单个敌人"},
    {"怒石", "怒石", 3, 11, " 消耗MP：4", "召唤一颗奔腾的巨石，重创一直线敌人"},
    {"疾风阵", "疾风阵", 4, 12, " 消耗MP：5", "上乘法术，召唤一个旋风阵，重创小范围敌人"},
    {"疾风奔驰", "疾风奔驰", 6, 13, " 消耗MP：12", "召唤一个奔驰的风阵，重创前方大范围敌人。"},
    {"太极炎阵", "太极炎阵", 7, 14, " 消耗MP：100", "终级法术，召唤一个火炎阵持续重创周围敌人"},
}};

int AskedSkill = 0;
bool QuestionShown = false;
std::string QuestionText;
int BindingSkill = 0;
bool KeyStripShown = false;
std::array<bool, 9> KeyPressed{};
// Half the minimum rather than the minimum itself, so subtracting it from a non-negative tick
// cannot overflow int64.
constexpr int64_t kNeverCast = std::numeric_limits<int64_t>::min() / 2;
int64_t LastCastTick = kNeverCast;

namespace {

bool ValidSkill(int n) { return n >= 1 && n <= 15; }

// Skill n's record with a new key label and level: always three characters.
void WriteSkillRecord(int n, const std::string& label, int level) {
  // SkillLevel reads back the last character and SkillKeyLabel the first two. The label must
  // therefore stay two characters and the level one digit; CanLearnSkill stops at 3.
  state::Hero.M[n] = label + std::to_string(level);
}

void ReleaseKeyPlates() { KeyPressed.fill(false); }

}  // namespace

int SkillLevel(int n) {
  if (!ValidSkill(n)) return 0;
  const std::string& m = state::Hero.M[n];
  return !m.empty() && m.back() >= '0' && m.back() <= '9' ? m.back() - '0' : 0;
}

std::string SkillKeyLabel(int n) {
  if (!ValidSkill(n)) return "??";
  const std::string& m = state::Hero.M[n];
  // A record of fewer than three characters counts as unbound.
  return state::CharCount(m) >= 3 ? state::FirstChars(m, 2) : "??";
}

int SkillKey(int n) {
  std::string label = SkillKeyLabel(n);
  if (label.size() != 2 || label[0] != 'F' || label[1] < '1' || label[1] > '8') return 0;
  return label[1] - '0';
}

bool IsPassiveSkill(int n) { return n == 1 || n == 2 || n == 3 || n == 6; }

int NextLevelCost(int n) {
  // Uses the current level, so skill 4 (BaseCost 9) at level 1 costs 10 points.
  return ValidSkill(n) ? Skills[static_cast<size_t>(n)].BaseCost + SkillLevel(n) : 0;
}

bool CanLearnSkill(int n) {
  if (!ValidSkill(n)) return false;
  const SkillInfo& skill = Skills[static_cast<size_t>(n)];
  // Level 3 is the cap. Skill 5 needs itself at level 1, so at level 0 its icon never offers it.
  if (SkillLevel(n) >= 3 || state::Hero.SpPoint < NextLevelCost(n)) return false;
  return skill.Needs == 0 || SkillLevel(skill.Needs) >= skill.NeedsLevel;
}

int RegenIntervalForLevel(int level) {
  switch (level) {
    case 0:
      return 8000;
    case 1:
      return 6000;
    case 2:
      return 5000;
    // Level 3 and anything above it share the fastest interval.
    default:
      return 3500;
  }
}

std::string KeyPicture(int k, int pressed) {
  return "\\DATE\\Button\\F" + std::to_string(k) + std::to_string(pressed) + ".dat";
}

void PressSkillIcon(int n, bool rightButton) {
  // BodyPic above 99 is a transformation body sheet (101..107).
  if (!ValidSkill(n) || graphics::BodyPic > 99 || QuestionShown) return;
  // Clears any plate left pressed by an earlier key strip.
  ReleaseKeyPlates();
  AskedSkill = n;
  if (!rightButton) {
    // The question opens only for a learnable skill; the panel is refreshed either way.
    if (CanLearnSkill(n)) {
      QuestionText =
          std::string("学习『") + Skills[static_cast<size_t>(n)].LearnName + "』这个技能吗";
      QuestionShown = true;
    }
    sim::RefreshHeroPanel();
    return;
  }
  // An unlearned skill cannot take a key.
  if (SkillLevel(n) == 0) return;
  if (IsPassiveSkill(n)) {
    graphics::AddMessage("被动技能，无须快捷键！", 255, 255, 0);
    return;
  }
  BindingSkill = n;
  KeyStripShown = true;
  // The skill's present key shows pressed, so the strip shows the current binding.
  if (int k = SkillKey(n)) KeyPressed[static_cast<size_t>(k)] = true;
}

void LearnAskedSkill() {
  int n = AskedSkill;
  QuestionShown = false;
  // Points, levels or the skill before it may have changed while the question stood open
  // (a script, an item taken off): ask the table again. A transformation begun meanwhile
  // refuses too, as the icons do: its end would give back the values from before the lesson.
  if (!CanLearnSkill(n) || graphics::BodyPic > 99) return;
  state::PlayerRecord& hero = state::Hero;
  // The cost is taken before the new level is written, so it is priced at the old level.
  hero.SpPoint -= NextLevelCost(n);
  int level = SkillLevel(n) + 1;
  // Keeps the skill's existing key label.
  WriteSkillRecord(n, SkillKeyLabel(n), level);
  switch (n) {
    case 1:
      hero.Acc += 1;
      break;
    case 6:
      state::RegenInterval = RegenIntervalForLevel(level);
      break;
    case 9:
      // Only an existing spirit (Level not 0) is raised.
      if (state::Spirit.Level != 0) state::Spirit.Level += 1;
      break;
    default:
      break;
  }
  graphics::AddScreenEffect(graphics::kLevelUpGlow, 0, 0, 0);
  sim::RefreshHeroPanel();
}

void CloseSkillQuestion() { QuestionShown = false; }

void PressKeyPlate(int k) {
  if (k >= 1 && k <= 8) KeyPressed[static_cast<size_t>(k)] = true;
}

void BindKeyToSkill(int k) {
  ReleaseKeyPlates();
  // The strip closes even when k or BindingSkill is invalid.
  KeyStripShown = false;
  if (k < 1 || k > 8 || !ValidSkill(BindingSkill)) return;
  // One key selects at most one skill.
  for (int i = 1; i <= 15; ++i)
    if (SkillKey(i) == k) WriteSkillRecord(i, "??", SkillLevel(i));
  WriteSkillRecord(BindingSkill, "F" + std::to_string(k), SkillLevel(BindingSkill));
  sim::RefreshHeroPanel();
}

void ResetSkillsState() {
  AskedSkill = BindingSkill = 0;
  QuestionShown = KeyStripShown = false;
  QuestionText.clear();
  ReleaseKeyPlates();
  LastCastTick = kNeverCast;
}

}  // namespace magic
