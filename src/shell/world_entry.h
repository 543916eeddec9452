// The difficulty choice and the entry into the world.
#pragma once

namespace shell {

// Shows the difficulty choice for the loaded hero.
void ShowDifficultyPanel();

}  // namespace shell
