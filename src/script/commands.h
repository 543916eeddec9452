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

// "#MOB name col row": a new monster of the first kind of that name stands on the cell, idle
// with full hit points. Nothing when a monster stands there already, the kind is unknown, the
// cell is not a column and row in 1..200, or 300 monsters are on the sub-map.
void MobCommand(std::string_view line);

// "#CHANGE var op n" (conditions.cpp): "=" sets a writable script variable to n, "+" and "-"
// raise and lower it, with no bound but 32 bits; MONEY rounds n and chimes with a message
// "金币" + n as written. The hero panel is refreshed whatever the name. Ignored when n is not
// a number.
void ChangeCommand(std::string_view line);

}  // namespace script
