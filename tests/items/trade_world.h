// Item tables for the trade and item-use tests: the test world's item table with the towns'
// goods added (ore, oils, bundles, spirit items and a few priced pieces), in a folder of its own.
#pragma once
#include <filesystem>

namespace trade_world {

// Adds the towns' goods to the item table of `world` (a copy the test may change).
void AddTownGoods(const std::filesystem::path& world);

// A fresh folder holding only the test world's item table with the towns' goods: enough for
// everything that looks items up by name.
std::filesystem::path MakeItemTableFolder();

}  // namespace trade_world
