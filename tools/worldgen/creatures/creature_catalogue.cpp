// creature_catalogue: one row per creature, in sheet order. A designer adding a monster adds
// its row here (sheet, name, look, voice) and its rows to tables/monsters.csv.
#include "creatures/creature_catalogue.h"

#include "art/art_forms.h"

namespace {

using F = CreatureFamily;
using H = PersonHead;
using W = PersonHeld;
using B = PersonBuild;
using V = VoiceFamily;

// Mid-toned materials, so the table's tint still reads on them.
constexpr Tones Fawn{{214, 168, 116}, {170, 120, 76}, {108, 72, 46}};
// Each tone set is three RGB triples. In the sets as written, every channel falls from the first
// triple to the third.
constexpr Tones Bristle{{160, 118, 88}, {118, 82, 58}, {72, 50, 38}};
constexpr Tones Slate{{150, 150, 164}, {104, 104, 120}, {64, 64, 80}};
constexpr Tones WolfGrey{{196, 196, 200}, {140, 142, 150}, {86, 88, 98}};
constexpr Tones Ivory{{250, 244, 224}, {216, 204, 170}, {150, 136, 104}};
constexpr Tones StrawT{{240, 214, 130}, {200, 166, 84}, {138, 106, 50}};
constexpr Tones Patch{{120, 150, 206}, {70, 98, 160}, {40, 58, 106}};
constexpr Tones Leather{{176, 126, 84}, {132, 88, 56}, {86, 56, 38}};
constexpr Tones Iron{{170, 174, 186}, {118, 122, 136}, {70, 74, 88}};
constexpr Tones Rot{{168, 186, 130}, {118, 138, 90}, {72, 88, 58}};
constexpr Tones Rags{{130, 116, 100}, {92, 80, 70}, {56, 48, 44}};
constexpr Tones Royal{{176, 120, 200}, {126, 72, 150}, {78, 40, 96}};
constexpr Tones GoldT{{255, 226, 130}, {226, 170, 60}, {150, 100, 34}};
constexpr Tones MothWing{{206, 196, 150}, {160, 146, 100}, {104, 92, 62}};
constexpr Tones Shell{{196, 110, 70}, {150, 70, 44}, {94, 42, 30}};
constexpr Tones CaveBrown{{170, 140, 110}, {124, 98, 74}, {78, 60, 46}};
constexpr Tones Venom{{160, 210, 110}, {100, 160, 70}, {56, 100, 44}};
constexpr Tones Hourglass{{250, 90, 70}, {210, 40, 40}, {130, 24, 30}};
constexpr Tones Dusk{{150, 110, 170}, {104, 70, 124}, {62, 40, 78}};
constexpr Tones BlackIron{{120, 110, 130}, {80, 72, 90}, {48, 42, 56}};
constexpr Tones Wine{{200, 80, 90}, {150, 40, 56}, {92, 24, 36}};
constexpr Tones Violet{{170, 130, 230}, {118, 80, 180}, {70, 44, 116}};
constexpr Tones Teal{{110, 196, 190}, {60, 140, 140}, {32, 86, 90}};
constexpr Tones Bronze{{226, 176, 110}, {176, 122, 64}, {112, 74, 40}};
constexpr Tones Moss{{150, 190, 110}, {96, 136, 70}, {56, 84, 44}};
constexpr Tones OxHide{{164, 110, 76}, {118, 74, 50}, {72, 44, 32}};
constexpr Tones OxDark{{120, 96, 90}, {84, 64, 60}, {52, 38, 38}};
constexpr Tones Marble{{244, 240, 226}, {206, 200, 184}, {140, 134, 120}};
constexpr Tones SkyBlue{{140, 180, 230}, {86, 128, 190}, {48, 78, 130}};
constexpr Tones BoneGreen{{206, 210, 170}, {160, 166, 124}, {102, 108, 80}};
constexpr Tones StoneT{{176, 176, 170}, {128, 128, 124}, {80, 80, 80}};
constexpr Tones Bark{{150, 110, 76}, {106, 74, 50}, {64, 44, 32}};
constexpr Tones Leaf{{130, 200, 100}, {76, 150, 64}, {40, 96, 44}};
constexpr Tones Petal{{250, 150, 200}, {220, 90, 150}, {150, 50, 100}};
constexpr Tones Crimson{{230, 90, 80}, {180, 44, 44}, {110, 24, 30}};
constexpr Tones Ember{{255, 210, 110}, {240, 140, 50}, {180, 70, 30}};
constexpr Tones Ash{{110, 100, 100}, {76, 68, 70}, {46, 40, 44}};
constexpr Tones Abyss{{120, 70, 140}, {80, 40, 100}, {46, 22, 60}};

// The look of each family from positional values: what kin differ in, nothing else.

MonsterLook Own(CreatureFamily family, int size) {
  // Only the family and the drawing size are set; every other field keeps MonsterLook's defaults,
  // since these families carry their whole look themselves.
  MonsterLook l;
  l.Family = family, l.Size = size;
  return l;
}

// Variant holds the kind as an int. Boss and Size pass straight through.
MonsterLook Beast(BeastKind kind, double scale, Tones main, Tones second, bool boss, int size) {
  MonsterLook l;
  l.Family = F::Beast, l.Variant = int(kind), l.Scale = scale, l.Main = main, l.Second = second;
  l.Boss = boss, l.Size = size;
  return l;
}

// Like Beast, but it also carries a ranged shot; No is passed for the bugs that only bite.
MonsterLook Bug(BugKind kind, double scale, Tones main, Tones second, RangedShot shot, bool boss,
                int size) {
  MonsterLook l;
  l.Family = F::Bug, l.Variant = int(kind), l.Scale = scale, l.Main = main, l.Second = second;
  l.Shot = shot, l.Boss = boss, l.Size = size;
  return l;
}

// Scale and Boss are never set here and keep MonsterLook's defaults, so no plant row can be a boss
// or rescaled.
MonsterLook Plant(PlantKind kind, Tones main, Tones second, RangedShot shot, int size) {
  MonsterLook l;
  l.Family = F::Plant, l.Variant = int(kind), l.Main = main, l.Second = second, l.Shot = shot;
  l.Size = size;
  return l;
}

// Form rows name a drawn form and no tones, so Main and Second keep their defaults.
MonsterLook Form(HeroForm form, double scale, RangedShot shot, bool boss, int size) {
  MonsterLook l;
  l.Family = F::Form, l.Variant = int(form), l.Scale = scale, l.Shot = shot, l.Boss = boss;
  l.Size = size;
  return l;
}

// Person leaves Variant alone and is told apart by build, head and held item. Wings default to
// false; only the rows for sheets 36 and 46 pass true.
MonsterLook Person(B build, H head, W held, double scale, Tones main, Tones second,
                   RangedShot shot, bool boss, int size, bool wings = false) {
  MonsterLook l;
  l.Family = F::Person, l.Build = build, l.Head = head, l.Held = held, l.Scale = scale;
  l.Main = main, l.Second = second, l.Shot = shot, l.Boss = boss, l.Size = size, l.Wings = wings;
  return l;
}

// A short name so the long Person rows of the table stay readable.
constexpr RangedShot No = RangedShot::None;

// clang-format off
const CreatureRow Catalogue[] = {
    {1, "鸡", Own(F::Chicken, 64), V::Bird},
    {2, "野狗", Own(F::Dog, 64), V::Dog},
    {3, "山贼", Own(F::Bandit, 80), V::Warrior},
    {4, "鹿", Beast(BeastKind::Deer, 1.0, Fawn, Ivory, false, 96), V::Deer},
    {5, "稻草人", Plant(PlantKind::StrawMan, StrawT, Patch, No, 80), V::Straw},
    {6, "蝙蝠", Form(HeroForm::Bat, 1.0, No, false, 64), V::Bat},
    {7, "山贼头目", Person(B::Armoured, H::Bandana, W::Axe, 1.1, Leather, Iron, No, false, 96), V::Warrior},
    {8, "野猪", Beast(BeastKind::Boar, 1.0, Bristle, Ivory, false, 64), V::Boar},
    {9, "黑野猪", Beast(BeastKind::BlackBoar, 1.1, Slate, Ivory, false, 64), V::Boar},
    {10, "恶蛆", Form(HeroForm::Maggot, 1.0, No, false, 64), V::Grub},
    {11, "野猪王", Beast(BeastKind::Boar, 1.6, Bristle, GoldT, true, 96), V::Boar},
    {12, "骷髅", Form(HeroForm::Skeleton, 1.0, No, false, 128), V::Skeleton},
    {13, "骷髅弓手", Person(B::Bony, H::Skull, W::Bow, 1.0, Ivory, Rags, RangedShot::Arrow, false, 80), V::Skeleton},
    {14, "僵尸", Person(B::Rotten, H::Rotten, W::Claws, 1.0, Rot, Rags, No, false, 80), V::Zombie},
    {15, "尸王", Person(B::Rotten, H::Rotten, W::Glaive, 1.4, BoneGreen, Royal, No, true, 112), V::Zombie},
    {16, "毒蛾", Bug(BugKind::Moth, 1.0, MothWing, Venom, RangedShot::PoisonCloud, false, 64), V::Insect},
    {17, "钳虫", Bug(BugKind::PincerBug, 1.0, Shell, CaveBrown, No, false, 64), V::Insect},
    {18, "金魔", Person(B::Brute, H::Horned, W::Claws, 1.45, GoldT, Bronze, No, true, 112), V::Metal},
    {19, "洞蛛", Bug(BugKind::Spider, 1.1, CaveBrown, CaveBrown, No, false, 64), V::Spider},
    {20, "毒蜘蛛", Bug(BugKind::Spider, 1.05, Venom, Hourglass, No, false, 64), V::Spider},
    {21, "巨型蜘蛛", Bug(BugKind::Spider, 1.45, Dusk, Slate, No, false, 80), V::Spider},
    {22, "蛛后", Bug(BugKind::Spider, 2.0, Abyss, Hourglass, No, true, 96), V::Spider},
    {23, "修魔刀卫", Person(B::Armoured, H::Helmet, W::Sabre, 1.0, BlackIron, Wine, No, false, 80), V::Warrior},
    {24, "修魔法师", Person(B::Cloth, H::Hood, W::Staff, 1.0, Violet, BlackIron, RangedShot::Lightning, false, 80), V::Caster},
    {25, "卫士", Form(HeroForm::Guard, 1.0, No, false, 96), V::Warrior},
    {26, "罗魔弓手", Person(B::Cloth, H::Plume, W::Bow, 1.0, Teal, Leather, RangedShot::Arrow, false, 80), V::Warrior},
    {27, "罗魔战士", Person(B::Armoured, H::Plume, W::Glaive, 1.05, Teal, Bronze, No, false, 96), V::Warrior},
    {28, "罗魔教徒", Person(B::Cloth, H::Hood, W::Staff, 1.0, Moss, Teal, RangedShot::PoisonCloud, false, 80), V::Caster},
    {29, "教主", Form(HeroForm::CultLeader, 1.3, RangedShot::Lightning, true, 160), V::Caster},
    {30, "牛头怪", Person(B::Brute, H::Bull, W::Axe, 1.15, OxHide, Leather, No, false, 96), V::Bull},
    {31, "牛魔卫士", Person(B::Armoured, H::Bull, W::Glaive, 1.15, OxHide, Iron, No, false, 96), V::Bull},
    {32, "牛魔法师", Person(B::Cloth, H::Bull, W::Staff, 1.1, OxDark, SkyBlue, RangedShot::Whirlwind, false, 96), V::Caster},
    {33, "牛魔王", Person(B::Brute, H::Bull, W::Axe, 1.5, OxDark, GoldT, No, true, 128), V::Bull},
    {34, "圣地守卫", Person(B::Armoured, H::Helmet, W::Spear, 1.05, Marble, GoldT, No, false, 96), V::Warrior},
    {35, "扎克祭司", Person(B::Cloth, H::Mask, W::Staff, 1.0, BoneGreen, Moss, RangedShot::PoisonCloud, false, 80), V::Caster},
    {36, "石像魔", Person(B::Stone, H::Horned, W::Claws, 1.05, StoneT, StoneT, No, false, 96, true), V::Stone},
    {37, "树妖", Plant(PlantKind::Tree, Bark, Leaf, No, 96), V::Tree},
    {38, "狼", Beast(BeastKind::Wolf, 1.05, WolfGrey, Ivory, false, 64), V::Wolf},
    {39, "花妖", Plant(PlantKind::Flower, Leaf, Petal, RangedShot::PoisonCloud, 80), V::Flower},
    {40, "修罗武士", Person(B::Armoured, H::Mask, W::Glaive, 1.1, Crimson, Bronze, No, false, 96), V::Warrior},
    {41, "修罗术士", Person(B::Cloth, H::Horned, W::Staff, 1.05, Crimson, Ash, RangedShot::Whirlwind, false, 96), V::Caster},
    {42, "修罗王", Person(B::Armoured, H::Horned, W::Glaive, 1.45, Crimson, GoldT, No, true, 112), V::Demon},
    {43, "血魔", Form(HeroForm::BloodDemon, 1.0, No, false, 96), V::Demon},
    {44, "恶魔守卫", Person(B::Armoured, H::Horned, W::Spear, 1.15, Ash, Ember, No, false, 96), V::Demon},
    {45, "地狱火", Plant(PlantKind::Fire, Ember, Crimson, RangedShot::Flame, 96), V::Fire},
    {46, "魔王", Person(B::Brute, H::Horned, W::Claws, 1.4, Abyss, Crimson, RangedShot::Flame, true, 176, true), V::Demon},
    // The hero's spirit, summoned beside him: no kind of the monster table, so unnamed and
    // never voiced.
    {83, "", Own(F::Spirit, 64), V::Bird},
};
// clang-format on

}  // namespace

// The span's length comes from the array itself, so adding a row to Catalogue needs no other
// change.
std::span<const CreatureRow> GetCreatureCatalogue() { return Catalogue; }

// A linear scan that returns the first row whose sheet matches. This is enough for a table of this
// size, and the invariant keeps sheets unique.
const CreatureRow* FindCreatureBySheet(int sheet) {
  for (const CreatureRow& row : Catalogue)
    if (row.Sheet == sheet) return &row;
  return nullptr;
}

// An empty name is refused before the scan. Otherwise it would match the unnamed spirit row (sheet
// 83), which no monster kind names. The const char* Name is compared by content through
// string_view.
const CreatureRow* FindCreatureByName(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const CreatureRow& row : Catalogue)
    if (row.Name == name) return &row;
  return nullptr;
}
