// Script conditions and variables: the names scripts read (#IF) and write (#CHANGE), and the
// item and monster counts they test (#ITEMCK, #MONCK).
#pragma once
#include <optional>
#include <string_view>

namespace script {

// The value of a readable script variable (name in any case): hero fields, RND (0..99, a new
// roll each time), GAMELEVEL, MAPS, ET1..ET40, VIP (0), RPGIM (free bag slots), RPGFZ (free
// carrying weight). Any other name reads −1.
int ReadScriptVar(std::string_view name);

// "#IF var op n", "#ITEMCK item op n", "#MONCK monster op n": the left value compared with n
// (argument 3 cut to its whole part) by ">", "<" or "="; another operator is false. Nothing when
// n is not a number: the command is ignored.
std::optional<bool> IfTest(std::string_view line);
std::optional<bool> ItemCkTest(std::string_view line);
std::optional<bool> MonCkTest(std::string_view line);

}  // namespace script
