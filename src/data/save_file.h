// The save file of a hero: a sealed database with the tables Save1 (the hero) and Save2 (his
// 120 item slots), read and written atomically — a failure at any point leaves the previous
// save whole and sealed.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace data {

// A save that cannot be read or written; the text says what and where, never the key.
struct SaveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kSaveTemplateFile = "\\date\\Sk.dat";
inline constexpr const char* kSaveLoadFailed =
    "存档文件格式不可识别，或被人为修改，或是游戏资源文件缺少！";

// The data path of a hero's save: "\Save\" + the name without blanks around it + ".qxs".
std::string SaveDataPath(std::string_view heroId);

// Reads the hero whose id is `heroId` (compared without trailing blanks) from a save file into
// Hero and HeroItems; CamX and CamY follow the saved position. The file is never changed: the
// database is read from an unsealed copy in the temporary folder. Throws SaveError (no such
// file, no hero row, a missing table or column, an item row whose slot is not 1..120); Hero and
// HeroItems are then unchanged.
void ReadSave(const std::filesystem::path& file, std::string_view heroId);

// Reads a plain (unsealed) save database opened with `password` ("" for an unencrypted one);
// as ReadSave otherwise. For tools and the fuzzer.
void ReadSaveDatabase(const std::filesystem::path& plainFile, std::string_view heroId,
                      const std::string& password);

// Writes Hero and HeroItems into an existing save file (its Save1 row for Hero.ID and its Save2
// rows in the order they were added), with X = CamX + 7, Y = CamY + 7 and Date = today. Works on
// a copy beside the file and renames it over the file only when all is written and sealed.
// Throws SaveError; the file is then as it was.
void WriteSave(const std::filesystem::path& file);

// What the roster shows of a save: the first row of its Save1 table.
struct SaveSummary {
  std::string ID, ZhiYe, Date, M20;
  int Level = 0;
};

// Reads the summary of a save file without changing it. Throws SaveError when the file is no
// readable save.
SaveSummary ReadSaveSummary(const std::filesystem::path& file);

// Creates a new hero's save at `file` from the save template: one Save1 row with `hero`'s values
// and 120 Save2 rows, slot 5 holding `clothes`. Built beside the file and renamed onto it only
// when complete and sealed; an existing file is never replaced. Throws SaveError.
void CreateSave(const std::filesystem::path& templateFile, const std::filesystem::path& file,
                const state::PlayerRecord& hero, const state::ItemRecord& clothes);

// Creates an empty save database (the tables Save1 and Save2, no rows), encrypted with
// `password` ("" for none): the save template of the data folder. Throws SaveError.
void CreateSaveDatabase(const std::filesystem::path& file, const std::string& password);

// Today's date as a save writes it, "YYYY-MM-DD".
std::string SaveDateText();

}  // namespace data
