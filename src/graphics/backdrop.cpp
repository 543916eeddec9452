// The full-screen backdrop's experience bar.
#include "graphics/backdrop.h"

#include <cmath>

#include "platform/gfx.h"
#include "state/game_state.h"

namespace graphics {

int ExperienceBarWidth() {
  double needed = static_cast<double>(state::Hero.Level) * state::Hero.Level * 10.0;
  if (needed <= 0) return 0;
  // Always a fraction of the whole 800-pixel backdrop (not 720 after a load, which left the bar
  // short until the first kill).
  return static_cast<int>(std::nearbyint(state::Hero.Ex / needed * platform::kBackdropWidth));
}

void RefreshExperienceBar() { platform::SetBackdropBarWidth(ExperienceBarWidth()); }

}  // namespace graphics
