// Reading the trading hero from his save and writing his item slots back after an exchange.
#include "trade/trade_save.h"

#include <fstream>
#include <iterator>

#include "data/record_columns.h"
#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "trade/trade_exchange.h"

namespace trade {

namespace fs = std::filesystem;

namespace {

int gStopAtStep = 0;
bool gStopAsCrash = false;

// A stop the tests asked for: an error cleans up; a crash leaves the files as they lie.
struct WriteBackStopped {
  bool crash;
};

void MaybeStop(int step) {
  if (gStopAtStep == step) throw WriteBackStopped{gStopAsCrash};
}

std::string PlainSaveBytes(const fs::path& file) {
  data::UnsealedCopy plain(file);
  std::ifstream in(plain.path, std::ios::binary);
  if (!in) throw data::StoreError(file.string() + ": cannot read the save");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One Save2 row from an item slot, as the regular save writes it.
void WriteItemRow(int slot, const state::ItemRecord& it) {
  using data::StoreValue;
  data::Set("No", StoreValue::Number(slot));
  data::Set("Name", StoreValue::Text(it.IsEmpty() ? " " : it.Name));
  data::Set("Type2", StoreValue::Text(it.IsEmpty() ? std::string() : it.Type2.Trimmed()));
  for (const data::ItemIntColumn& c : data::ItemIntColumns())
    data::Set(c.name, StoreValue::Number(it.IsEmpty() ? 0 : it.*c.field));
}

void WriteItemRows(const TradeSide& side, const fs::path& work) {
  data::OpenStore(data::ConnectionText(work.string()));
  MaybeStop(2);
  data::Query(data::StoreQuery{"Save2", {}});
  for (int slot = 1; slot <= state::kHeroItemSlots; ++slot) {
    if (data::AtEnd()) {
      data::AddRow();
      data::Set("ID", data::StoreValue::Text(side.HeroId));
    }
    WriteItemRow(slot, side.items[slot]);
    data::CommitRow();
    data::Next();
    if (slot == state::kHeroItemSlots / 2) MaybeStop(3);
  }
  data::CloseStore();
}

}  // namespace

bool LoadTradeHero(TradeSide& side, const fs::path& saveFile) {
  // The trade reads through the regular loader, then gives the game's records back as they were.
  state::PlayerRecord hero = state::Hero;
  auto items = state::HeroItems;
  int camX = state::CamX, camY = state::CamY;
  bool ok = true;
  try {
    data::SaveSummary summary = data::ReadSaveSummary(saveFile);
    data::ReadSave(saveFile, summary.ID);
    side.HeroId = state::Hero.ID;
    side.items = state::HeroItems;
    side.saveFile = saveFile;
  } catch (const data::SaveError&) {
    ok = false;
  }
  state::Hero = std::move(hero);
  state::HeroItems = std::move(items);
  state::CamX = camX;
  state::CamY = camY;
  return ok;
}

fs::path WriteBackWorkFile(const fs::path& saveFile) {
  fs::path work = saveFile;
  work += ".trading";
  return work;
}

bool WriteBackTrade(const TradeSide& side) {
  fs::path work = WriteBackWorkFile(side.saveFile);
  std::error_code ec;
  try {
    data::ReplaceFile(work, PlainSaveBytes(side.saveFile));
    MaybeStop(1);
    WriteItemRows(side, work);
    MaybeStop(4);
    data::Seal(work);
    MaybeStop(5);
    MaybeStop(6);
    fs::rename(work, side.saveFile, ec);
    if (ec) throw data::StoreError(side.saveFile.string() + ": cannot replace the save");
    return true;
  } catch (const WriteBackStopped& stop) {
    data::CloseStore();
    if (!stop.crash) fs::remove(work, ec);
    return false;
  } catch (const data::StoreError&) {
    data::CloseStore();
    fs::remove(work, ec);
    return false;
  }
}

void StopWriteBackAtStep(int step, bool crash) {
  gStopAtStep = step;
  gStopAsCrash = crash;
}

void ResetTradeSaveState() {
  gStopAtStep = 0;
  gStopAsCrash = false;
}

}  // namespace trade
