// The script commands other parts of the game call with a whole command line of their own
// (item use gives a bundle's contents, the cheat panel gives, summons and changes), and the
// argument reading every command shares.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace script {

// Argument k (1, 2, …) of a command line: the text after the line's first blank cut at every
// blank, so two blanks in a row make an empty field. A line with fewer fields gives its last
// field; a line with no blank gives the empty text.
std::string ScriptArg(std::string_view line, int k);

// A count or an amount: the argument must be a number (optional sign, digits, optional
// fraction); it is rounded half to even. Nothing when it is not a number or leaves 32 bits.
std::optional<int> ReadRoundedNumber(std::string_view text);

// A coordinate or the right side of a comparison: the largest whole number not above the
// argument (−2.5 reads −3). Nothing when it is not a number or leaves 32 bits.
std::optional<int> ReadCutNumber(std::string_view text);

// "#GIVE name count": count items of that name into the bag (the item sound after each), or
// count gold when the name is 金币; the name is announced once. A count that is not a number
// gives nothing.
void GiveCommand(std::string_view line);

// "#TAKE name count": takes count items of that name from the bag (those missing are not
// taken), or count gold, which may leave the purse below 0. Silent.
void TakeCommand(std::string_view line);

// Not built yet: "#MOB name col row" will place a new monster of the kind named on the cell.
void MobCommand(std::string_view line);

// Not built yet: "#CHANGE var op n" will set, raise or lower a script variable.
void ChangeCommand(std::string_view line);

}  // namespace script
