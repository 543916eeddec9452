// Loading the chosen hero into the game and saving him, with everything around the save file:
// his sheets, marks and messages.
#pragma once
#include <filesystem>
#include <string_view>

namespace sim {

extern std::filesystem::path HeroSaveFile;  // the loaded hero's save, written back by SaveHero

// Reads hero `id` from his save file into Hero and HeroItems and makes him the one in play: his
// bank list, state, key labels, cheat and expert marks and sheets. A save that cannot be read
// shows the load failure message and ends the program; the file is left as it was. The main
// menu's LoadHero wraps this with the panels around it.
void LoadHeroFromSave(std::string_view id, const std::filesystem::path& saveFile);

// Saves Hero and HeroItems into the hero's save, after taking the temporary effects out of him,
// and says "游戏已存档". A failed save keeps the previous one whole and tells the player.
void SaveHero();

// No hero loaded (start-up, tests).
void ResetHeroSaveState();

}  // namespace sim
