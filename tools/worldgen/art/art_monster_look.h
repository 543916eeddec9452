// art_monster_look: what a monster sheet is drawn as: its family and the values that tell kin
// apart. A plain record that the creature catalogue fills and the family painters read.
#pragma once
#include "art/art_colour.h"

// The families a sheet is drawn by: the chicken, the wild dog, the bandit and the hero's spirit
// have painters of their own; the other creatures are four-legged beasts, bugs, rooted things
// (plants and the fire elemental), people on the hero's rig, or one of the hero's
// transformation forms (the creature catalogue says which); a sheet without a row in the
// catalogue is a slime coloured by its number.
enum class CreatureFamily { Chicken, Dog, Bandit, Spirit, Slime, Beast, Bug, Plant, Person, Form };

// What a monster does in a frame of its sheet.
enum class MonsterAction { Stand, Move, Attack, Die };

// What a ranged kind shows while it attacks (the table's ActType): nothing for close combat.
enum class RangedShot { None, Arrow, PoisonCloud, Lightning, Flame, Whirlwind };

// What a person-shaped monster wears on its head, carries, and is built of.
enum class PersonHead { Bandana, Skull, Rotten, Helmet, Hood, TallHat, Horned, Bull, Mask, Plume };
enum class PersonHeld { Nothing, Sabre, Spear, Staff, Bow, Axe, Claws, Glaive };
enum class PersonBuild { Cloth, Armoured, Bony, Rotten, Brute, Stone };

// The members of the four-legged, the crawling and the rooted families.
enum class BeastKind { Deer, Boar, BlackBoar, Wolf };
enum class BugKind { Spider, PincerBug, Moth };
enum class PlantKind { StrawMan, Tree, Flower, Fire };

// One monster sheet's drawing: its family, the family's variant, and the values that make
// kin look different. Colours are mid-toned so the table's tint still reads on them.
struct MonsterLook {
  CreatureFamily Family = CreatureFamily::Slime;
  int Variant = 0;          // which member of the family (an enum of the family's own file)
  double Scale = 1.0;       // size against the family's ordinary member
  Tones Main{}, Second{};   // body colour and the colour of its marks, clothes or gear
  RangedShot Shot = RangedShot::None;
  bool Boss = false;        // grander: crown, glow, extra spikes
  int Size = 64;            // the square frame's side, room for the whole fall
  // People only:
  PersonHead Head = PersonHead::Bandana;
  PersonHeld Held = PersonHeld::Nothing;
  PersonBuild Build = PersonBuild::Cloth;
  bool Wings = false;       // bat wings on the back (the gargoyle, the demon lord)
};
