// sound_voice_family: the timbres a creature's voice is made with; the creature catalogue gives each
// creature one, sound_creatures turns it into four sounds.
#pragma once

enum class VoiceFamily {
  Bird,
  Bat,
  Insect,
  Grub,
  Spider,
  Skeleton,
  Zombie,
  Straw,
  Stone,
  Metal,
  Tree,
  Flower,
  Fire,
  Bull,
  Boar,
  Dog,
  Wolf,
  Deer,
  Caster,
  Warrior,
  Demon,
};
