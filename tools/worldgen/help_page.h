// help_page: the player's help page "Help/help.htm", opened in the browser from the game.
#pragma once
#include <cstdint>
#include <vector>

// The page as UTF-8 HTML bytes (with its meta charset); the same bytes every run.
std::vector<uint8_t> MakeHelpPage();
