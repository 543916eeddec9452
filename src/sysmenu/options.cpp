// The options file "Config.cfg": reading it at world entry and rewriting it after each change.
#include "sysmenu/options.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "data/seal.h"
#include "data/table_store.h"
#include "platform/paths.h"
#include "state/game_state.h"

namespace sysmenu {

namespace fs = std::filesystem;

const std::array<OptionItem, kOptionCount> OptionItems = {{
    {"LGameMusic", "游戏音效", &state::OptionFlags::SoundOn, true},
    {"LFullHP", "全屏显示怪物体力", &state::OptionFlags::ShowMonsterHp, false},
    {"LFullItem", "全屏显示道具名称", &state::OptionFlags::ShowItemNames, false},
    {"LAutoItem", "自动拣取脚下道具", &state::OptionFlags::AutoPickup, false},
    {"LActNumber", "伤害数值显示", &state::OptionFlags::ShowDamage, true},
    {"LMgcLock", "魔法锁定", &state::OptionFlags::MagicLock, false},
    {"LlistMinMap", "小地图显示", &state::OptionFlags::ShowMinimap, false},
    {"LshowID", "角色ID显示", &state::OptionFlags::ShowHeroId, false},
}};

namespace {

constexpr std::string_view kOptionsFile = "\\Config.cfg";
constexpr size_t kLongestLine = 4096;  // a garbled file is never read whole

// Reads the first line of the file without its line end; false when it cannot be opened.
bool ReadFirstLine(const fs::path& file, std::string& line) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  line.clear();
  char c;
  while (line.size() < kLongestLine && in.get(c) && c != '\n') line.push_back(c);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// The item without the blanks around it (a hand-edited " 0" is still off).
std::string_view TrimBlanks(std::string_view item) {
  size_t first = item.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  size_t last = item.find_last_not_of(" \t");
  return item.substr(first, last - first + 1);
}

// An item is unreadable when it is empty or holds control bytes (a damaged or binary file):
// such an item keeps its default instead of switching its option on.
bool IsReadable(std::string_view item) {
  if (item.empty()) return false;
  for (char c : item) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

}  // namespace

state::OptionFlags DefaultOptions() {
  state::OptionFlags flags;
  for (const OptionItem& item : OptionItems) flags.*item.Flag = item.Default;
  return flags;
}

std::string OptionsLine() {
  std::string line;
  for (const OptionItem& item : OptionItems) {
    if (!line.empty()) line += ',';
    line += state::Options.*item.Flag ? '1' : '0';
  }
  return line;
}

void ReadOptions() {
  state::Options = sysmenu::DefaultOptions();
  const fs::path file = platform::ResolveWritablePath(kOptionsFile);
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    WriteOptions();
    return;
  }
  std::string line;
  if (!ReadFirstLine(file, line)) return;
  std::string_view rest = line;
  for (const OptionItem& item : OptionItems) {
    size_t comma = rest.find(',');
    std::string_view text = TrimBlanks(rest.substr(0, comma));
    if (IsReadable(text)) state::Options.*item.Flag = text != "0";
    if (comma == std::string_view::npos) break;  // a short line: the rest keep their defaults
    rest.remove_prefix(comma + 1);
  }
}

bool WriteOptions() {
  const fs::path file = platform::ResolveWritablePath(kOptionsFile);
  if (file.empty()) return false;
  try {
    data::ReplaceFile(file, OptionsLine() + "\r\n");
  } catch (const data::StoreError&) {
    return false;
  }
  return true;
}

}  // namespace sysmenu
