// Small hand-made maps for the world tests: sub-map texts, map headers and the map archive
// written into a temporary data folder.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace map_fixture {

using Cell = std::array<std::string, 4>;  // layers 1..4
using CellPlan = std::function<Cell(int col, int row)>;

// A sub-map file text: the quoted name, width and height, the cells column by column (each a
// line of four quoted layers; `cell` gives them, empty when not given), then the script items
// one a line; CR LF line ends.
std::string SubMapText(const std::string& name, int width, int height, const CellPlan& cell = {},
                       const std::vector<std::string>& script = {});

// The GBK bytes of a UTF-8 text, as the game's files hold them.
std::string Gbk(const std::string& utf8);

// Adds the sub-map texts of map `map` to "Ham.dll" under appDir as GBK members MMSS.map (making
// the archive when missing) and writes the header "map/<map>.Mxx" holding `header`, by default
// the number of texts.
void WriteMap(const std::filesystem::path& appDir, int map,
              const std::vector<std::string>& subMapTexts, const std::string& header = "");

// The monster kinds the fixtures name: 1 "鸡" (Hp 5, tint 10, 20, 30, 40) and 2 "野狗" (Hp 15).
void SetMonsterKinds();

}  // namespace map_fixture
