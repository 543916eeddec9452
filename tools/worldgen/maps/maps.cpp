// maps: cell texts, sub-map files, minimap pictures and the zipped map archive.
#include "maps/maps.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "content/csv_reader.h"
#include "platform/gbk.h"

namespace {

std::vector<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> tiles;
  for (auto [first, last] : ranges)
    for (int t = first; t <= last; ++t) tiles.push_back(t);
  return tiles;
}

// A fixed scatter of a cell over a list, so neighbouring cells differ without any randomness.
uint32_t CellHash(const SubMapPlan& plan, int col, int row) {
  uint32_t h = static_cast<uint32_t>(col) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u ^
               static_cast<uint32_t>(plan.Map * 100 + plan.SubMap) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

int PickTile(const std::vector<int>& tiles, const SubMapPlan& plan, int col, int row) {
  return tiles[CellHash(plan, col, row) % tiles.size()];
}

// Objects of content/maps/OBJECTS.md: set 1 buildings (village style), set 2 nature (fresh
// green look), set 3 cave pieces (in the plan's look).
constexpr int WallBlock = 1, FenceAcross = 2, FenceUpDown = 3;  // set 1
constexpr int Bush = 4, Flowers = 9;                            // set 2; trees are 1..3
constexpr int CaveWall = 1;                                     // set 3
constexpr int CaveRocks[] = {3, 5, 6, 7,
                             13};     // stalagmites, rock pile, boulder, crystals, mushrooms
constexpr int CaveBones[] = {9, 10};  // skull, crossed bones (flat)

std::string ObjectText(int set, int entry) {
  char text[8];
  std::snprintf(text, sizeof text, "%d%04d", set, entry);
  return text;
}

struct Rgb {
  uint8_t R, G, B;
};

Rgb GroundColour(char c) {
  switch (c) {
    case '.':
      return {70, 140, 60};
    case ',':
      return {176, 146, 104};
    case '%':
      return {96, 104, 62};
    case '~':
      return {86, 140, 200};
    case '#':
      return {96, 92, 88};
    case 'o':
      return {40, 72, 160};
    case 'T':
      return {30, 90, 36};
    case '=':
      return {128, 92, 56};
    case ':':
      return {200, 120, 150};
    case 'b':
      return {48, 116, 48};
    case 'd':
      return {150, 120, 80};
    case 's':
      return {214, 196, 140};
    case 'w':
      return {140, 100, 60};
    case '_':
    case 'x':
      return {120, 112, 100};
    case 'X':
      return {52, 48, 46};
    case 'r':
      return {80, 76, 72};
    default:
      return {16, 16, 16};
  }
}

void FillCell(Image& image, int col, int row, Rgb colour) {
  for (int y = 0; y < MinimapCellPixels; ++y)
    for (int x = 0; x < MinimapCellPixels; ++x) {
      size_t at = (static_cast<size_t>((row - 1) * MinimapCellPixels + y) * image.Width +
                   static_cast<size_t>((col - 1) * MinimapCellPixels + x)) *
                  4;
      image.Rgba[at] = colour.R;
      image.Rgba[at + 1] = colour.G;
      image.Rgba[at + 2] = colour.B;
      image.Rgba[at + 3] = 255;
    }
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The kinds a plan may start; without a table the build cannot tell, so it stops.
std::vector<std::string> ListMonsterNames(const MonsterTable& monsters) {
  if (!monsters.Read) throw CsvError(monsters.Errors.front());
  std::vector<std::string> names;
  for (const MonsterRecord& row : monsters.Rows) names.push_back(row.MonName);
  return names;
}

}  // namespace

const std::vector<int>& GetGrassTiles() {
  static const std::vector<int> tiles = Ranges({{16, 75}, {96, 104}, {106, 109}, {111, 114}});
  return tiles;
}
const std::vector<int>& GetBrickTiles() {
  static const std::vector<int> tiles = Ranges({{140, 155}});
  return tiles;
}
const std::vector<int>& GetSwampTiles() {
  static const std::vector<int> tiles = {160, 165, 170, 175};
  return tiles;
}
const std::vector<int>& GetWaterTiles() {
  static const std::vector<int> tiles = Ranges({{200, 204}, {214, 218}});
  return tiles;
}
const std::vector<int>& GetCaveTiles() {
  static const std::vector<int> tiles = Ranges({{115, 139}, {219, 230}});
  return tiles;
}
const std::vector<int>& GetDirtTiles() {
  static const std::vector<int> tiles = Ranges({{1, 15}});
  return tiles;
}
const std::vector<int>& GetSandTiles() {
  static const std::vector<int> tiles = Ranges({{76, 95}, {205, 213}});
  return tiles;
}
const std::vector<int>& GetPlankTiles() {
  static const std::vector<int> tiles = Ranges({{156, 159}, {176, 199}});
  return tiles;
}

// A tree is two cells tall and stands on the bottom one: it is named in the cell above its own
// when that cell has no object of its own, else in its own cell.
bool TreeNamedAbove(const SubMapPlan& plan, int col, int row) {
  const char above = plan.GroundAt(col, row - 1);
  const bool bare = std::string_view(".,%~dsw_T").find(above) != std::string_view::npos;
  return above != ' ' && bare && plan.ObjectAt(col, row - 1).empty();
}

namespace {

// The gate, NPC and monster entries of a plan by cell, so a whole sub-map is written in one
// pass over its cells.
struct EntryIndex {
  int Width = 0;
  std::vector<std::string> Codes, Gates;
};

// The index of a whole plan, or (with `only`) of the one cell a caller asks about.
EntryIndex IndexEntries(const SubMapPlan& plan, std::optional<std::pair<int, int>> only = {}) {
  EntryIndex index;
  index.Width = plan.Width();
  const size_t cells = static_cast<size_t>(plan.Width()) * static_cast<size_t>(plan.Height());
  if (only) {  // a one-cell index: every cell maps to slot 0, only the asked cell is filled
    index.Width = 0;
    index.Codes.assign(1, "");
    index.Gates.assign(1, "");
    for (const PlanNpc& n : plan.Npcs)
      if (std::pair(n.Col, n.Row) == *only) {
        char tail[8];
        std::snprintf(tail, sizeof tail, "%d%03d", n.Frame, n.Sheet);
        index.Codes[0] = n.Code + tail;
      }
    for (const PlanMonster& m : plan.Monsters)
      if (std::pair(m.Col, m.Row) == *only) index.Codes[0] = "M" + m.Name;
    for (const PlanGate& g : plan.Gates)
      if (std::pair(g.Col, g.Row) == *only) {
        char gate[32];
        std::snprintf(gate, sizeof gate, "%02d%02d%04d%04d", g.TargetMap, g.TargetSubMap,
                      g.TargetCol, g.TargetRow);
        index.Gates[0] = gate;
      }
    return index;
  }
  index.Codes.assign(cells, "");
  index.Gates.assign(cells, "");
  auto at = [&](int col, int row) {
    return static_cast<size_t>(row - 1) * static_cast<size_t>(plan.Width()) +
           static_cast<size_t>(col - 1);
  };
  auto inside = [&](int col, int row) {
    return col >= 1 && row >= 1 && col <= plan.Width() && row <= plan.Height();
  };
  for (const PlanNpc& n : plan.Npcs)
    if (inside(n.Col, n.Row)) {
      char tail[8];
      std::snprintf(tail, sizeof tail, "%d%03d", n.Frame, n.Sheet);
      index.Codes[at(n.Col, n.Row)] = n.Code + tail;
    }
  for (const PlanMonster& m : plan.Monsters)
    if (inside(m.Col, m.Row)) index.Codes[at(m.Col, m.Row)] = "M" + m.Name;
  for (const PlanGate& g : plan.Gates)
    if (inside(g.Col, g.Row)) {
      char gate[32];
      std::snprintf(gate, sizeof gate, "%02d%02d%04d%04d", g.TargetMap, g.TargetSubMap, g.TargetCol,
                    g.TargetRow);
      index.Gates[at(g.Col, g.Row)] = gate;
    }
  return index;
}

int PickFloor(const SubMapPlan& plan, char ground, int col, int row) {
  switch (ground) {
    case ',':
    case '#':
      return PickTile(GetBrickTiles(), plan, col, row);
    case '%':
      return PickTile(GetSwampTiles(), plan, col, row);
    case '~':
    case 'o':
      return PickTile(GetWaterTiles(), plan, col, row);
    case 'd':
      return PickTile(GetDirtTiles(), plan, col, row);
    case 's':
      return PickTile(GetSandTiles(), plan, col, row);
    case 'w':
      return PickTile(GetPlankTiles(), plan, col, row);
    case '_':
      return PickTile(GetCaveTiles(), plan, col, row);
    case 'X':
    case 'r':
    case 'x':
      return PickFloor(plan, plan.RockFloor, col, row);
    default:
      return PickTile(GetGrassTiles(), plan, col, row);
  }
}

CellTexts MakeCellTextsIndexed(const SubMapPlan& plan, const EntryIndex& index, int col, int row) {
  CellTexts cell;
  std::string& floor = cell.Layers[0];
  std::string& object = cell.Layers[1];
  std::string& code = cell.Layers[2];
  const uint32_t hash = CellHash(plan, col, row);
  const char ground = plan.GroundAt(col, row);
  const int look = 16 * plan.Look;
  floor = std::to_string(PickFloor(plan, ground, col, row));
  // A wall or rock with open ground below it is drawn under the actors: the game draws other
  // blocked objects over them, and a hero standing just south would lose his head to it.
  const char* solid = plan.IsBlocked(col, row + 1) ? "0" : "0-";
  switch (ground) {
    case 'o':
      code = "0";
      break;
    case '#':
      object = ObjectText(1, WallBlock);
      code = solid;
      break;
    case 'X':
      object = ObjectText(3, CaveWall + look);
      code = solid;
      break;
    case 'r':
      object = ObjectText(3, CaveRocks[hash % std::size(CaveRocks)] + look);
      code = solid;
      break;
    case 'x':
      object = ObjectText(3, CaveBones[hash % std::size(CaveBones)] + look);
      code = "1";
      break;
    case 'T':
      if (!TreeNamedAbove(plan, col, row)) object = ObjectText(2, 1 + static_cast<int>(hash % 3));
      code = "0";
      break;
    case '=': {
      const bool across = plan.GroundAt(col - 1, row) == '=' || plan.GroundAt(col + 1, row) == '=';
      object = ObjectText(1, across ? FenceAcross : FenceUpDown);
      code = "0-";
      break;
    }
    case ':':
      object = ObjectText(2, Flowers + 16 * static_cast<int>(hash % 4));  // four colours
      code = "1";
      break;
    case 'b':
      object = ObjectText(2, Bush);
      code = "2";
      break;
    default:
      break;
  }
  // The tree of the cell below, drawn over the actors that walk behind it.
  if (plan.GroundAt(col, row + 1) == 'T' && TreeNamedAbove(plan, col, row + 1))
    object = ObjectText(2, 1 + static_cast<int>(CellHash(plan, col, row + 1) % 3));
  // A placed object (a house part, a banner, a well) wins over the ground's own; built cells
  // are blocked, flat objects lie under the actors, tall ones over them.
  const std::string& placed = plan.ObjectAt(col, row);
  if (!placed.empty()) {
    object = placed;
    if (plan.IsFlatObjectAt(col, row))
      code = plan.IsBlocked(col, row) ? "0-" : "1";
    else if (!IsBlockedGround(ground))
      code = plan.IsBlocked(col, row) ? "0" : "";
  } else if (plan.IsBlocked(col, row) && code.empty()) {
    code = "0";
  }
  const size_t at = index.Width == 0
                        ? 0
                        : static_cast<size_t>(row - 1) * static_cast<size_t>(index.Width) +
                              static_cast<size_t>(col - 1);
  if (!index.Codes[at].empty()) code = index.Codes[at];
  if (!index.Gates[at].empty()) cell.Layers[3] = index.Gates[at];
  return cell;
}

}  // namespace

CellTexts MakeCellTexts(const SubMapPlan& plan, int col, int row) {
  return MakeCellTextsIndexed(plan, IndexEntries(plan, std::pair(col, row)), col, row);
}

int MakeFloorTile(const SubMapPlan& plan, int col, int row) {
  return PickFloor(plan, plan.GroundAt(col, row), col, row);
}

std::string MakeSubMapText(const SubMapPlan& plan) {
  std::string text = "\"" + plan.Name + "\"\r\n" + std::to_string(plan.Width()) + "\r\n" +
                     std::to_string(plan.Height()) + "\r\n";
  text.reserve(text.size() +
               static_cast<size_t>(plan.Width()) * static_cast<size_t>(plan.Height()) * 28);
  const EntryIndex index = IndexEntries(plan);
  for (int col = 1; col <= plan.Width(); ++col)
    for (int row = 1; row <= plan.Height(); ++row) {
      const CellTexts cell = MakeCellTextsIndexed(plan, index, col, row);
      for (int layer = 0; layer < 4; ++layer) {
        text += "\"" + cell.Layers[layer] + "\"";
        text += layer < 3 ? "," : "\r\n";
      }
    }
  for (const std::string& line : plan.Script) text += line + "\r\n";
  return text;
}

Image DrawMinimap(const SubMapPlan& plan) {
  Image image = MakeImage(plan.Width() * MinimapCellPixels, plan.Height() * MinimapCellPixels);
  for (int row = 1; row <= plan.Height(); ++row)
    for (int col = 1; col <= plan.Width(); ++col)
      FillCell(image, col, row,
               plan.ObjectAt(col, row).empty() || plan.IsFlatObjectAt(col, row)
                   ? GroundColour(plan.GroundAt(col, row))
                   : Rgb{150, 70, 50});  // houses and other built things
  for (const PlanGate& g : plan.Gates) FillCell(image, g.Col, g.Row, {236, 208, 64});
  for (const PlanNpc& n : plan.Npcs) FillCell(image, n.Col, n.Row, {240, 240, 240});
  return image;
}

std::vector<uint8_t> MakeZipArchive(const std::vector<OutputFile>& members) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) throw std::runtime_error("zip: " + std::string(zip_error_strerror(&error)));
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(buffer);
    throw std::runtime_error("zip: " + std::string(zip_error_strerror(&error)));
  }
  zip_source_keep(buffer);  // the archive's bytes stay in it after closing
  auto fail = [&](const std::string& what) {
    std::string text = "zip: " + what + ": " + zip_strerror(archive);
    zip_discard(archive);
    zip_source_free(buffer);
    throw std::runtime_error(text);
  };
  constexpr zip_uint16_t DosDate2000 = (20 << 9) | (1 << 5) | 1;  // 2000-01-01, 00:00
  for (const OutputFile& member : members) {
    zip_source_t* source = zip_source_buffer(archive, member.Bytes.data(), member.Bytes.size(), 0);
    if (!source) fail(member.Path);
    zip_int64_t index = zip_file_add(archive, member.Path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      fail(member.Path);
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_dostime(archive, at, 0, DosDate2000, 0) != 0)
      fail(member.Path);
  }
  if (zip_close(archive) != 0) fail("closing");

  std::vector<uint8_t> bytes;
  if (zip_source_open(buffer) == 0) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
      bytes.resize(stat.size);
      zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
      if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) bytes.clear();
    }
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  if (bytes.empty()) throw std::runtime_error("zip: cannot read the archive back");
  return bytes;
}

void BuildMapFiles(const std::filesystem::path& contentDir, const MonsterTable& monsters,
                   std::vector<OutputFile>& files) {
  const std::vector<SubMapPlan> plans = ReadWorldPlans(contentDir / MapPlanFolder);
  // A start place of a kind the monster table does not have yet is left empty by the game; the
  // build says so instead of failing, so maps and monsters can be written side by side.
  for (const std::string& warning : CheckMapPlans(plans, ListMonsterNames(monsters)))
    std::fprintf(stderr, "worldgen: warning: %s\n", warning.c_str());
  std::map<int, int> subMapsOfMap;
  std::vector<OutputFile> members;
  for (const SubMapPlan& plan : plans) {
    subMapsOfMap[plan.Map] = plan.SubMap;
    char key[8];
    std::snprintf(key, sizeof key, "%02d%02d", plan.Map, plan.SubMap);
    std::optional<std::string> gbk = platform::Utf8ToGbk(MakeSubMapText(plan));
    if (!gbk) throw std::runtime_error(plan.File + ": a text without a GBK form");
    members.push_back(OutputFile{std::string(key) + ".map", Bytes(*gbk)});
    files.push_back(OutputFile{"map/" + std::string(key) + ".dat", EncodeBmp(DrawMinimap(plan))});
  }
  for (auto [map, count] : subMapsOfMap)
    files.push_back(
        OutputFile{"map/" + std::to_string(map) + ".Mxx", Bytes(std::to_string(count) + "\r\n")});
  files.push_back(OutputFile{MapArchivePath, MakeZipArchive(members)});
}
