// Reading and writing save files through the table store, on copies so the save itself only
// ever changes by one rename.
#include "data/save_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "data/record_columns.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "platform/clock.h"
#include "platform/table_db.h"
#include "state/game_state.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Only spaces are removed, not tabs: "  ab  " gives "ab". It is used for ids in paths and for item
// names read back.
std::string TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// A missing file throws SaveError rather than StoreError, which is why CreateSave has a handler
// for both.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SaveError(file.string() + ": no save file");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// This works on the bytes in memory, so the file on disk keeps its seal. Bytes that do not start
// with the seal come back unchanged.
std::string WithoutSeal(std::string bytes) {
  if (bytes.size() >= kSeal.size() &&
      std::equal(kSeal.begin(), kSeal.end(), bytes.begin(),
                 [](uint8_t s, char b) { return s == static_cast<uint8_t>(b); }))
    bytes.erase(0, kSeal.size());
  return bytes;
}

// A skill slot reads as "??" + its level digit when it is shorter than its three characters.
std::string SkillSlot(const std::string& text) {
  if (state::CharCount(text) >= 3) return text;
  char digit = !text.empty() && text.back() >= '0' && text.back() <= '9' ? text.back() : '0';
  return std::string("??") + digit;
}

// Column("Et", 3) gives "Et3"; event flags and mode texts are numbered from 1.
std::string Column(const char* prefix, int i) {
  return std::string(prefix).append(std::to_string(i));
}

void ReadHeroRow(state::PlayerRecord& h) {
  h.ID = Get("ID").AsText();
  h.ZhiYe = Get("ZhiYe").AsText();
  // A listed column missing from the file makes Get throw, so the whole load fails rather than
  // leaving a field unset.
  for (const HeroIntColumn& c : HeroIntColumns()) h.*c.field = Get(c.name).AsInt();
  // The value is clamped to the byte range before narrowing: 300 becomes 255 and -1 becomes 0.
  h.MapS = static_cast<uint8_t>(std::clamp(Get("MapS").AsInt(), 0, 255));
  for (int i = 1; i <= state::kEventFlags; ++i) h.Et[i] = Get(Column("Et", i)).AsInt();
  for (int i = 1; i <= state::kModeTexts; ++i) h.M[i] = Get(Column("M", i)).AsText();
  // Only M1 to M15 are treated as skill slots; the later mode texts are kept as read.
  for (int i = 1; i <= 15; ++i) h.M[i] = SkillSlot(h.M[i]);
}

void WriteHeroRow(const state::PlayerRecord& h) {
  Set("ID", StoreValue::Text(h.ID));
  Set("ZhiYe", StoreValue::Text(h.ZhiYe));
  for (const HeroIntColumn& c : HeroIntColumns()) Set(c.name, StoreValue::Number(h.*c.field));
  // This overrides the X and Y that the column loop just wrote, so it must come after the loop.
  // The saved position is the view origin plus 7: CamX 10 is saved as X 17, and loading subtracts
  // 7 again.
  Set("X", StoreValue::Number(state::CamX + 7));
  Set("Y", StoreValue::Number(state::CamY + 7));
  Set("Date", StoreValue::Text(SaveDateText()));
  Set("MapS", StoreValue::Number(h.MapS));
  for (int i = 1; i <= state::kEventFlags; ++i) Set(Column("Et", i), StoreValue::Number(h.Et[i]));
  for (int i = 1; i <= state::kModeTexts; ++i) Set(Column("M", i), StoreValue::Text(h.M[i]));
}

void ReadItemRow(state::ItemRecord& it) {
  it.Name = TrimBlanks(Get("Name").AsText());
  it.Type2 = state::FixedText<1>(Get("Type2").AsText());
  for (const ItemIntColumn& c : ItemIntColumns()) it.*c.field = Get(c.name).AsInt();
}

void WriteItemRow(int slot, const state::ItemRecord& it) {
  Set("No", StoreValue::Number(slot));
  // An empty slot is written as one blank, which loads back as empty.
  Set("Name", StoreValue::Text(it.IsEmpty() ? " " : it.Name));
  Set("Type2", StoreValue::Text(it.IsEmpty() ? std::string() : it.Type2.Trimmed()));
  for (const ItemIntColumn& c : ItemIntColumns())
    Set(c.name, StoreValue::Number(it.IsEmpty() ? 0 : it.*c.field));
}

}  // namespace

// " ab " gives "\Save\ab.qxs".
std::string SaveDataPath(std::string_view heroId) {
  return "\\Save\\" + TrimBlanks(heroId) + ".qxs";
}

std::string SaveDateText() {
  platform::WallTime t = platform::WallClockNow();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

void ReadSaveDatabase(const fs::path& plainFile, std::string_view heroId,
                      const std::string& password) {
  // The hero and items are built in locals and moved into the globals only after the store closed
  // without error. A failed read therefore leaves Hero, HeroItems and the view as they were.
  state::PlayerRecord hero;
  state::List<state::ItemRecord, state::kHeroItemSlots> items;
  try {
    OpenStore("Data Source=" + plainFile.string() + ";Jet OLEDB:Database Password=" + password +
              ";");
    Query(StoreQuery{"Save1", {{"id", std::string(heroId)}}});
    if (AtEnd()) throw StoreError("no hero " + std::string(heroId) + " in Save1");
    ReadHeroRow(hero);
    CloseQuery();
    Query(StoreQuery{"Save2", {{"id", std::string(heroId)}}});
    for (; !AtEnd(); Next()) {
      int slot = Get("No").AsInt();
      // A slot outside 1..kHeroItemSlots aborts the load. Slots without a row stay empty items,
      // and a second row for a slot overwrites the first, since rows come in rowid order.
      if (slot < 1 || slot > state::kHeroItemSlots)
        throw StoreError("an item row for slot " + std::to_string(slot));
      ReadItemRow(items[slot]);
    }
    CloseStore();
  } catch (const StoreError& e) {
    CloseStore();
    throw SaveError(e.what());
  }
  state::Hero = std::move(hero);
  state::HeroItems = std::move(items);
  state::CamX = state::Hero.X - 7;
  state::CamY = state::Hero.Y - 7;
}

void ReadSave(const fs::path& file, std::string_view heroId) {
  // The copy is held in an optional so that only its construction sits inside the try. It lives
  // until the function returns, so its temporary file is removed after the read.
  std::optional<UnsealedCopy> plain;
  try {
    plain.emplace(file);
  } catch (const StoreError& e) {
    throw SaveError(e.what());
  }
  ReadSaveDatabase(plain->path, heroId, StorePassword());
}

SaveSummary ReadSaveSummary(const fs::path& file) {
  SaveSummary summary;
  try {
    UnsealedCopy plain(file);
    OpenStore("Data Source=" + plain.path.string() +
              ";Jet OLEDB:Database Password=" + StorePassword() + ";");
    Query(StoreQuery{"Save1", {}});
    if (AtEnd()) throw StoreError(file.string() + ": no hero in Save1");
    summary.ID = Get("ID").AsText();
    summary.ZhiYe = Get("ZhiYe").AsText();
    summary.Level = Get("Level").AsInt();
    summary.Date = Get("Date").AsText();
    summary.M20 = Get("M20").AsText();
    CloseStore();
  } catch (const StoreError& e) {
    CloseStore();
    throw SaveError(e.what());
  }
  return summary;
}

void CreateSave(const fs::path& templateFile, const fs::path& file, const state::PlayerRecord& hero,
                const state::ItemRecord& clothes) {
  std::error_code ec;
  // The early refusal here is backed by the hard link below, which repeats the check at the moment
  // the save is created.
  if (fs::exists(file, ec)) throw SaveError(file.string() + ": a save of that name exists");
  fs::path work = file;
  work += ".creating";
  try {
    // The template's bytes, unsealed, become the work file through ReplaceFile; the template
    // itself is not touched.
    ReplaceFile(work, WithoutSeal(ReadBytes(templateFile)));
    OpenStore(ConnectionText(work.string()));
    Query(StoreQuery{"Save1", {}});
    AddRow();
    WriteHeroRow(hero);
    Set("X", StoreValue::Number(hero.X));  // a new hero's start cell, not the view's
    Set("Y", StoreValue::Number(hero.Y));
    Set("Date", StoreValue::Text(""));
    CommitRow();
    CloseQuery();
    Query(StoreQuery{"Save2", {}});
    for (int slot = 1; slot <= state::kHeroItemSlots; ++slot) {
      AddRow();
      Set("ID", StoreValue::Text(hero.ID));
      // Slot 5 gets the clothes, and every other slot is written blank with all numbers 0.
      WriteItemRow(slot, slot == 5 ? clothes : state::ItemRecord{});
      CommitRow();
    }
    CloseStore();
    Seal(work);
    // Never over a save that appeared meanwhile: link fails where rename would replace.
    fs::create_hard_link(work, file, ec);
    // The work name is dropped whether or not the link worked. After a successful link, the save
    // keeps the written bytes under its own name.
    fs::remove(work);
    if (ec) throw StoreError(file.string() + ": a save of that name exists");
  } catch (const StoreError& e) {
    CloseStore();
    fs::remove(work, ec);
    throw SaveError(e.what());
  } catch (const SaveError&) {
    fs::remove(work, ec);
    throw;
  }
}

void CreateSaveDatabase(const fs::path& file, const std::string& password) {
  std::string save1 = "CREATE TABLE Save1 (ID TEXT, ZhiYe TEXT";
  // SP is skipped here and appended after Date and MapS. A new Save1 thus has ID, ZhiYe, the
  // listed ints except SP, Date, MapS, SP, then the Et and M columns.
  for (const HeroIntColumn& c : HeroIntColumns())
    if (std::string_view(c.name) != "SP") save1 += std::string(", ") + c.name + " INTEGER";
  save1 += ", Date TEXT, MapS INTEGER, SP INTEGER";
  for (int i = 1; i <= state::kEventFlags; ++i) save1 += ", " + Column("Et", i) + " INTEGER";
  for (int i = 1; i <= state::kModeTexts; ++i) save1 += ", " + Column("M", i) + " TEXT";
  save1 += ")";
  std::string save2 = "CREATE TABLE Save2 (ID TEXT, No INTEGER, Name TEXT, Type2 TEXT";
  for (const ItemIntColumn& c : ItemIntColumns()) save2 += std::string(", ") + c.name + " INTEGER";
  save2 += ")";
  try {
    platform::TableDb* db = platform::OpenTableDb(file, password, true);
    try {
      platform::RunStatement(db, save1);
      platform::RunStatement(db, save2);
    } catch (...) {
      platform::CloseTableDb(db);
      throw;
    }
    platform::CloseTableDb(db);
  } catch (const platform::DbError& e) {
    throw SaveError(e.what());
  }
}

void WriteSave(const fs::path& file) {
  fs::path work = file;
  work += ".saving";
  try {
    // The save's bytes are copied unsealed into the work file, so the save itself changes only by
    // the rename at the end.
    std::string bytes = WithoutSeal(ReadBytes(file));
    ReplaceFile(work, bytes);
    OpenStore(ConnectionText(work.string()));
    Query(StoreQuery{"Save1", {{"id", state::Hero.ID}}});
    if (AtEnd()) throw StoreError("no hero " + state::Hero.ID + " in Save1");
    // This updates the first Save1 row whose ID matches once trailing blanks are ignored.
    WriteHeroRow(state::Hero);
    CommitRow();
    CloseQuery();
    // Slot k goes into the k-th row added; `No` is renumbered to match.
    Query(StoreQuery{"Save2", {}});
    for (int slot = 1; slot <= state::kHeroItemSlots; ++slot) {
      // A save with fewer rows than slots gets rows added: with 100 rows, slots 101 to 120 go into
      // new rows. Next after AddRow moves past the new last row, so AtEnd stays true for every
      // remaining slot.
      if (AtEnd()) {
        AddRow();
        Set("ID", StoreValue::Text(state::Hero.ID));
      }
      WriteItemRow(slot, state::HeroItems[slot]);
      CommitRow();
      Next();
    }
    CloseStore();
    Seal(work);
    std::error_code ec;
    // The rename replaces the save in one step, so any failure before it costs only the work file.
    fs::rename(work, file, ec);
    if (ec) throw StoreError(file.string() + ": cannot replace the save");
  } catch (const StoreError& e) {
    CloseStore();
    std::error_code ec;
    fs::remove(work, ec);
    throw SaveError(e.what());
  }
}

}  // namespace data
