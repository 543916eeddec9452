// The cheat panel and its toggles.
#pragma once

namespace cheat {

// Called each second: keeps the hero invisible while the cheat invisibility is on.
void KeepCheatInvisibility();

// Opens the cheat panel over the game screen (the Home key).
void OpenCheatPanel();

}  // namespace cheat
