// The full-screen backdrop's experience bar.
#include "shell/backdrop.h"

#include <cmath>

#include "platform/gfx.h"
#include "shell/game_state.h"

namespace shell {

int ExperienceBarWidth() {
  double needed = static_cast<double>(Hero.Level) * Hero.Level * 10.0;
  if (needed <= 0) return 0;
  // Always a fraction of the whole 800-pixel backdrop (not 720 after a load, which left the bar
  // short until the first kill).
  return static_cast<int>(std::nearbyint(Hero.Ex / needed * platform::kBackdropWidth));
}

void RefreshExperienceBar() { platform::SetBackdropBarWidth(ExperienceBarWidth()); }

}  // namespace shell
