// Loading the chosen hero into the game and saving him, with everything around the save file:
// his sheets, marks and messages.
#pragma once
#include <filesystem>
#include <string_view>

namespace data {

extern std::filesystem::path HeroSaveFile;  // the loaded hero's save, written back by SaveHero

// Loads the hero of a roster line (its first four characters name him) from the save file the
// line was read from, and shows the difficulty choice. A save that cannot be read shows the load
// failure message and ends the program; the file is left as it was.
void LoadHero(std::string_view rosterLine, const std::filesystem::path& saveFile);

// Saves Hero and HeroItems into the hero's save, after taking the temporary effects out of him,
// and says "游戏已存档". A failed save keeps the previous one whole and tells the player.
void SaveHero();

}  // namespace data
