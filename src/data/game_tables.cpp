// Loading the monster, item and NPC tables through the table store.
#include "data/game_tables.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <vector>

#include "data/seal.h"
#include "data/table_store.h"
#include "platform/paths.h"

namespace data {

namespace {

// The item table, read once: its rows in table order and each name's first row.
std::vector<state::ItemRecord> gItemRows;
// Keys are names without trailing blanks. The transparent std::less<> lets find take a string_view
// without building a string.
std::map<std::string, size_t, std::less<>> gItemsByName;
bool gItemTableLoaded = false;

// Names match whatever blanks pad them, on either side of the comparison.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  // For example, "剑  " gives "剑", and a name of blanks only, or an empty one, gives an empty view.
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Opens the store on a data file and closes it again whatever happens inside.
template <class Work>
auto WithStore(const char* dataPath, Work work) {
  // The result is returned only after CloseStore, and a throw closes the store before passing on,
  // so these callers never leave the store open.
  std::string file = platform::ResolvePath(dataPath).string();
  OpenStore(ConnectionText(file));
  try {
    auto result = work();
    CloseStore();
    return result;
  } catch (...) {
    CloseStore();
    throw;
  }
}

// Only the bytes 'a'..'z' change; every other byte, including those of multi-byte characters,
// stays as it is.
std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Reads the current store row; the drop list goes through ParseDrops, which starts from an empty
// list.
void ReadKind(state::MonsterKind& k) {
  k.MonName = Get("MonName").AsText();
  k.Pic = Get("Pic").AsInt();
  k.Wav = Get("Wav").AsText();
  k.Hp = Get("Hp").AsInt();
  k.Dc = Get("Dc").AsInt();
  k.DcMax = Get("DcMax").AsInt();
  k.Df = Get("Df").AsInt();
  k.DfMax = Get("DfMax").AsInt();
  k.Mf = Get("mf").AsInt();
  k.MfMax = Get("MfMax").AsInt();
  k.Nb = Get("Nb").AsInt();
  k.Ex = Get("Ex").AsInt();
  k.Eye = Get("Eye").AsInt();
  k.Type = Get("Type").AsInt();
  k.ActType = Get("ActType").AsInt();
  k.XiHP = Get("XiHP").AsInt();
  k.MaBi = Get("MaBi").AsInt();
  k.zd = Get("zd").AsInt();
  k.DcSpeed = Get("DcSpeed").AsInt();
  k.StepSpeed = Get("StepSpeed").AsInt();
  k.DcSleep = Get("DcSleep").AsInt();
  k.R = Get("R").AsInt();
  k.G = Get("G").AsInt();
  k.B = Get("B").AsInt();
  k.A = Get("A").AsInt();
  k.Event = Get("Event").AsInt();
  ParseDrops(Get("Items").AsText(), k);
}

}  // namespace

// For example, "50/金币 10/剑 5/盾" keeps two entries, and "5/盾" is not read because no blank follows
// it. Kept entries are stored from Drops[1] upward, each built from the text after "/" and then
// the text before it.
void ParseDrops(std::string_view items, state::MonsterKind& kind) {
  kind.DropCount = 0;
  size_t blank;
  while ((blank = items.find(' ')) != std::string_view::npos) {
    std::string_view entry = items.substr(0, blank);
    items.remove_prefix(blank + 1);
    size_t slash = entry.find('/');
    if (slash == std::string_view::npos) continue;  // not an entry: nothing to drop
    // Once the list is full, reading stops, and later entries are not looked at.
    if (kind.DropCount == state::kMaxDrops) break;
    ++kind.DropCount;
    kind.Drops[kind.DropCount] =
        state::DropEntry{std::string(entry.substr(slash + 1)), std::string(entry.substr(0, slash))};
  }
}

// The difficulty picks the table: level 2 reads "Mon2".
void LoadMonsterKinds(int level) {
  // Read from a plain copy: the shipped table stays sealed, whatever happens while reading.
  UnsealedCopy plain(platform::ResolvePath(kMonsterTableFile));
  OpenStore(ConnectionText(plain.path.string()));
  try {
    std::string table = "Mon" + std::to_string(level);
    Query(StoreQuery{table, {}});
    // Cleared before the first row. If a row throws, MonsterKindCount stays 0 while MonsterKinds
    // keeps the kinds read so far.
    state::MonsterKinds.Clear();
    state::MonsterKindCount = 0;
    // `row` counts from 1 only for the error text, for example "Mon1 row 3 (鸡): StepSpeed and
    // DcSpeed must be at least 1".
    for (int row = 1; !AtEnd(); ++row, Next()) {
      state::MonsterKind kind;
      ReadKind(kind);
      // A speed below 1 would divide by zero or never move; refuse the table instead.
      if (kind.StepSpeed < 1 || kind.DcSpeed < 1)
        throw StoreError(table + " row " + std::to_string(row) + " (" + kind.MonName +
                         "): StepSpeed and DcSpeed must be at least 1");
      state::MonsterKinds.Add(std::move(kind));
    }
    state::MonsterKindCount = state::MonsterKinds.Count();
    CloseQuery();
  } catch (...) {
    // The store is closed before the exception leaves; `plain` is destroyed after that, as the
    // stack unwinds.
    CloseStore();
    throw;
  }
  CloseStore();
}

void ReadItemColumns(state::ItemRecord& it) {
  it.Name = Get("Name").AsText();
  it.Type = Get("Type").AsInt();
  it.Type2 = state::FixedText<1>(Get("Type2").AsText());
  it.Pic1 = Get("Pic1").AsInt();
  it.Pic2 = Get("Pic2").AsInt();
  it.Hp = Get("Hp").AsInt();
  it.Mp = Get("Mp").AsInt();
  it.Dc = Get("Dc").AsInt();
  it.DcMax = Get("DcMax").AsInt();
  it.DcSpeed = Get("DcSpeed").AsInt();
  it.Mc = Get("Mc").AsInt();
  it.McMax = Get("McMax").AsInt();
  it.Df = Get("Df").AsInt();
  it.DfMax = Get("DfMax").AsInt();
  it.Mf = Get("Mf").AsInt();
  it.MfMax = Get("MfMax").AsInt();
  it.Nb = Get("Nb").AsInt();
  it.XiHP = Get("XiHP").AsInt();
  it.MaBi = Get("MaBi").AsInt();
  it.zd = Get("zd").AsInt();
  it.Luck = Get("Luck").AsInt();
  it.Acc = Get("Acc").AsInt();
  it.Weight = Get("Weight").AsInt();
  it.Money = Get("Money").AsInt();
  it.NdDc = Get("NdDc").AsInt();
  it.NdLevel = Get("NdLevel").AsInt();
  it.NdMc = Get("NdMc").AsInt();
}

void LoadItemTable() {
  // The rows are gathered into a local vector and moved in only after the store is closed, so a
  // throw leaves the rows read before untouched.
  std::vector<state::ItemRecord> rows = WithStore(kItemTableFile, [] {
    std::vector<state::ItemRecord> read;
    Query(StoreQuery{"Item", {}});
    for (; !AtEnd(); Next()) ReadItemColumns(read.emplace_back());
    CloseQuery();
    return read;
  });
  gItemRows = std::move(rows);
  gItemsByName.clear();
  // The first row of a name wins, as the table's own lookup found it.
  for (size_t i = 0; i < gItemRows.size(); ++i)
    gItemsByName.try_emplace(std::string(WithoutTrailingBlanks(gItemRows[i].Name)), i);
  // Set only after both containers are filled, so a throw above leaves the flag as it was.
  gItemTableLoaded = true;
}

// After this call, the next LookUpItem or ItemNamesInTableOrder reads the table again.
void ForgetItemTable() {
  gItemRows.clear();
  gItemsByName.clear();
  gItemTableLoaded = false;
}

std::vector<std::string> ItemNamesInTableOrder() {
  std::vector<std::string> names;
  // Only StoreError is caught: it is printed, an empty list is returned, and the next call tries
  // the read again.
  try {
    if (!gItemTableLoaded) LoadItemTable();
  } catch (const StoreError& e) {
    std::fprintf(stderr, "item names: %s\n", e.what());
    return names;
  }
  for (const state::ItemRecord& row : gItemRows)
    names.emplace_back(WithoutTrailingBlanks(row.Name));
  return names;
}

std::optional<state::ItemRecord> LookUpItem(std::string_view name) {
  // Unlike ItemNamesInTableOrder, this lets a StoreError pass to the caller.
  if (!gItemTableLoaded) LoadItemTable();
  auto found = gItemsByName.find(WithoutTrailingBlanks(name));
  if (found == gItemsByName.end()) return std::nullopt;
  // Returns a copy of the first row with that name.
  return gItemRows[found->second];
}

std::string LookUpNpcScript(std::string_view code, std::string_view subMapName) {
  return WithStore(kNpcTableFile, [&] {
    // Filters on both the code and the sub-map name; only the first matching row's Inf is read.
    Query(StoreQuery{"NPC", {{"NpcCode", std::string(code)}, {"map", std::string(subMapName)}}});
    std::string script = AtEnd() ? std::string() : UpperAscii(Get("Inf").AsText());
    CloseQuery();
    return script;
  });
}

}  // namespace data
