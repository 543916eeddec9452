// Frame composition.
#include "graphics/compose.h"

namespace graphics {

int NpcFrame = 0;

// Not built yet: will draw the floor, objects, actors, effects and HUD, then present.
void ComposeFrame() {}

}  // namespace graphics
