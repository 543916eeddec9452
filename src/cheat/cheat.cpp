// The cheat panel and its toggles.
#include "cheat/cheat.h"

namespace cheat {

// Not built yet: will hold the hero's invisibility counter at 9999 while the toggle is on.
void KeepCheatInvisibility() {}

}  // namespace cheat
