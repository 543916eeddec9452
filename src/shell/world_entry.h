// The entry into the world on the chosen difficulty, and the end of the story.
#pragma once

namespace shell {

// Enters the world on GameLevel: monster table, options, panels cut to the class, camera and
// map, the opening story once, then the game loop. Never returns.
[[noreturn]] void EnterWorld();

// The start of world entry, up to the map: everything EnterWorld sets before loading it.
void PrepareWorldEntry();

// The last story event: unlocks the next difficulty, saves the hero back at the start, shows
// the three closing pictures and ends the program.
[[noreturn]] void EndGame();


}  // namespace shell
