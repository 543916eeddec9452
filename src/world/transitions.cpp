// Moves, entering a sub-map, the return point and the minimap picture.
#include "world/transitions.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "graphics/compose.h"
#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "magic/effects.h"
#include "script/interpreter.h"
#include "sim/hero_panel.h"
#include "state/game_state.h"
#include "world/map_load.h"
#include "world/minimap.h"
#include "world/sub_map_file.h"

namespace world {

platform::Texture* MinimapPicture = nullptr;
int MinimapPictureLeft = 0, MinimapPictureTop = 0;

namespace {

// Splits on the space character alone, so tabs stay inside a word. Runs of spaces give no empty
// words: "  #move  0101 27 31" gives four words. The words are views into `text`, which must
// outlive them.
std::vector<std::string_view> BlankSeparatedWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Only ASCII a–z change. Digits and the bytes of Chinese text pass through unchanged, so "me"
// becomes "ME" and "0101" stays "0101".
std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The number of two digits at `at` of the code, or nothing.
std::optional<int> TwoDigitNumber(std::string_view code, size_t at) {
  // The length is checked before reading, so a short code gives nothing instead of reading past
  // its end; "0312" gives 3 at 0 and 12 at 2.
  if (code.size() < at + 2) return std::nullopt;
  char a = code[at], b = code[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  return (a - '0') * 10 + (b - '0');
}

bool InCellRange(int n) { return n >= 1 && n <= state::kMaxMapSide; }

// Only reports the refusal; each caller returns false itself right after.
void Refuse(std::string_view text, const char* why) {
  std::fprintf(stderr, "move \"%s\" ignored: %s\n", std::string(text).c_str(), why);
}

// Copies one template monster into the live list, as it stands at the start.
void PlaceLiveMonster(int i, const state::MonsterInstance& t) {
  state::MonsterInstance& m = state::Monsters[i];
  m = t;
  m.State = "停";
  m.Frame = 1;
  m.AnimStep = 1;
  m.HitFlag = 0;
  m.ParalysisTicks = m.PoisonTicks = 0;
  m.OffsetX = m.OffsetY = 0;
  m.AttackTick = 0;
  // Template slots whose Kind lies outside MonsterKinds, such as unused ones, take their tint from
  // this default-built kind instead of indexing past the list.
  static const state::MonsterKind kNoKind;  // unused template entries: no tint
  const state::MonsterKind& kind =
      state::MonsterKinds.InRange(t.Kind) ? state::MonsterKinds[t.Kind] : kNoKind;
  m.R = kind.R;
  m.G = kind.G;
  m.B = kind.B;
  m.A = kind.A;
}

}  // namespace

bool MoveTo(std::string_view text) {
  if (MapLoading) {
    Refuse(text, "a map is loading");
    return false;
  }
  // The first word, the command word, is never checked, and words after the fourth are ignored.
  std::vector<std::string_view> words = BlankSeparatedWords(text);
  if (words.size() < 4) {
    Refuse(text, "not a move text");
    return false;
  }
  const std::string code = UpperAscii(words[1]);
  std::optional<int> x = ParseWholeNumber(words[2]);
  std::optional<int> y = ParseWholeNumber(words[3]);
  // Both numbers are checked before either branch touches the camera, so a refused text leaves the
  // state as it was.
  if (!x || !y || !InCellRange(*x) || !InCellRange(*y)) {
    Refuse(text, "the target cell is not a column and row in 1..200");
    return false;
  }

  if (code.starts_with("ME")) {
    // Stays on the current sub-map whatever digits follow.
    state::CamX = *x - 8;
    state::CamY = *y - 8;
  } else {
    std::optional<int> m = TwoDigitNumber(code, 0);
    std::optional<int> n = TwoDigitNumber(code, 2);
    if (code.size() != 4 || !m || !n) {
      Refuse(text, "the code is not MMSS");
      return false;
    }
    // A load is needed when the main map differs or no sub-map is loaded yet. The count is then
    // read from the map's header without loading, so an unknown sub-map is refused before anything
    // changes.
    const bool load = *m != state::Hero.MainMap || state::SubMapCount == 0;
    int count = state::SubMapCount;
    if (load) {
      std::string error;
      // A missing header is left to LoadMap, which ends the game over it.
      count = ReadSubMapCount(*m, error).value_or(*n);
    }
    // For example "0107" on a map with five sub-maps is refused here.
    if (*n < 1 || *n > count) {
      Refuse(text, "the map has no such sub-map");
      return false;
    }
    // The hero stands eight cells right of and below the camera, so x = 27 gives CamX = 19. The
    // camera is set before LoadMap and EnterSubMap, so the sub-map script already runs with the
    // hero on the target cell.
    state::CamX = *x - 8;
    state::CamY = *y - 8;
    // The map is loaded before entering, since EnterSubMap checks SubMapCount and copies the
    // occupancy and monster templates of the loaded map.
    if (load) LoadMap(*m);
    EnterSubMap(*n);
  }
  // This also runs for "ME" moves, so the minimap follows the new camera even without a change of
  // sub-map.
  world::PlaceMinimap();
  PlaceMinimapPicture();
  StartArrivalFlash();
  return true;
}

void EnterSubMap(int n) {
  if (n < 1 || n > state::SubMapCount) return;
  sim::Psys2.visible = false;  // the character panel
  state::Hero.SubMap = n;
  ShowMinimapPicture(state::Hero.MainMap, n);

  // Corpses, ground items and the target of the previous sub-map are cleared before the new
  // templates are copied, so nothing carries over.
  state::CorpseGrid.Clear();
  state::ItemGrid.Clear();
  state::GroundItems = {};
  state::GroundItemCount = 0;
  state::MonsterCount = 0;
  HideTargetBar();
  magic::LockedTarget = 0;  // its monster number means another monster here

  // MonsterCount ends up as the number of cells with a positive code in the fresh copy.
  state::Occupancy = state::OccupancyTemplates[n];
  for (state::OccupancyCode code : state::Occupancy.cells)
    if (code > 0) ++state::MonsterCount;
  // Every slot 1..kMaxMonsters is rewritten, used or not, so no monster of the previous sub-map
  // stays in the live list.
  for (int i = 1; i <= state::kMaxMonsters; ++i) PlaceLiveMonster(i, state::MonsterTemplates[n][i]);

  // The script runs last, after the live state of the new sub-map is in place.
  RunSubMapScript(n);
}

bool GoToReturnPoint() {
  // The return point goes through MoveTo as a move text, so it gets the same checks; GoMain 1 and
  // GoSub 2 give "#move 0102 x y".
  char text[64];
  std::snprintf(text, sizeof text, "#move %02d%02d %d %d", state::Hero.GoMain, state::Hero.GoSub,
                state::Hero.GoX, state::Hero.GoY);
  return MoveTo(text);
}

void SetReturnPoint() {
  state::Hero.GoMain = state::Hero.MainMap;
  state::Hero.GoSub = state::Hero.SubMap;
  // The hero's cell is the camera plus eight on each axis, the inverse of MoveTo.
  state::Hero.GoX = state::CamX + 8;
  state::Hero.GoY = state::CamY + 8;
  int town = TownNumber(state::SubMapNames[state::Hero.SubMap]);
  // Hero.MapS only rises: with MapS 3, setting the return point in 齐扬城 (town 2) leaves it at 3.
  if (town > state::Hero.MapS) state::Hero.MapS = static_cast<uint8_t>(town);
}

int TownNumber(std::string_view subMapName) {
  // Exact byte match against the five names; the index plus one is the town number.
  for (int i = 0; i < 5; ++i)
    if (subMapName == kTownNames[i]) return i + 1;
  return 0;
}

void ShowMinimapPicture(int map, int subMap) {
  // Released first, so the old picture is gone even when no device is open or the new file cannot
  // be read.
  ReleaseMinimapPicture();
  if (!platform::VideoIsOpen()) return;
  char path[32];
  // Map 1, sub-map 2 gives "map\0102.dat".
  std::snprintf(path, sizeof path, "map\\%02d%02d.dat", map, subMap);
  MinimapPicture = graphics::ReadPictureTexture(path);
}

void PlaceMinimapPicture() {
  // Five pixels a cell: CamX 19 puts the left edge at 10 − 95 = −85.
  MinimapPictureLeft = 10 - 5 * state::CamX;
  MinimapPictureTop = 10 - 5 * state::CamY;
}

void ReleaseMinimapPicture() {
  platform::DestroyTexture(MinimapPicture);
  MinimapPicture = nullptr;
  MinimapPictureLeft = MinimapPictureTop = 0;
}

void HideTargetBar() { graphics::TargetBar.Frames = 0; }

void RunSubMapScript(int n) {
  if (n < 1 || n > state::SubMapCount) return;
  script::RunScript(state::SubMapScripts[n], -1);
}

void StartArrivalFlash() { graphics::AddScreenEffect(10, 8, 8, 0); }

}  // namespace world
