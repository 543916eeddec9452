// Loading a map: header, archive members, sub-map files, the loading picture.
#include "world/map_load.h"

#include <cstdio>
#include <filesystem>

#include "graphics/device.h"
#include "graphics/pack.h"
#include "graphics/texture_store.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "platform/zip_archive.h"
#include "shell/dialogs.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "sim/hero_panel.h"
#include "world/minimap.h"
#include "world/sub_map_file.h"

namespace world {

bool MapLoading = false;

namespace {

std::string TwoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// A map that cannot be loaded ends the game: nothing of it could be played.
[[noreturn]] void FailLoad(const std::string& cause, bool overLimit) {
  std::fprintf(stderr, "map: %s\n", cause.c_str());
  shell::ShowMessageBox(overLimit ? kMapTooLarge : kMapFilesMissing);
  shell::Shutdown(shell::kExitFatal);
}

// The loading picture takes the whole screen: the border panels, the minimap box and the
// character panel make way for it.
void HideFramePanels() {
  world::HideBorderPanelsAndMinimap();
  sim::Psys2.visible = false;
}

// The menu's title and emblem on black while the map loads.
void ShowLoadingPicture() {
  if (!platform::VideoIsOpen()) return;
  graphics::Clear({0, 0, 0, 255});
  platform::Texture* back = platform::BackBuffer();
  if (graphics::TitleSurface)
    platform::CopySurface(graphics::TitleSurface, {0, 0, 180, 40}, 500, 400, back);
  if (graphics::EmblemSurface)
    platform::CopySurface(graphics::EmblemSurface, {0, 0, 190, 190}, 260, 120, back);
  graphics::Present();
}

void EmptyMapRecords() {
  state::ClearMapCells();
  state::Occupancy.Clear();
  for (int s = 1; s <= state::kMaxSubMaps; ++s) {
    state::OccupancyTemplates[s].Clear();
    state::MonsterTemplateCount[s] = 0;
  }
  state::SubMapNames = {};
  state::SubMapScripts = {};
  state::SubMapWidth = {};
  state::SubMapHeight = {};
  state::SubMapCount = 0;
}

void LoadSubMap(int map, int subMap) {
  const std::string member = SubMapMemberName(map, subMap);
  // Extracted sub-map files are the game's own writing: they go where it may write.
  const std::filesystem::path file = platform::ResolveWritablePath(SubMapFilePath(map, subMap));
  // The bytes written into the map folder come back with the extraction: no second read.
  std::string bytes;
  std::string error =
      platform::ExtractZipMember(platform::ResolvePath(kMapArchivePath), member, file, &bytes);
  if (!error.empty()) FailLoad(error, false);
  SubMapReadResult read = ReadSubMapText(bytes, subMap);
  for (const CellWarning& w : read.warnings)
    shell::ShowMessageBox(std::to_string(w.layer) + " " + w.text);
  if (!read.ok) FailLoad(file.string() + ": " + read.error, read.overLimit);
}

}  // namespace

std::string MapHeaderPath(int map) { return "\\map\\" + std::to_string(map) + ".Mxx"; }

std::string SubMapMemberName(int map, int subMap) {
  return TwoDigits(map) + TwoDigits(subMap) + ".map";
}

std::string SubMapFilePath(int map, int subMap) {
  return "\\map\\" + SubMapMemberName(map, subMap);
}

std::optional<int> ReadSubMapCount(int map, std::string& error) {
  const std::filesystem::path header = platform::ResolvePath(MapHeaderPath(map));
  std::optional<std::string> text = platform::ReadWholeFile(header);
  if (!text) {
    error = "cannot read the header " + header.string();
    return std::nullopt;
  }
  ItemCursor cursor{*text};
  std::string_view first = NextItem(cursor);
  std::optional<int> count = ParseWholeNumber(first);
  if (!count) error = header.string() + ": \"" + std::string(first) + "\" is not a number";
  return count;
}

void LoadMap(int map) {
  // Cleared on every way out, also when a box or the event pump ends the program.
  struct Loading {
    Loading() { MapLoading = true; }
    ~Loading() { MapLoading = false; }
  } loading;
  HideFramePanels();
  shell::DoEvents();
  state::Hero.MainMap = map;
  shell::DoEvents();
  ShowLoadingPicture();
  EmptyMapRecords();
  graphics::ReleaseMapTextures();

  std::string error;
  std::optional<int> count = ReadSubMapCount(map, error);
  if (!count) FailLoad(error, false);
  if (*count < 1 || *count > state::kMaxSubMaps)
    FailLoad(MapHeaderPath(map) + ": " + std::to_string(*count) + " sub-maps, not 1.." +
                 std::to_string(state::kMaxSubMaps),
             true);
  for (int s = 1; s <= *count; ++s) LoadSubMap(map, s);
  state::SubMapCount = *count;
  world::ShowBorderPanelsAndMinimap();
}

void ResetMapLoadState() { MapLoading = false; }

}  // namespace world
