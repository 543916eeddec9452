// The difficulty choice and the entry into the world.
#include "shell/world_entry.h"

namespace shell {

// Not built yet: will show the difficulty buttons, locked by the hero's unlock flag.
void ShowDifficultyPanel() {}

}  // namespace shell
