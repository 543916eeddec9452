// The message column: up to twenty lines of what the game tells the player, at the left of the
// frame. Floating numbers are in floating_numbers.h, the HUD texts in hud_text.h.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace graphics {

constexpr int kMessageLines = 20;  // lines of the message column at the left of the frame
constexpr int kMessageLife = 130;  // frames a new message starts with

// One line of the message column. Live lines are always lines 1..n without gaps: a message takes
// the lowest free line and the lines below close up when one runs out.
struct MessageLine {
  int R = 0, G = 0, B = 0;  // text colour 0..255, drawn opaque
  std::string Text;
  int Life = 0;  // frames left; 0 = free line
};

extern state::List<MessageLine, kMessageLines> Messages;  // lines 1..20 from the top

// Puts a message into the lowest free line with Life kMessageLife; dropped when all 20 are live.
void AddMessage(std::string_view text, int r, int g, int b);

// Runs once a tick: each live line loses a frame; a line that reaches 1 is freed and the lines
// below it move up one place.
void AgeMessages();

// Frame composition, last before presenting: draws each live line i at (15, 16 × i + 60) in its
// colour. Needs the device set up.
void DrawMessages();

// The texts of the live lines, top to bottom (the state dump).
std::vector<std::string> LiveMessageTexts();

// Frees every line (start-up and tests); a map change never calls this.
void ClearMessages();

}  // namespace graphics
