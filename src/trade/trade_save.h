// The trade's two touches of the hero's save: reading his id and item slots when the window
// opens, and writing the item slots back after an exchange (WriteBackTrade, declared with the
// exchange). The write-back changes only the Save2 rows and goes through a sealed work copy
// renamed over the file, so at every instant the save is either the old one or the new one.
#pragma once
#include <filesystem>

#include "trade/trade_link.h"

namespace trade {

// Reads the hero of a save file into the side (HeroId, items). False when the file is no
// readable save; the side is then unchanged. The game's own Hero and HeroItems are untouched.
bool LoadTradeHero(TradeSide& side, const std::filesystem::path& saveFile);

// Tests: the write-back stops at step 1..6 (1 work copy made, 2 store opened, 3 half the rows
// written, 4 store closed, 5 work copy sealed, 6 just before the rename), either failing as an
// error would (cleaning up) or, with `crash`, leaving everything exactly as it lies. 0 = never.
void StopWriteBackAtStep(int step, bool crash);

// The work copy's name beside a save.
std::filesystem::path WriteBackWorkFile(const std::filesystem::path& saveFile);

// Forgets the test stop (ResetAllState).
void ResetTradeSaveState();

}  // namespace trade
