// Helpers of the trade tests: saves holding chosen items, items with a value in every field, and
// a side ready to trade.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "state/game_state.h"
#include "trade/trade_link.h"

namespace trade_testing {

// An item whose every travelling field holds a distinct value that fits its width.
state::ItemRecord SampleItem(const std::string& name, int seed = 1);

// A sealed save of hero `id` in `dir` with these items in their slots (others empty) and the
// Save1 date "1999-09-09".
std::filesystem::path MakeTradeSave(const std::filesystem::path& dir, const std::string& id,
                                    const std::map<int, state::ItemRecord>& items);

// The item slots of a save as they read back.
state::List<state::ItemRecord, state::kHeroItemSlots> ReadSaveItems(
    const std::filesystem::path& file);

// A side whose link is up (the handshake done): `id` trading with `peer`, items from `save`.
trade::TradeSide ConnectedSide(const std::string& id, const std::string& peer,
                               const std::filesystem::path& save);

// Hands everything each side has in its outbox to the other, until both are quiet, running both
// send pumps every 400 ms of `now` (advanced by this call).
void Converse(trade::TradeSide& a, trade::TradeSide& b, int64_t& now, int pumpTicks = 12);

}  // namespace trade_testing
