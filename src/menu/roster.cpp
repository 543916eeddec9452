// The hero roster: scanning the save folder, creating and deleting heroes.
#include "menu/roster.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "data/save_file.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/shutdown.h"
#include "state/game_state.h"

namespace menu {

namespace fs = std::filesystem;

// Filled by ScanRoster in sorted path order. CreateHero rescans it, and DeleteHero erases one
// entry.
std::vector<RosterEntry> Roster;

namespace {

struct ClassStart {
  const char* zhiYe;
  int hp, mp, dc, dcMax, mc, mcMax, df, dfMax, mf, mfMax, heavy;
};

// Matched by class name in NewHeroRecord, in the field order of ClassStart.
constexpr ClassStart kClassStarts[] = {
    {"战士", 30, 30, 1, 3, 0, 1, 1, 2, 0, 1, 35},
    {"道士", 28, 35, 1, 2, 1, 2, 1, 1, 1, 1, 30},
    {"法师", 25, 40, 0, 1, 1, 3, 0, 1, 1, 3, 25},
};

// Zero or negative widths give no padding, so an over-long name or level is never cut.
std::string Blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : ""; }

// Only the last three characters are compared, without case; no dot is required.
bool EndsWithQxs(const std::string& name) {
  if (name.size() < 3) return false;
  std::string tail = name.substr(name.size() - 3);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == "qxs";
}

// Only ASCII blanks are trimmed.
std::string TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// True when a save of this name exists, compared without case (two names differing only in
// case would be one file on some systems and must never share or replace a save).
bool SaveExists(const fs::path& folder, std::string_view name) {
  std::string wanted = std::string(name) + ".qxs";
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::error_code ec;
  // An error opening or walking the folder ends the loop and reports no match.
  for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec))
    if (lower(d->path().filename().string()) == lower(wanted)) return true;
  return false;
}

}  // namespace

std::string RosterLine(std::string_view id, std::string_view zhiYe, int level,
                       std::string_view date, std::string_view mark) {
  // Level 7 gives "7" plus one blank; level 12 gets no padding.
  std::string levelText = std::to_string(level);
  // A name of 8 GBK bytes gets one padding blank and then the separating blank, so the class
  // starts at byte 10.
  return std::string(id) + Blanks(9 - platform::GbkLength(id)) + " " + std::string(zhiYe) +
         " 等级：" + levelText + Blanks(2 - static_cast<int>(levelText.size())) + " " +
         std::string(date) + " " + std::string(mark);
}

void ScanRoster() {
  // Cleared first, so a rescan does not duplicate lines.
  Roster.clear();
  fs::path folder = platform::ResolveWritablePath("\\Save");
  std::vector<fs::path> saves;
  std::error_code ec;
  // A missing or unreadable folder sets ec and leaves the roster empty.
  for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec))
    if (d->is_regular_file() && EndsWithQxs(d->path().filename().string()))
      saves.push_back(d->path());
  // Sorting the full paths of one folder gives file-name order.
  std::sort(saves.begin(), saves.end());
  for (const fs::path& file : saves) {
    try {
      data::SaveSummary s = data::ReadSaveSummary(file);
      Roster.push_back({RosterLine(s.ID, s.ZhiYe, s.Level, s.Date, s.M20), file});
    } catch (const data::SaveError& e) {
      std::fprintf(stderr, "roster: %s\n", e.what());
      // The first unreadable save ends the program; the saves read before it are left in Roster.
      shell::ShowMessageBox(kRosterUnreadable);
      shell::Shutdown(shell::kExitFatal);
    }
  }
}

std::optional<std::string> RefuseHeroName(std::string_view name) {
  // The checks run in this order, so a blank name is reported as empty rather than as not Chinese.
  if (TrimBlanks(name).empty()) return std::string("角色名称不能为空！");
  const std::string onlyChinese = "角色名只能用中文";
  if (!platform::IsGbkText(name) || platform::GbkLength(name) % 2 != 0) return onlyChinese;
  if (state::CharCount(name) > 4 || name.find("..") != std::string_view::npos) return onlyChinese;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    // Control bytes, blanks, path separators, quotes and wildcard characters are refused byte by
    // byte.
    if (u < 0x20 || u == 0x7F || c == ' ' || c == '/' || c == '\\' || c == '\'' || c == '"' ||
        c == ':' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|')
      return onlyChinese;
  }
  return std::nullopt;
}

state::PlayerRecord NewHeroRecord(std::string_view name, std::string_view zhiYe, bool expert) {
  state::PlayerRecord h;
  h.ID = std::string(name);
  h.ZhiYe = std::string(zhiYe);
  // An unknown class matches no row, leaving the stats at PlayerRecord's defaults.
  for (const ClassStart& c : kClassStarts) {
    if (zhiYe != c.zhiYe) continue;
    h.HP = h.HpMax = c.hp;
    h.Mp = h.MpMax = c.mp;
    h.Dc = c.dc;
    h.DcMax = c.dcMax;
    h.Mc = c.mc;
    h.McMax = c.mcMax;
    h.Df = c.df;
    h.DfMax = c.dfMax;
    h.Mf = c.mf;
    h.MfMax = c.mfMax;
    h.Heavy = c.heavy;
  }
  // Every new hero starts at map 1, sub-map 1, at (13, 13), and that is also his return point.
  h.MainMap = h.SubMap = 1;
  h.X = h.Y = 13;
  h.GoMain = h.GoSub = 1;
  h.GoX = h.GoY = 13;
  h.Acc = 5;
  h.Nb = 0;
  h.DcSpeed = 5;
  h.Level = 1;
  h.Ex = 1;
  h.LevelPoint = 1;
  h.SpPoint = 1;
  h.Direction = 3;
  h.Money = 50;
  // Skill slots start unbound at level 0, as a loaded short slot would read.
  for (int i = 1; i <= 15; ++i) h.M[i] = "??0";
  // The mode mark becomes the roster line's last field, which OnTrade checks.
  h.M[20] = expert ? "专家" : "普通";
  return h;
}

std::optional<std::string> CreateHero(std::string_view name, std::string_view zhiYe, bool expert) {
  if (auto refusal = RefuseHeroName(name)) return refusal;
  fs::path folder = platform::ResolveWritablePath("\\Save");
  for (const RosterEntry& e : Roster)
    if (TrimBlanks(state::FirstChars(e.line, 4)) == name) return std::string("这个角色已经存在");
  // Also checked on disk without case, which catches saves not in the roster.
  if (SaveExists(folder, name)) return std::string("这个角色已经存在");
  // The class is checked after the name, so a bad name is reported first.
  if (zhiYe != "战士" && zhiYe != "道士" && zhiYe != "法师") return std::string("请选择一个职业");

  state::ItemRecord clothes;
  clothes.Name = "布衣";
  clothes.Type = 12;
  clothes.Type2 = "衣";
  clothes.Pic1 = 32;
  clothes.Pic2 = 1;
  clothes.DfMax = 1;
  clothes.Weight = 3;
  clothes.Money = 65;
  try {
    std::error_code ec;
    // A failure here is held in ec only; CreateSave then fails, and that failure becomes the
    // refusal.
    fs::create_directories(folder, ec);
    data::CreateSave(platform::ResolvePath(data::kSaveTemplateFile),
                     folder / (std::string(name) + ".qxs"),
                     menu::NewHeroRecord(name, zhiYe, expert), clothes);
  } catch (const data::SaveError& e) {
    std::fprintf(stderr, "create hero: %s\n", e.what());
    return std::string("角色存档无法建立，游戏资源文件可能缺少！");
  }
  // Rescanning makes the new hero appear in IdList.
  ScanRoster();
  return std::nullopt;
}

bool DeleteHero(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Roster.size()) return false;
  std::string hero = TrimBlanks(state::FirstChars(Roster[static_cast<size_t>(index)].line, 4));
  // On cancel, both the file and the roster stay as they are.
  if (!shell::AskOkCancel("确实要废掉 [" + hero + "] 这位大侠的武功吗？（删除存档）")) return false;
  std::error_code ec;
  // The entry is erased even when the removal fails, since the error is held only in ec.
  fs::remove(Roster[static_cast<size_t>(index)].file, ec);
  Roster.erase(Roster.begin() + index);
  return true;
}

void ResetRosterState() { Roster.clear(); }

}  // namespace menu
