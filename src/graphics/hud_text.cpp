// The fixed HUD texts.
#include "graphics/hud_text.h"

#include "graphics/device.h"
#include "state/fixed_text.h"
#include "state/game_state.h"
#include "state/loop_state.h"

namespace graphics {

namespace {

constexpr Colour kWhite{255, 255, 255, 255};

// Draws one line with its top-left at (left, top); the extent is what the frame passes along,
// the text is never cut to it.
void DrawLine(const std::string& text, Colour colour, int left, int top, int width, int height) {
  DrawText(text, colour, {left, top, width, height});
}

}  // namespace

std::string PadName4(std::string_view text) {
  const size_t chars = state::CharCount(text);
  if (chars >= 4) return std::string(text);
  return std::string(4 - chars, ' ') + std::string(text);
}

void DrawHpText() {
  DrawLine(std::to_string(state::Hero.HP) + "/" + std::to_string(state::Hero.HpMax),
           {0, 0, 255, 255}, 103, 26, 200, 20);
}

void DrawMpText() {
  DrawLine(std::to_string(state::Hero.Mp) + "/" + std::to_string(state::Hero.MpMax),
           {255, 0, 0, 255}, 103, 42, 200, 20);
}

void DrawFpsText() { DrawLine(std::to_string(state::Fps), {255, 0, 0, 255}, 8, 8, 20, 20); }

void DrawPositionText() {
  // Sub-map 0 is the never-filled entry: an unset sub-map shows an empty name.
  const int subMap = state::SubMapNames.InRange(state::Hero.SubMap) ? state::Hero.SubMap : 0;
  const std::string& name = state::SubMapNames[subMap];
  DrawLine(
      name + " (" + std::to_string(state::CamX + 7) + "," + std::to_string(state::CamY + 7) + ")",
      kWhite, 14, 384, 300, 20);
}

void DrawTargetName(int monster) {
  if (!state::Monsters.InRange(monster)) return;
  const int kind = state::Monsters[monster].Kind;
  if (!state::MonsterKinds.InRange(kind)) return;
  DrawLine(PadName4(state::MonsterKinds[kind].MonName), kWhite, 330, 20, 200, 50);
}

}  // namespace graphics
