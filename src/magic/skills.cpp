// The skill table and the skill icons' handlers.
#include "magic/skills.h"

#include "state/game_state.h"

namespace magic {

const std::array<SkillInfo, 16> Skills = {{
    {},
    {"精准打击（被动）", "精准打击", 1, 0, "", "修炼使用近战武器的熟练度，提高近战攻击精度"},
    {"斩空（被动）", "斩空", 3, 1, "", "用剑气攻击一直线敌人"},
    {"火龙剑法（被动）", "火龙剑法", 6, 2, "", "将怒火宿于武器之上，向敌人发出会心一击"},
    {"震气斩", "震气斩", 9, 3, " 消耗MP：4", "集全身之精气，使其在挥剑瞬间爆发，重创周围的敌人"},
    // Skill 5 needs itself at level 1: a script grants the first level.
    {"炼尸咒", "炼尸咒", 1, 5, " 消耗MP：1", "鬼老妙学，将妖物尸体中的灵气集中，将其转练为药"},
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

int SkillLevel(int n) {
  if (n < 1 || n > 15) return 0;
  const std::string& m = state::Hero.M[n];
  return !m.empty() && m.back() >= '0' && m.back() <= '9' ? m.back() - '0' : 0;
}

// Not built yet: will ask to learn the skill (left) or open the key strip to bind it (right).
void PressSkillIcon(int, bool) {}

}  // namespace magic
