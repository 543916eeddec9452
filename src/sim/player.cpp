// The player's input handlers and the player step.
#include "sim/player.h"

namespace sim {

// Not built yet: will read the input state and walk, run, swing or cast.
void PlayerStep() {}

// Not built yet: will run the game's key map.
void OnGameKeyDown(platform::Key) {}

// Not built yet: will end held-key movement and the item-name display.
void OnGameKeyUp(platform::Key) {}

// Not built yet: will set the held button and target cell, or talk to an NPC.
void OnGameMouseDown(platform::MouseButton, int, int) {}

// Not built yet: will let go of the held button.
void OnGameMouseUp(platform::MouseButton, int, int) {}

// Not built yet: will follow the cursor cell.
void OnGameMouseMove(int, int) {}

}  // namespace sim
