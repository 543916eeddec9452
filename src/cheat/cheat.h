// The cheat panel and its toggles.
#pragma once

namespace cheat {

// Called each second: keeps the hero invisible while the cheat invisibility is on.
void KeepCheatInvisibility();

}  // namespace cheat
