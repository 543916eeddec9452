// The cheat panel and its toggles.
#include "cheat/cheat.h"

namespace cheat {

// Not built yet: will hold the hero's invisibility counter at 9999 while the toggle is on.
void KeepCheatInvisibility() {}

// Not built yet: will show the cheat panel and mark the hero as a cheat.
void OpenCheatPanel() {}

}  // namespace cheat
