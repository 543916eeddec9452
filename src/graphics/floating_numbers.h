// Floating numbers: damage, healing and "MISS" rising and fading above the cell where they
// happened.
#pragma once
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace graphics {

constexpr int kFloatingNumberCount = 25;

// One rising number. X and Y are in the form of Hero.X and Hero.Y (cell number − 1), so a number
// stays over its cell while the view moves, also across a map change.
struct FloatingNumber {
  int X = 0, Y = 0;
  int R = 0, G = 0, B = 0;  // colour of the digits, 0..255
  std::string Text;         // the digits, or "MISS"
  int Rise = 0;             // pixels risen so far; 0 = free entry
};

extern state::List<FloatingNumber, kFloatingNumberCount> FloatingNumbers;  // entries 1..25

// Puts a number into the first free entry with Rise 1; dropped when all 25 are in use.
void AddFloatingText(std::string_view text, int x, int y, int r, int g, int b);

// Frame composition, after the HP and MP bars and their texts, before the position text: only
// while the damage-number option is on, every live number rises 2 pixels, fades over its last
// twenty pixels and is freed above 120. While the option is off they neither rise nor expire,
// so a full list keeps dropping new numbers until it is turned on again.
void DrawFloatingNumbers();

// Frees every entry (start-up and tests); a map change never calls this.
void ClearFloatingNumbers();

}  // namespace graphics
