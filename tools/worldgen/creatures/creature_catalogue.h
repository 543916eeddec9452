// creature_catalogue: every creature of the world as one row: the monster sheet it is drawn on,
// the name the monster table gives it, how it looks and how it sounds. The art finds a sheet's
// look here, the sounds a kind's voice; the monster table's rows (stats, level, drops) name the
// creature by its sheet (Pic) and its name (MonName).
#pragma once
#include <span>
#include <string_view>

#include "art/art_monster_look.h"
#include "sound/sound_voice_family.h"

// One creature. Invariant: sheets differ between rows, and so do non-empty names.
struct CreatureRow {
  int Sheet;          // date/Mon/<Sheet>: the monster table's Pic
  const char* Name;   // the monster table's MonName; "" for a creature no kind names
  MonsterLook Look;   // its family and what sets it apart from kin
  VoiceFamily Voice;  // the timbre of its four sounds
};

// Every row, in sheet order.
std::span<const CreatureRow> GetCreatureCatalogue();

// The row of a sheet, or of a name; null when there is none (a sheet without a row is drawn as
// a slime, a name without a row gets a voice from its types).
const CreatureRow* FindCreatureBySheet(int sheet);
const CreatureRow* FindCreatureByName(std::string_view name);
