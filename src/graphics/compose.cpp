// Frame composition.
#include "graphics/compose.h"

#include "graphics/device.h"
#include "graphics/messages.h"

namespace graphics {

int NpcFrame = 0;

void ComposeFrame() {
  Clear({0, 0, 0, 255});
  DrawSceneOfSubMap();
  DrawMessages();
  Present();
}

// Not built yet: will draw the floor, objects, NPCs, monsters, the hero, effects and the HUD.
void DrawSceneOfSubMap() {}

}  // namespace graphics
