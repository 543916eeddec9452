// The hero roster of the main menu: the saves of the save folder as lines, and creating and
// deleting heroes.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace menu {

// One roster line and the save file it was read from (a line's first four characters name the
// hero, but the file is what loading, saving and deleting use).
struct RosterEntry {
  std::string line;
  std::filesystem::path file;
};

extern std::vector<RosterEntry> Roster;  // the lines of IdList, in file-name order

inline constexpr const char* kRosterUnreadable = "无法识别的存档文件！请将它移出存档文件夹！";

// The line of a hero: the name padded to 9 GBK bytes, a blank, the class, " 等级：", the level
// padded to two digits, a blank, the save date, a blank and the mode mark.
std::string RosterLine(std::string_view id, std::string_view zhiYe, int level,
                       std::string_view date, std::string_view mark);

// Reads every save of the save folder ("…qxs") into Roster. A file that is no save shows the
// roster message and ends the program, leaving every file as it was.
void ScanRoster();

// Why a name cannot be a hero's: empty, an odd GBK length, more than four characters, or
// anything unfit for a file name (blanks, separators, "..", quotes, control characters,
// characters outside GBK). Nothing when the name is fine.
std::optional<std::string> RefuseHeroName(std::string_view name);

// Creates a hero of a class ("战士", "道士", "法师"), expert or not, with its start values and
// clothes, then rescans the roster. Returns the refusal shown to the player, or nothing when the
// hero was created.
std::optional<std::string> CreateHero(std::string_view name, std::string_view zhiYe, bool expert);

// The start values of a new hero of a class (an empty class gives zeros).
state::PlayerRecord NewHeroRecord(std::string_view name, std::string_view zhiYe, bool expert);

// Asks whether to delete the hero of roster line `index` (0-based) and deletes his save on OK.
// Returns whether it was deleted.
bool DeleteHero(int index);

// An empty roster until ScanRoster reads the save folder (start-up, tests).
void ResetRosterState();

}  // namespace menu
